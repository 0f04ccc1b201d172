/*
 * Turns scene state into JSON and back, with objects, components and sprites written as text keys.
 * StateNames fixes the object keys when it is built, and StateIo uses it to encode pointers and to
 * find them again on load. A loaded value passes through take, which marks its key as read, and
 * then through a decode overload; no_other_keys finally rejects keys that were not taken. A
 * StateIo and the inner ones made for its groups share one error string, so the first failure
 * stops the rest.
 */
#include "platform/state_io.h"

#include <charconv>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace ge {

using json = nlohmann::json;

// ---- names ----

StateNames::StateNames(const Scene& scene) {
    // Names are counted first, because an object's key depends on whether another object shares
    // its name.
    std::map<std::string, int, std::less<>> uses;
    const std::vector<SceneObject*> all = scene.every_object_made();
    for (const SceneObject* o : all) ++uses[o->name()];
    for (SceneObject* o : all) {
        std::string key = o->name();
        // Two objects called Door with serials 4 and 9 become Door#4 and Door#9. A name that
        // itself holds # or / gets its serial as well: an object really named Door#4, with serial
        // 7, becomes Door#4#7 and cannot clash with the first.
        if (uses[key] > 1 || key.find_first_of("#/") != std::string::npos)
            key += "#" + std::to_string(o->serial());
        keys_[o] = key;
        objects_[key] = o;
    }
    // These are plain pointers, as in both maps, so a StateNames must not be used after the
    // scene's objects are gone.
    for (const auto& removed : scene.removed()) removed_.push_back(removed.get());
}

std::string StateNames::object_key(const SceneObject* object) const {
    if (!object) return {};
    auto it = keys_.find(object);
    return it == keys_.end() ? std::string() : it->second;
}

std::string StateNames::component_key(const Component* component) const {
    if (!component) return {};
    return object_key(&component->object()) + "/" + std::to_string(component->serial());
}

SceneObject* StateNames::object(std::string_view key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? nullptr : it->second;
}

Component* StateNames::component(std::string_view key) const {
    // The last slash separates the two parts, since an object's key may hold slashes of its own:
    // a/b#3/2 is component 2 of object a/b#3.
    const auto slash = key.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    SceneObject* o = object(key.substr(0, slash));
    const std::string_view number = key.substr(slash + 1);
    std::size_t serial = 0;
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), serial);
    // from_chars stops at the first character that is not a digit, so the end pointer is compared
    // as well, which turns away 2x.
    if (!o || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size())
        return nullptr;
    for (const auto& c : o->components())
        if (c->serial() == serial) return c.get();
    // Removed components are searched after the live ones, so a key that names one still resolves.
    for (Component* c : removed_)
        if (&c->object() == o && c->serial() == serial) return c;
    return nullptr;
}

// ---- the reader and writer ----

namespace {

// A reader's sink that keeps the first problem as the error.
JsonReader::Sink first_problem(std::shared_ptr<std::string> error) {
    // The lambda holds its own shared pointer to the string, so each reader built on it reports to
    // the same place.
    return [error](const std::string& key, const std::string& message) {
        if (error->empty()) *error = key + ": " + message;
    };
}

}  // namespace

StateIo::StateIo(Engine& engine, const StateNames& names, Direction direction, json& node,
                 std::string where)
    : engine_(&engine),
      names_(&names),
      direction_(direction),
      node_(&node),
      where_(std::move(where)),
      error_(std::make_shared<std::string>()),
      json_(first_problem(error_)) {
    // The outermost node is checked here; group and list check an inner node before they wrap it.
    if (loading()) json_.object(node, where_);
}

// taken_ starts empty here, because each group accounts for its own keys only.
StateIo::StateIo(const StateIo& outer, json& node, std::string where)
    : engine_(outer.engine_),
      names_(outer.names_),
      direction_(outer.direction_),
      node_(&node),
      where_(std::move(where)),
      error_(outer.error_),
      json_(first_problem(error_)) {}

std::string StateIo::path(std::string_view key) const {
    if (where_.empty()) return std::string(key);
    if (key.empty()) return where_;
    return JsonReader::key(where_, key);
}

void StateIo::fail(std::string_view key, std::string_view what) {
    if (!error_->empty()) return;
    const std::string at = path(key);
    *error_ = (at.empty() ? "(top)" : at) + ": " + std::string(what);
}

const json* StateIo::take(std::string_view key) {
    auto it = node_->find(key);
    if (it == node_->end()) {
        fail(key, "missing");
        return nullptr;
    }
    taken_.emplace(key);
    return &*it;
}

void StateIo::no_other_keys() {
    if (!ok() || !loading()) return;
    for (auto it = node_->begin(); it != node_->end(); ++it)
        if (!taken_.count(it.key())) return fail(it.key(), "the scene has no such thing");
}

json StateIo::encode(const Sprite* s) const {
    // A null sprite is written as empty text, which decode reads back as null.
    return s ? s->name : std::string();
}

json StateIo::encode(const SceneObject* o) const {
    return names_->object_key(o);
}

json StateIo::encode_component(const Component* c) const {
    return names_->component_key(c);
}

bool StateIo::decode(const json& in, const std::string& at, Vec2& v) {
    std::vector<float> xy;
    if (!json_.numbers(in, at, 2, 2, xy)) return false;
    v = {xy[0], xy[1]};
    return true;
}

bool StateIo::decode(const json& in, const std::string& at, Color& v) {
    std::vector<float> c;
    if (!json_.numbers(in, at, 4, 4, c)) return false;
    v = {c[0], c[1], c[2], c[3]};
    return true;
}

bool StateIo::decode(const json& in, const std::string& at, const Sprite*& v) {
    std::string name;
    if (!json_.text(in, at, name, kLongestText)) return false;
    // This comes before sprite(), which would make a placeholder for an unknown name instead of
    // failing. A placeholder that already exists passes.
    if (!name.empty() && !engine_->content().knows_sprite(name))
        return json_.fail(at, "names the sprite " + name + ", unknown");
    v = name.empty() ? nullptr : engine_->content().sprite(name);
    return true;
}

bool StateIo::decode(const json& in, const std::string& at, SceneObject*& v) {
    std::string key;
    if (!json_.text(in, at, key, kLongestText)) return false;
    SceneObject* o = key.empty() ? nullptr : names_->object(key);
    if (!key.empty() && !o) return json_.fail(at, "names " + key + ", which the scene lacks");
    v = o;
    return true;
}

// Overwrites `c` before the key is judged, so the typed decode passes a local pointer and changes
// its own target only after the type check.
bool StateIo::decode_component(const json& in, const std::string& at, Component*& c) {
    std::string key;
    if (!json_.text(in, at, key, kLongestText)) return false;
    c = key.empty() ? nullptr : names_->component(key);
    if (!key.empty() && !c) return json_.fail(at, "names " + key + ", which the scene lacks");
    return true;
}

}  // namespace ge
