// Reading scene files: objects and components first, then bindings and fields, so that
// everything may refer to anything else in the file by name.

#include "platform/scene_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/scene_sprite.h"
#include "platform/ui.h"

namespace ge {

using nlohmann::json;

bool LoadReport::ok() const {
    for (const auto& p : problems)
        if (p.fatal) return false;
    return true;
}

std::string LoadReport::text() const {
    std::string out;
    for (const auto& p : problems) {
        if (!out.empty()) out += "\n";
        out += p.text();
    }
    return out;
}

const Sprite* sprite_by_name(Engine& engine, const std::string& name) {
    return engine.content().sprite(name, &engine.log());
}

namespace {

constexpr int kMaxIncludeDepth = 8;

std::string in_quotes(const std::string& s) {
    return "'" + s + "'";
}

class Reader {
  public:
    Reader(Engine& engine, std::string file, std::filesystem::path dir, LoadReport& report)
        : engine_(engine), file_(std::move(file)), dir_(std::move(dir)), report_(report) {}

    std::unique_ptr<Scene> read(const json& doc) {
        auto scene = std::make_unique<Scene>(engine_);
        scene_ = scene.get();
        if (!doc.is_object()) {
            fail("(top)", "a scene file is a JSON object");
            return nullptr;
        }
        scene->file = file_;
        if (auto it = doc.find("name"); it != doc.end() && it->is_string()) scene->name = *it;
        if (auto it = doc.find("layers"); it != doc.end()) {
            if (!it->is_array())
                fail("layers", "expects a list of layer names");
            else
                for (const auto& layer : *it) {
                    if (!layer.is_string())
                        fail("layers", "expects layer names");
                    else if (scene->layer_index(layer.get<std::string>()) < 0)
                        scene->layers.push_back(layer);
                }
        }
        auto objects = doc.find("objects");
        if (objects == doc.end() || !objects->is_array()) {
            fail("objects", "missing list of objects");
        } else {
            read_objects(*objects, nullptr, "objects", 0);
        }
        for (auto& pending : bindings_) resolve_bindings(pending);
        for (auto& pending : scripts_) resolve_fields(pending);
        if (!report_.ok()) return nullptr;
        return scene;
    }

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

    void read_objects(const json& list, SceneObject* parent, const std::string& key, int depth) {
        for (const auto& entry : list) {
            if (entry.is_object() && entry.contains("include")) {
                include(entry["include"], parent, key, depth);
            } else {
                read_object(entry, parent, key);
            }
        }
    }

    void include(const json& path, SceneObject* parent, const std::string& key, int depth) {
        const std::string where = key + ": include";
        if (!path.is_string()) return fail(where, "expects a file name");
        if (depth >= kMaxIncludeDepth) return fail(where, "includes nest too deeply");
        const std::filesystem::path file = dir_ / path.get<std::string>();
        std::ifstream in(file);
        if (!in) return fail(where, "cannot read " + in_quotes(file.string()));
        json doc = json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || !doc.contains("objects") ||
            !doc["objects"].is_array())
            return fail(where, in_quotes(path.get<std::string>()) +
                                   " is not a JSON object with \"objects\"");
        read_objects(doc["objects"], parent, key + "/<" + path.get<std::string>() + ">", depth + 1);
    }

    static Vec2 pair_of(const json& j, Vec2 fallback) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
            return {j[0].get<float>(), j[1].get<float>()};
        return fallback;
    }

    bool read_pair(const json& o, const char* name, Vec2& out, const std::string& key) {
        auto it = o.find(name);
        if (it == o.end()) return false;
        if (!(it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())) {
            fail(key + "." + name, "expects [x, y]");
            return false;
        }
        out = pair_of(*it, out);
        return true;
    }

