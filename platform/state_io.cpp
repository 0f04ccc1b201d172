#include "platform/state_io.h"

#include <charconv>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace ge {

using json = nlohmann::json;

// ---- names ----

StateNames::StateNames(const Scene& scene) {
    std::map<std::string, int, std::less<>> uses;
    const std::vector<SceneObject*> all = scene.every_object_made();
    for (const SceneObject* o : all) ++uses[o->name()];
    for (SceneObject* o : all) {
        std::string key = o->name();
        if (uses[key] > 1 || key.find_first_of("#/") != std::string::npos)
            key += "#" + std::to_string(o->serial());
        keys_[o] = key;
        objects_[key] = o;
    }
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
    const auto slash = key.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    SceneObject* o = object(key.substr(0, slash));
    const std::string_view number = key.substr(slash + 1);
    std::size_t serial = 0;
    auto parsed = std::from_chars(number.data(), number.data() + number.size(), serial);
    if (!o || parsed.ec != std::errc() || parsed.ptr != number.data() + number.size())
        return nullptr;
    for (const auto& c : o->components())
        if (c->serial() == serial) return c.get();
    for (Component* c : removed_)
        if (&c->object() == o && c->serial() == serial) return c;
    return nullptr;
}

// ---- the reader and writer ----

StateIo::StateIo(Engine& engine, const StateNames& names, Direction direction, json& node,
                 std::string where)
    : engine_(&engine),
      names_(&names),
      direction_(direction),
      node_(&node),
      where_(std::move(where)),
      error_(std::make_shared<std::string>()) {
    if (loading() && !node.is_object()) fail("", "not an object");
}

StateIo::StateIo(const StateIo& outer, json& node, std::string where)
    : engine_(outer.engine_),
      names_(outer.names_),
      direction_(outer.direction_),
      node_(&node),
      where_(std::move(where)),
      error_(outer.error_) {}

std::string StateIo::path(std::string_view key) const {
    if (where_.empty()) return std::string(key);
    if (key.empty()) return where_;
    return where_ + "/" + std::string(key);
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
    return s ? s->name : std::string();
}

json StateIo::encode(const SceneObject* o) const {
    return names_->object_key(o);
}

json StateIo::encode_component(const Component* c) const {
    return names_->component_key(c);
}

std::string StateIo::decode(const json& in, bool& v) const {
    if (!in.is_boolean()) return "not true or false";
    v = in.get<bool>();
    return {};
}

std::string StateIo::decode(const json& in, std::string& v) const {
    if (!in.is_string()) return "not a text";
    const auto& text = in.get_ref<const std::string&>();
    if (text.size() > kLongestText) return "a text too long";
    v = text;
    return {};
}

std::string StateIo::decode(const json& in, Vec2& v) const {
    if (!in.is_array() || in.size() != 2) return "not [x, y]";
    Vec2 read;
    if (!decode(in[0], read.x).empty() || !decode(in[1], read.y).empty()) return "not [x, y]";
    v = read;
    return {};
}

std::string StateIo::decode(const json& in, Color& v) const {
    if (!in.is_array() || in.size() != 4) return "not [r, g, b, a]";
    Color read;
    if (!decode(in[0], read.r).empty() || !decode(in[1], read.g).empty() ||
        !decode(in[2], read.b).empty() || !decode(in[3], read.a).empty())
        return "not [r, g, b, a]";
    v = read;
    return {};
}

std::string StateIo::decode(const json& in, const Sprite*& v) const {
    if (!in.is_string()) return "not a sprite name";
    const auto& name = in.get_ref<const std::string&>();
    if (name.empty()) {
        v = nullptr;
        return {};
    }
    if (!engine_->content().knows_sprite(name)) return "names the sprite " + name + ", unknown";
    v = engine_->content().sprite(name);
    return {};
}

std::string StateIo::decode(const json& in, SceneObject*& v) const {
    if (!in.is_string()) return "not an object name";
    const auto& key = in.get_ref<const std::string&>();
    if (key.empty()) {
        v = nullptr;
        return {};
    }
    SceneObject* o = names_->object(key);
    if (!o) return "names " + key + ", which the scene lacks";
    v = o;
    return {};
}

std::string StateIo::decode_component(const json& in, Component*& c) const {
    if (!in.is_string()) return "not a component name";
    const auto& key = in.get_ref<const std::string&>();
    if (key.empty()) {
        c = nullptr;
        return {};
    }
    c = names_->component(key);
    if (!c) return "names " + key + ", which the scene lacks";
    return {};
}

}  // namespace ge
