#pragma once
// A scene's whole state as named values, written and read by one function per type, so saving
// and loading cannot drift apart:
//     void Foo::sync_state(StateIo& io) { io.value("count", count, 0, 99); io.value("open", open);
//     }
// Saving puts each value into a JSON object; loading takes each back through the checked JSON
// reader (its type, its range, in the reader's wording) and checks that the objects, components
// and sprites it names are the scene's. The first problem is kept as the error, with its key;
// every later call then does nothing.

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/geometry.h"
#include "platform/json_reader.h"
#include "platform/numbers.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"

namespace ge {

class Component;
class Engine;
class Scene;
class SceneObject;
struct Sprite;

// The names state gives the scene's objects and components: an object by its name ("name#N"
// with its creation number when another object has the same name), a component by its object
// and its place among the object's components as loaded ("Chest_Zoom/2").
class StateNames {
  public:
    explicit StateNames(const Scene& scene);
    std::string object_key(const SceneObject* object) const;  // "" for none
    std::string component_key(const Component* component) const;
    SceneObject* object(std::string_view key) const;  // nullptr when the scene has none
    Component* component(std::string_view key) const;

  private:
    std::map<const SceneObject*, std::string> keys_;
    std::map<std::string, SceneObject*, std::less<>> objects_;
    std::vector<Component*> removed_;
};

class StateIo {
  public:
    enum class Direction { save, load };
    // Longest text and list a state holds.
    static constexpr std::size_t kLongestText = 10000;
    static constexpr std::size_t kLongestList = 100000;

    StateIo(Engine& engine, const StateNames& names, Direction direction, nlohmann::json& node,
            std::string where = {});

    bool saving() const { return direction_ == Direction::save; }
    bool loading() const { return direction_ == Direction::load; }
    bool ok() const { return error_->empty(); }
    const std::string& error() const { return *error_; }
    // Keeps the first problem: "objects.Door.shown: expects true or false".
    void fail(std::string_view key, std::string_view what);
    Engine& engine() const { return *engine_; }
    const StateNames& names() const { return *names_; }
    const std::string& where() const { return where_; }

    // One value under `key`: bool, whole and floating-point numbers, text, Vec2, Color, object
    // and component pointers, sprites, and vectors, arrays and text-keyed maps of these.
    template <class T>
    void value(std::string_view key, T& v) {
        if (!ok()) return;
        if (saving()) {
            (*node_)[std::string(key)] = encode(v);
        } else if (const nlohmann::json* in = take(key)) {
            decode(*in, path(key), v);
        }
    }
    // A number that must lie in [low, high] to be read back.
    template <class T>
    void value(std::string_view key, T& v, T low, T high) {
        static_assert(std::is_arithmetic_v<T>);
        if (!ok()) return;
        if (saving()) {
            (*node_)[std::string(key)] = encode(v);
        } else if (const nlohmann::json* in = take(key)) {
            json_.number(*in, path(key), v, low, high);
        }
    }
    // A group of values of its own under `key`: `sync(StateIo&)` is run on it.
    template <class F>
    void group(std::string_view key, F&& sync) {
        if (!ok()) return;
        nlohmann::json* sub = nullptr;
        nlohmann::json made = nlohmann::json::object();
        if (saving()) {
            sub = &made;
        } else {
            const nlohmann::json* in = take(key);
            if (!in || !json_.object(*in, path(key))) return;
            sub = const_cast<nlohmann::json*>(in);
        }
        StateIo inner(*this, *sub, path(key));
        sync(inner);
        if (ok() && loading()) inner.no_other_keys();
        if (ok() && saving()) (*node_)[std::string(key)] = std::move(made);
    }
    // A list of groups: `sync(StateIo&, T&)` for each element.
    template <class T, class F>
    void list(std::string_view key, std::vector<T>& items, F&& sync) {
        if (!ok()) return;
        if (saving()) {
            nlohmann::json out = nlohmann::json::array();
            for (std::size_t i = 0; i < items.size() && ok(); ++i) {
                nlohmann::json one = nlohmann::json::object();
                StateIo inner(*this, one, JsonReader::key(path(key), i));
                sync(inner, items[i]);
                out.push_back(std::move(one));
            }
            if (ok()) (*node_)[std::string(key)] = std::move(out);
            return;
        }
        const nlohmann::json* in = take(key);
        if (!in || !json_.list(*in, path(key), kLongestList)) return;
        std::vector<T> read(in->size());
        for (std::size_t i = 0; i < read.size() && ok(); ++i) {
            const nlohmann::json& one = (*in)[i];
            const std::string at = JsonReader::key(path(key), i);
            if (!json_.object(one, at)) return;
            StateIo inner(*this, const_cast<nlohmann::json&>(one), at);
            sync(inner, read[i]);
            if (ok()) inner.no_other_keys();
        }
        if (ok()) items = std::move(read);
    }
    // Loading: a key that is there but holds nothing to read back (what play took away).
    void skip(std::string_view key) {
        if (loading()) taken_.emplace(key);
    }
    // Loading: every key of this group was read; one that was not names what the scene lacks.
    void no_other_keys();