    bool read_color(const json& o, const char* name, Color& out, const std::string& key) {
        auto it = o.find(name);
        if (it == o.end()) return false;
        const json& c = *it;
        bool good = c.is_array() && (c.size() == 3 || c.size() == 4);
        if (good)
            for (const auto& v : c) good = good && v.is_number();
        if (!good) {
            fail(key + "." + name, "expects [r, g, b] or [r, g, b, a]");
            return false;
        }
        out = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
               c.size() == 4 ? c[3].get<float>() : 1.0f};
        return true;
    }

    template <class T>
    void read_value(const json& o, const char* name, T& out, const std::string& key) {
        auto it = o.find(name);
        if (it == o.end()) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) return fail(key + "." + name, "expects true or false");
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return fail(key + "." + name, "expects a text");
        } else {
            if (!it->is_number()) return fail(key + "." + name, "expects a number");
        }
        out = it->get<T>();
    }

    const Sprite* read_sprite(const json& o, const char* name, const std::string& key) {
        auto it = o.find(name);
        if (it == o.end() || it->is_null()) return nullptr;
        if (!it->is_string()) {
            fail(key + "." + name, "expects a sprite name");
            return nullptr;
        }
        const std::string sprite = *it;
        if (!engine_.content().has_sprite(sprite))
            warn(key + "." + name, "no sprite named " + in_quotes(sprite));
        return engine_.content().sprite(sprite, &engine_.log());
    }

    void check_layer(const std::string& layer, const std::string& key) {
        if (scene_->layer_index(layer) < 0) fail(key, "unknown drawing layer " + in_quotes(layer));
    }

    void read_object(const json& o, SceneObject* parent, const std::string& parent_key) {
        if (!o.is_object()) return fail(parent_key, "an object entry must be a JSON object");
        auto name_it = o.find("name");
        if (name_it == o.end() || !name_it->is_string() || name_it->get<std::string>().empty())
            return fail(parent_key, "object without a name");
        const std::string key = parent_key + "/" + name_it->get<std::string>();
        static const std::set<std::string> known = {"name",       "tag",      "shown",  "pos",
                                                    "size",       "rotation", "layer",  "order",
                                                    "components", "children", "comment"};
        for (const auto& [k, v] : o.items())
            if (!known.count(k)) fail(key + "." + k, "unknown object key");

        SceneObject& object = scene_->create(*name_it, parent);
        read_value(o, "tag", object.tag, key);
        bool shown = true;
        read_value(o, "shown", shown, key);
        object.set_active(shown);
        Vec2 pos;
        read_pair(o, "pos", pos, key);
        object.set_local_position(pos);
        read_pair(o, "size", object.size, key);
        double rotation = 0;
        read_value(o, "rotation", rotation, key);
        object.set_local_rotation(rotation);
        read_value(o, "layer", object.layer, key);
        if (o.contains("layer")) check_layer(object.layer, key + ".layer");
        read_value(o, "order", object.order, key);

        if (auto it = o.find("components"); it != o.end()) {
            if (!it->is_array())
                fail(key + ".components", "expects a list");
            else
                for (const auto& c : *it) read_component(c, object, key);
        }
        if (auto it = o.find("children"); it != o.end()) {
            if (!it->is_array())
                fail(key + ".children", "expects a list");
            else
                read_objects(*it, &object, key, 0);
        }
    }

    void read_component(const json& c, SceneObject& object, const std::string& object_key) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return fail(object_key + ": component", "a component needs a \"type\"");
        const std::string type = c["type"];
        const std::string key = object_key + ": " + type;
        std::unique_ptr<Component> made = engine_.registry().create(type);
        if (!made) return fail(key, "unknown component type " + in_quotes(type));
        Component& component = *made;
        object.attach(std::move(made));
        read_value(c, "enabled", component.enabled, key);

        if (auto* image = dynamic_cast<UiImage*>(&component)) {
            image->sprite = read_sprite(c, "sprite", key);
            read_color(c, "color", image->color, key);
            read_value(c, "raycast", image->raycast_target, key);
        } else if (auto* label = dynamic_cast<TextLabel*>(&component)) {
            read_value(c, "text", label->text, key);
            read_color(c, "color", label->color, key);
            read_value(c, "size", label->font_size, key);
            read_value(c, "raycast", label->raycast_target, key);
            std::string align = "centre";
            read_value(c, "align", align, key);
            if (align == "left")
                label->align = TextLabel::Align::left;
            else if (align == "right")
                label->align = TextLabel::Align::right;
            else if (align == "centre" || align == "center")
                label->align = TextLabel::Align::centre;
            else
                fail(key + ".align", "expects \"left\", \"centre\" or \"right\"");
        } else if (auto* button = dynamic_cast<Button*>(&component)) {
            read_value(c, "interactable", button->interactable, key);
            defer_bindings(c, "on_click", button->on_click, key);
        } else if (auto* relay = dynamic_cast<PointerRelay*>(&component)) {
            for (int e = 0; e < static_cast<int>(PointerRelay::Event::count); ++e) {
                auto event = static_cast<PointerRelay::Event>(e);
                defer_bindings(c, PointerRelay::kEventKeys[e], relay->bindings(event), key);
            }
        } else if (auto* bar = dynamic_cast<ScrollBar*>(&component)) {
            read_value(c, "value", bar->value, key);
        } else if (auto* sprite = dynamic_cast<SceneSprite*>(&component)) {
            sprite->sprite = read_sprite(c, "sprite", key);
            read_value(c, "layer", sprite->layer, key);
            check_layer(sprite->layer, key + ".layer");
            read_value(c, "order", sprite->order, key);
            read_color(c, "color", sprite->color, key);
        } else if (auto* material = dynamic_cast<RenderedMaterial*>(&component)) {
            read_color(c, "color", material->color, key);
        } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
            particles->sprite = read_sprite(c, "sprite", key);
            read_color(c, "color", particles->color, key);
            read_value(c, "count", particles->count, key);
            read_value(c, "radius", particles->radius, key);
            read_value(c, "particle_size", particles->particle_size, key);
            read_value(c, "playing", particles->playing, key);
        } else if (auto* animator = dynamic_cast<Animator*>(&component)) {
            read_animator(c, *animator, key);
        } else if (auto* source = dynamic_cast<AudioSource*>(&component)) {
            read_value(c, "clip", source->clip, key);
            if (!source->clip.empty() && !engine_.content().has_sound(source->clip))
                warn(key + ".clip", "no sound named " + in_quotes(source->clip));
            read_value(c, "output", source->output, key);
            read_value(c, "loop", source->loop, key);
            read_value(c, "play_on_start", source->play_on_start, key);
        } else if (auto* mixer = dynamic_cast<AudioMixer*>(&component)) {
            read_value(c, "group", mixer->group, key);
            if (auto it = c.find("parameters"); it != c.end()) {
                if (!it->is_object())
                    fail(key + ".parameters", "expects {name: decibels}");
                else
                    for (const auto& [name, db] : it->items()) {
                        if (!db.is_number())
                            fail(key + ".parameters." + name, "expects decibels");
                        else
                            mixer->parameters[name] = db.get<float>();
                    }
            }
        } else {
            scripts_.push_back({&component, c, key});
        }
    }

    void read_animator(const json& c, Animator& animator, const std::string& key) {
        read_value(c, "default_state", animator.default_state, key);
        auto states = c.find("states");
        if (states == c.end()) return;
        if (!states->is_object()) return fail(key + ".states", "expects {name: state}");
        for (const auto& [name, s] : states->items()) {
            const std::string skey = key + ".states." + name;
            AnimationState state;
            if (!s.is_object()) {
                fail(skey, "expects a state object");
                continue;
            }
            read_value(s, "length", state.length, skey);
            read_value(s, "loop", state.loop, skey);
            if (auto tracks = s.find("tracks"); tracks != s.end() && tracks->is_array()) {
                for (const auto& t : *tracks) read_track(t, state, skey + ".tracks");
            }
            animator.states[name] = std::move(state);
        }
        if (!animator.default_state.empty() && !animator.has_state(animator.default_state))
            fail(key + ".default_state", "no state " + in_quotes(animator.default_state));
    }

    void read_track(const json& t, AnimationState& state, const std::string& key) {
        AnimationTrack track;
        if (!t.is_object()) return fail(key, "expects a track object");
        read_value(t, "target", track.target, key);
        std::string property;
        read_value(t, "property", property, key);
        static const std::map<std::string, AnimationTrack::Property> properties = {
            {"position", AnimationTrack::Property::position},
            {"rotation", AnimationTrack::Property::rotation},
            {"alpha", AnimationTrack::Property::alpha},
            {"shown", AnimationTrack::Property::shown}};
        auto p = properties.find(property);
        if (p == properties.end())
            return fail(key + ".property", "expects position, rotation, alpha or shown");
        track.property = p->second;
        auto keys = t.find("keys");
        if (keys == t.end() || !keys->is_array())
            return fail(key + ".keys", "expects [[time, value], ...]");
        for (const auto& k : *keys) {
            Keyframe frame;
            if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                return fail(key + ".keys", "expects [[time, value], ...]");
            frame.time = k[0].get<double>();
            if (k[1].is_number()) {
                frame.value[0] = k[1].get<float>();
            } else if (k[1].is_array() && k[1].size() == 2) {
                Vec2 v = pair_of(k[1], {});
                frame.value[0] = v.x;
                frame.value[1] = v.y;
            } else {
                return fail(key + ".keys", "a key value is a number or [x, y]");
            }
            track.keys.push_back(frame);
        }
        state.tracks.push_back(std::move(track));
    }

    void defer_bindings(const json& c, const char* event, Bindings& list, const std::string& key) {
        auto it = c.find(event);
        if (it == c.end()) return;
        if (!it->is_array()) return fail(key + "." + event, "expects a list of bindings");
        for (std::size_t i = 0; i < it->size(); ++i) {
            list.emplace_back();
            bindings_.push_back(
                {&list, (*it)[i], key + "." + event + "[" + std::to_string(i) + "]"});
        }
    }

    void resolve_bindings(PendingBindings& pending) {
        // Each pending entry fills the next unresolved binding of its list, in order.
        Binding* binding = nullptr;
        for (Binding& b : *pending.list)
            if (!b.target && !b.object && b.operation.empty()) {
                binding = &b;
                break;
            }
        if (!binding) return;
        const json& entry = pending.entry;
        const std::string& key = pending.key;
        if (!entry.is_object() || !entry.contains("target") || !entry["target"].is_string() ||
            !entry.contains("op") || !entry["op"].is_string()) {
            binding->operation = "?";
            return fail(key, "a binding needs \"target\" and \"op\"");
        }
        const std::string target_name = entry["target"];
        const std::string op = entry["op"];
        binding->operation = op;
        SceneObject* target = scene_->find(target_name);
        if (!target) return fail(key + ".target", "no object named " + in_quotes(target_name));
        std::string component_type;
        if (auto it = entry.find("component"); it != entry.end() && it->is_string())
            component_type = *it;

        Component* chosen = nullptr;
        for (const auto& c : target->components()) {
            if (!component_type.empty() && c->type_name() != component_type) continue;
            if (c->operations().find(op)) {
                chosen = c.get();
                break;
            }
        }
        if (!chosen) {
            if (op == "SetActive" && component_type.empty()) {
                binding->object = target;
                read_argument(entry, {Argument::Kind::number, {}}, binding->argument, key);
                return;
            }
            std::string types;
            for (const auto& c : target->components())
                types += (types.empty() ? "" : ", ") + std::string(c->type_name());
            return fail(key + ".op",
                        "no operation " + in_quotes(op) + " on " + in_quotes(target_name) +
                            (types.empty() ? " (it has no components)" : " (" + types + ")"));
        }
        binding->target = chosen;
        read_argument(entry, chosen->operations().find(op)->argument, binding->argument, key);
    }

    void read_argument(const json& entry, const ArgumentType& expected, Argument& out,
                       const std::string& key) {
        auto it = entry.find("arg");
        const std::string akey = key + ".arg";
        using K = Argument::Kind;
        if (it == entry.end() || it->is_null()) {
            if (expected.kind != K::none) fail(akey, "missing argument: " + describe(expected));
            return;
        }
        if (expected.kind == K::none) return fail(akey, "the operation takes no argument");
        const json& a = *it;
        if (!a.is_object() || a.size() != 1)
            return fail(akey, "expects {\"object\": NAME}, {\"int\": N} or {\"text\": T}");
        switch (expected.kind) {
            case K::number:
                if (!a.contains("int") || !a["int"].is_number_integer())
                    return fail(akey, "expects " + describe(expected));
                out.kind = K::number;
                out.number = a["int"];
                return;
            case K::text:
                if (!a.contains("text") || !a["text"].is_string())
                    return fail(akey, "expects " + describe(expected));
                out.kind = K::text;
                out.text = a["text"];
                return;
            case K::object:
            case K::component: {
                if (!a.contains("object") || !a["object"].is_string())
                    return fail(akey, "expects " + describe(expected));
                const std::string name = a["object"];
                SceneObject* o = scene_->find(name);
                if (!o) return fail(akey, "no object named " + in_quotes(name));
                out.object = o;
                out.kind = expected.kind;
                if (expected.kind == K::component) {
                    for (const auto& c : o->components())
                        if (c->type_name() == expected.component_type) out.component = c.get();
                    if (!out.component)
                        return fail(akey, in_quotes(name) + " has no " + expected.component_type);
                }
                return;
            }
            case K::none:
                return;
        }
    }

    static std::string describe(const ArgumentType& t) {
        switch (t.kind) {
            case Argument::Kind::number:
                return "{\"int\": N}";
            case Argument::Kind::text:
                return "{\"text\": T}";
            case Argument::Kind::object:
                return "{\"object\": NAME}";
            case Argument::Kind::component:
                return "{\"object\": NAME} with a " + t.component_type;
            case Argument::Kind::none:
                return "nothing";
        }
        return {};
    }

    void resolve_fields(PendingScript& pending) {
        Component& script = *pending.script;
        const std::string& key = pending.key;
        std::map<std::string, std::string> targets;
        if (auto it = pending.entry.find("fields"); it != pending.entry.end()) {
            if (!it->is_object())
                fail(key + ".fields", "expects {field: object name}");
            else
                for (const auto& [field, target] : it->items()) {
                    if (!target.is_string() && !target.is_null())
                        fail(key + ".fields." + field, "expects an object name");
                    else
                        targets[field] =
                            target.is_null() ? std::string() : target.get<std::string>();
                }
        }
        std::map<std::string, const json*> values;
        if (auto it = pending.entry.find("values"); it != pending.entry.end()) {
            if (!it->is_object())
                fail(key + ".values", "expects {field: value}");
            else
                for (const auto& [field, value] : it->items()) values[field] = &value;
        }
        static const std::set<std::string> known = {"type", "enabled", "fields", "values",
                                                    "comment"};
        for (const auto& [k, v] : pending.entry.items())
            if (!known.count(k)) fail(key + "." + k, "unknown key");

        for (FieldBase* field : script.fields()) {
            const std::string fkey = key + ".fields." + field->name();
            if (field->kind() == FieldBase::Kind::value) {
                auto v = values.find(field->name());
                if (v == values.end()) continue;
                SceneValue value;
                if (!to_value(*v->second, value)) {
                    fail(key + ".values." + field->name(),
                         "expects a number, text, boolean or [x, y]");
                } else {
                    if (field->is_sprite() && !engine_.content().has_sprite(value.text))
                        warn(key + ".values." + field->name(),
                             "no sprite named " + in_quotes(value.text));
                    std::string error = field->set_value(value, engine_);
                    if (!error.empty()) fail(key + ".values." + field->name(), error);
                }
                values.erase(v);
                continue;
            }
            std::string target_name = field->name();
            bool explicit_target = false;
            if (auto t = targets.find(field->name()); t != targets.end()) {
                target_name = t->second;
                explicit_target = true;
                targets.erase(t);
                if (target_name.empty()) {
                    if (!field->optional()) fail(fkey, "required field left unwired");
                    continue;
                }
            }
            SceneObject* target = scene_->find(target_name);
            if (!target) {
                if (!field->optional() || explicit_target)
                    fail(fkey, "no object named " + in_quotes(target_name) + " for " +
                                   std::string(script.type_name()) + "." + field->name());
                continue;
            }
            if (!field->wire(target))
                fail(fkey, "object " + in_quotes(target_name) + " has no " +
                               std::string(field->type()) + " for " +
                               std::string(script.type_name()) + "." + field->name());
        }
        for (const auto& [field, target] : targets)
            fail(key + ".fields." + field,
                 std::string(script.type_name()) + " has no field " + in_quotes(field));
        for (const auto& [field, value] : values)
            fail(key + ".values." + field,
                 std::string(script.type_name()) + " has no value " + in_quotes(field));
    }

    static bool to_value(const json& j, SceneValue& out) {
        using K = SceneValue::Kind;
        if (j.is_boolean()) {
            out.kind = K::boolean;
            out.boolean = j;
        } else if (j.is_number()) {
            out.kind = K::number;
            out.number = j;
        } else if (j.is_string()) {
            out.kind = K::text;
            out.text = j;
        } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            out.kind = K::pair;
            out.pair = {j[0].get<float>(), j[1].get<float>()};
        } else {
            return false;
        }
        return true;
    }

    Engine& engine_;
    std::string file_;
    std::filesystem::path dir_;
    LoadReport& report_;
    Scene* scene_ = nullptr;
    std::vector<PendingBindings> bindings_;
    std::vector<PendingScript> scripts_;
};

