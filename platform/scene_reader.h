#pragma once
// The scene-file reader, shared by the files that implement it: objects and includes
// (scene_reader.cpp), engine components (scene_reader_components.cpp), bindings and script
// fields (scene_reader_links.cpp). Only the platform's own sources include it.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/binding.h"
#include "platform/content_limits.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/json_numbers.h"
#include "platform/json_reader.h"
#include "platform/scene_file.h"
#include "platform/ui.h"

namespace ge::scene_reading {

using nlohmann::json;

inline std::string in_quotes(const std::string& s) {
    return "'" + s + "'";
}

class SceneReader {
  public:
    // `dir`: the folder includes are relative to; they stay inside the content folder (or, for
    // a scene file from elsewhere, inside `dir`).
    SceneReader(Engine& engine, std::string file, std::filesystem::path dir, LoadReport& report);

    // The whole file: objects first, then bindings and fields, which may name any object.
    std::unique_ptr<Scene> read(const json& doc);

  private:
    struct PendingBindings {
        Bindings* list;
        json entry;
        std::string key;
    };
    struct PendingScript {
        Component* script;
        json entry;
        std::string key;
    };
    void fail(const std::string& key, const std::string& message) {
        report_.add(file_, key, message, true);
    }
    void warn(const std::string& key, const std::string& message) {
        report_.add(file_, key, message, false);
    }

    // Objects, includes and plain values.
    // `includes`: how many includes lead here; `nesting`: how many objects are above.
    void read_objects(const json& list, SceneObject* parent, const std::string& key, int includes,
                      int nesting);
    void include(const json& path, SceneObject* parent, const std::string& key, int includes,
                 int nesting);
    static bool is_pair(const json& j) {
        return j.is_array() && j.size() == 2 && json_number_fits<float>(j[0]) &&
               json_number_fits<float>(j[1]);
    }
    static Vec2 pair_of(const json& j, Vec2 fallback) {
        if (is_pair(j)) return {j[0].get<float>(), j[1].get<float>()};
        return fallback;
    }

    bool read_pair(const json& o, const char* name, Vec2& out, const std::string& key);
    bool read_color(const json& o, const char* name, Color& out, const std::string& key);

    // A member left out keeps `out`; one of the wrong kind is a load error at its key.
    template <class T>
    void read_value(const json& o, const char* name, T& out, const std::string& key) {
        const json* value = JsonReader::optional(o, name);
        if (!value) return;
        const std::string at = key + "." + name;
        if constexpr (std::is_same_v<T, bool>)
            json_.boolean(*value, at, out);
        else if constexpr (std::is_same_v<T, std::string>)
            json_.text(*value, at, out);
        else
            json_.number(*value, at, out);
    }
    // A number that must also lie in [low, high]; false after a load error.
    template <class T>
    bool read_ranged(const json& o, const char* name, T& out, T low, T high,
                     const std::string& key) {
        const json* value = JsonReader::optional(o, name);
        return !value || json_.number(*value, key + "." + name, out, low, high);
    }

    // `drawn`: the size the sprite is drawn at in canvas pixels (zero: its own size).
    const Sprite* read_sprite(const json& o, const char* name, const std::string& key,
                              Vec2 drawn = {});
    // A content limit: false after a load error naming the key and the limit.
    bool within(const ContentLimit& limit, std::int64_t amount, const std::string& key,
                const std::string& what);
    void read_text(const json& c, TextLabel& label, const std::string& key);
    void check_layer(const std::string& layer, const std::string& key);
    void read_object(const json& o, SceneObject* parent, const std::string& parent_key,
                     int includes, int nesting);
    void check_keys(const json& c, const std::string& type, const std::string& key);

    // Engine components.
    void read_component(const json& c, SceneObject& object, const std::string& object_key);
    void read_animator(const json& c, Animator& animator, const std::string& key);
    void read_track(const json& t, AnimationState& state, const std::string& key);

    // Bindings and script fields, resolved once every object exists.
    void defer_bindings(const json& c, const char* event, Bindings& list, const std::string& key);
    void resolve_bindings(PendingBindings& pending);
    void read_argument(const json& entry, const ArgumentType& expected, Argument& out,
                       const std::string& key);
    static std::string describe(const ArgumentType& t);
    void resolve_fields(PendingScript& pending);
    static bool to_value(const json& j, SceneValue& out);

    Engine& engine_;
    std::string file_;
    std::filesystem::path dir_;
    std::filesystem::path root_;  // nothing is read from outside it
    LoadReport& report_;
    JsonReader json_;  // its problems are the report's load errors
    Scene* scene_ = nullptr;
    std::vector<PendingBindings> bindings_;
    std::vector<PendingScript> scripts_;
    int objects_ = 0;    // read so far
    int includes_ = 0;   // include files read so far
    int particles_ = 0;  // particles of every system so far
};

}  // namespace ge::scene_reading