  private:
    StateIo(const StateIo& outer, nlohmann::json& node, std::string where);
    const nlohmann::json* take(std::string_view key);
    std::string path(std::string_view key) const;

    // ---- one value each way: decode answers why it does not fit, empty when it does ----
    nlohmann::json encode(bool v) const { return v; }
    nlohmann::json encode(const std::string& v) const { return v; }
    nlohmann::json encode(Vec2 v) const { return nlohmann::json::array({v.x, v.y}); }
    nlohmann::json encode(Color c) const { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }
    nlohmann::json encode(const Sprite* s) const;
    nlohmann::json encode(const SceneObject* o) const;
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::is_same_v<T, bool>)nlohmann::json encode(T v) const {
        return v;
    }
    template <class T>
    requires std::is_base_of_v<Component, T> nlohmann::json encode(const T* c)
    const { return encode_component(c); }
    template <class T>
    nlohmann::json encode(const std::vector<T>& items) const {
        nlohmann::json out = nlohmann::json::array();
        for (const T& item : items) out.push_back(encode(item));
        return out;
    }
    template <class T, std::size_t N>
    nlohmann::json encode(const std::array<T, N>& items) const {
        nlohmann::json out = nlohmann::json::array();
        for (const T& item : items) out.push_back(encode(item));
        return out;
    }
    template <class T>
    nlohmann::json encode(const std::map<std::string, T, std::less<>>& items) const {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [k, item] : items) out[k] = encode(item);
        return out;
    }
    nlohmann::json encode_component(const Component* c) const;

    // Reads `in` into `v` when it fits; otherwise the error names `at`, and `v` stays.
    bool decode(const nlohmann::json& in, const std::string& at, bool& v) {
        return json_.boolean(in, at, v);
    }
    bool decode(const nlohmann::json& in, const std::string& at, std::string& v) {
        return json_.text(in, at, v, kLongestText);
    }
    bool decode(const nlohmann::json& in, const std::string& at, Vec2& v);
    bool decode(const nlohmann::json& in, const std::string& at, Color& v);
    bool decode(const nlohmann::json& in, const std::string& at, const Sprite*& v);
    bool decode(const nlohmann::json& in, const std::string& at, SceneObject*& v);
    template <class T>
    requires std::is_arithmetic_v<T> &&
        (!std::is_same_v<T, bool>)bool decode(const nlohmann::json& in, const std::string& at,
                                              T& v) {
        return json_.number(in, at, v);
    }
    template <class T>
    requires std::is_base_of_v<Component, T>
    bool decode(const nlohmann::json& in, const std::string& at, T*& v) {
        Component* c = nullptr;
        if (!decode_component(in, at, c)) return false;
        T* typed = dynamic_cast<T*>(c);
        if (c && !typed)
            return json_.fail(at, "names " + in.get<std::string>() + ", which is not of its type");
        v = typed;
        return true;
    }
    template <class T>
    bool decode(const nlohmann::json& in, const std::string& at, std::vector<T>& items) {
        if (!json_.list(in, at, kLongestList)) return false;
        std::vector<T> read(in.size());
        for (std::size_t i = 0; i < read.size(); ++i)
            if (!decode(in[i], JsonReader::key(at, i), read[i])) return false;
        items = std::move(read);
        return true;
    }
    template <class T, std::size_t N>
    bool decode(const nlohmann::json& in, const std::string& at, std::array<T, N>& items) {
        if (!json_.list(in, at, N, N)) return false;
        std::array<T, N> read = items;
        for (std::size_t i = 0; i < N; ++i)
            if (!decode(in[i], JsonReader::key(at, i), read[i])) return false;
        items = read;
        return true;
    }
    template <class T>
    bool decode(const nlohmann::json& in, const std::string& at,
                std::map<std::string, T, std::less<>>& items) {
        if (!json_.object(in, at, kLongestList)) return false;
        std::map<std::string, T, std::less<>> read;
        for (auto it = in.begin(); it != in.end(); ++it) {
            if (it.key().size() > kLongestText)
                return json_.fail(
                    at, "expects names of at most " + std::to_string(kLongestText) + " bytes");
            if (!decode(it.value(), JsonReader::key(at, it.key()), read[it.key()])) return false;
        }
        items = std::move(read);
        return true;
    }
    bool decode_component(const nlohmann::json& in, const std::string& at, Component*& c);

    Engine* engine_;
    const StateNames* names_;
    Direction direction_;
    nlohmann::json* node_;
    std::string where_;
    std::shared_ptr<std::string> error_;  // shared by a group and its inner groups
    JsonReader json_;                     // keeps its first problem in error_
    std::set<std::string, std::less<>> taken_;
};

}  // namespace ge