std::unique_ptr<Scene> read_parsed(Engine& engine, std::string_view text, const std::string& label,
                                   const std::filesystem::path& dir, LoadReport& report) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // Parse again with exceptions for the position of the fault.
        std::string where = "(top)";
        try {
            json unused = json::parse(text);
            (void)unused;
        } catch (const json::parse_error& e) {
            where = "byte " + std::to_string(e.byte);
        }
        report.add(label, where, "not valid JSON");
        return nullptr;
    }
    Reader reader(engine, label, dir, report);
    return reader.read(doc);
}

}  // namespace

std::unique_ptr<Scene> read_scene_file(Engine& engine, const std::filesystem::path& file,
                                       LoadReport& report) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        report.add(file.string(), "(file)", "cannot read the file");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return read_parsed(engine, text.str(), file.string(), file.parent_path(), report);
}

std::unique_ptr<Scene> read_scene_text(Engine& engine, std::string_view json_text,
                                       const std::string& file_label, LoadReport& report) {
    return read_parsed(engine, json_text, file_label,
                       engine.content().root().empty() ? std::filesystem::path(".")
                                                       : engine.content().root() / "scenes",
                       report);
}

std::vector<BuildEntry> read_build_index(const std::filesystem::path& file, LoadReport& report) {
    std::vector<BuildEntry> out;
    std::ifstream in(file);
    if (!in) {
        report.add(file.string(), "(file)", "cannot read the build-index list");
        return out;
    }
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        report.add(file.string(), "(top)", "expects a JSON list of {index, name, file}");
        return out;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& e = doc[i];
        const std::string key = "[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("index") || !e["index"].is_number_integer() ||
            !e.contains("file") || !e["file"].is_string()) {
            report.add(file.string(), key,
                       "expects {\"index\": N, \"name\": NAME, \"file\": FILE}");
            continue;
        }
        BuildEntry entry;
        entry.index = e["index"];
        entry.name = e.value("name", std::string());
        entry.file = file.parent_path() / e["file"].get<std::string>();
        for (const auto& earlier : out)
            if (earlier.index == entry.index)
                report.add(file.string(), key + ".index",
                           "build index " + std::to_string(entry.index) + " listed twice");
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace ge
