// Resolving what a scene file names across objects: bindings and game script fields.

#include "platform/scene_reader.h"
#include "platform/ui.h"

namespace ge::scene_reading {

// Adds one blank binding to the list for each entry under the event and queues the entry for
// resolve_bindings, which fills the blanks once objects can be looked up by name. The queue keeps
// the address of the list, not of the binding, because growing the list may move its elements; the
// list itself must stay where it is until then.
void SceneReader::defer_bindings(const json& c, const char* event, Bindings& list,
                                 const std::string& key) {
    auto it = c.find(event);
    if (it == c.end()) return;
    if (!json_.list(*it, key + "." + event)) return;
    for (std::size_t i = 0; i < it->size(); ++i) {
        list.emplace_back();
        bindings_.push_back({&list, (*it)[i], key + "." + event + "[" + std::to_string(i) + "]"});
    }
}

// Turns one queued entry into a component target or an object, plus its argument. A problem is
// reported under the entry's key, and the binding keeps whatever was filled in before it.
void SceneReader::resolve_bindings(PendingBindings& pending) {
    // Each pending entry fills the next unresolved binding of its list, in order.
    Binding* binding = nullptr;
    // A blank binding has no target, no object and no operation name. Entries must therefore be
    // resolved in the order they were queued, or a binding would receive its neighbour's entry.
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
        // The placeholder name stops this binding from looking blank, so the next entry of the
        // list fills its own slot and not this one.
        binding->operation = "?";
        return fail(key, "a binding needs \"target\" and \"op\"");
    }
    const std::string target_name = entry["target"];
    const std::string op = entry["op"];
    // Stored before the target is looked up: with the name set, the slot counts as taken even when
    // the lookup below fails.
    binding->operation = op;
    SceneObject* target = scene_->find(target_name);
    if (!target) return fail(key + ".target", "no object named " + in_quotes(target_name));
    std::string component_type;
    if (auto it = entry.find("component"); it != entry.end() && it->is_string())
        component_type = *it;

    Component* chosen = nullptr;
    // The first component offering the operation wins, in the object's component order. An entry's
    // "component" narrows the search to that type, which settles the choice when several types
    // offer the same operation.
    for (const auto& c : target->components()) {
        if (!component_type.empty() && c->type_name() != component_type) continue;
        if (c->operations().find(op)) {
            chosen = c.get();
            break;
        }
    }
    if (!chosen) {
        // SetActive falls back to the object itself, but only after no component offered it and
        // when the entry named no component type. Then `object` is set and `target` stays null;
        // the argument is a number, as in {"int": 0}.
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
    // The lookup cannot come back empty here, because `chosen` was picked by the same find.
    read_argument(entry, chosen->operations().find(op)->argument, binding->argument, key);
}

// Checks the entry's "arg" against the kind the operation declares and fills `out`. `kind` is
// written only once the JSON has the right shape, and for objects once the named object is found.
void SceneReader::read_argument(const json& entry, const ArgumentType& expected, Argument& out,
                                const std::string& key) {
    auto it = entry.find("arg");
    const std::string akey = key + ".arg";
    using K = Argument::Kind;
    // A null argument counts as a missing one; both are fine only for an operation that takes
    // none.
    if (it == entry.end() || it->is_null()) {
        if (expected.kind != K::none) fail(akey, "missing argument: " + describe(expected));
        return;
    }
    if (expected.kind == K::none) return fail(akey, "the operation takes no argument");
    const json& a = *it;
    // Exactly one member is allowed, so {"int": 1, "text": "a"} is refused rather than one of the
    // two being picked.
    if (!a.is_object() || a.size() != 1)
        return fail(akey, "expects {\"object\": NAME}, {\"int\": N} or {\"text\": T}");
    switch (expected.kind) {
        case K::number:
            // 3 is accepted but 3.0 is not, since the JSON library keeps it as a floating-point
            // number. The range is checked before the conversion below, which would otherwise
            // narrow a large value without complaint.
            if (!a.contains("int") || !a["int"].is_number_integer() ||
                !json_number_fits<int>(a["int"]))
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
                // The loop has no break, so an object with several components of this type gives
                // the last one.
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

std::string SceneReader::describe(const ArgumentType& t) {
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

// Wires a script's object fields and sets its value fields from the entry. Both JSON sections are
// first gathered into maps, each field then takes its own item out, and what remains at the end
// names no such field and is reported.
void SceneReader::resolve_fields(PendingScript& pending) {
    Component& script = *pending.script;
    const std::string& key = pending.key;
    std::map<std::string, std::string> targets;
    if (auto it = pending.entry.find("fields"); it != pending.entry.end()) {
        if (json_.object(*it, key + ".fields"))
            for (const auto& [field, target] : it->items()) {
                std::string name;  // null: left unwired
                if (target.is_null() || json_.text(target, key + ".fields." + field, name))
                    targets[field] = name;
            }
    }
    // These point into pending.entry, which must stay unchanged until the function ends.
    std::map<std::string, const json*> values;
    if (auto it = pending.entry.find("values"); it != pending.entry.end()) {
        if (json_.object(*it, key + ".values"))
            for (const auto& [field, value] : it->items()) values[field] = &value;
    }
    // "type", "enabled" and "comment" are accepted without being read here; any other unlisted key
    // is reported, which catches misspellings such as "feilds".
    static const std::set<std::string> known = {"type", "enabled", "fields", "values", "comment"};
    for (const auto& [k, v] : pending.entry.items())
        if (!known.count(k)) fail(key + "." + k, "unknown key");

    for (FieldBase* field : script.fields()) {
        const std::string fkey = key + ".fields." + field->name();
        if (field->kind() == FieldBase::Kind::value) {
            auto v = values.find(field->name());
            if (v == values.end()) {
                // An optional value that is absent is simply not set, so the field keeps what it
                // already holds.
                if (!field->optional())
                    fail(key + ".values." + field->name(), "required value missing for " +
                                                               std::string(script.type_name()) +
                                                               "." + field->name());
                continue;
            }
            SceneValue value;
            if (!to_value(*v->second, value)) {
                fail(key + ".values." + field->name(), "expects a number, text, boolean or [x, y]");
            } else {
                // An unknown sprite name is only a warning, while a known sprite with a recorded
                // problem is a failure. In both cases the value still goes on to set_value.
                if (field->is_sprite() && !engine_.content().has_sprite(value.text))
                    warn(key + ".values." + field->name(),
                         "no sprite named " + in_quotes(value.text));
                else if (field->is_sprite())  // cursors and swapped sprites, at their own size
                    if (const auto& facts = engine_.content().sprite_facts(value.text);
                        !facts.problem.empty())
                        fail(key + ".values." + field->name(),
                             "sprite " + in_quotes(value.text) + ": " + facts.problem);
                std::string error = field->set_value(value, engine_);
                if (!error.empty()) fail(key + ".values." + field->name(), error);
            }
            // Taken out even when the value was refused, so that it is not reported a second time
            // as an unknown value.
            values.erase(v);
            continue;
        }
        // Without an entry under "fields", the field's own name serves as the object name: a field
        // called scoreText looks for an object called scoreText.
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
            // An optional field may miss its object silently only when the name was implied. A
            // name written in the file has to exist.
            if (!field->optional() || explicit_target)
                fail(fkey, "no object named " + in_quotes(target_name) + " for " +
                               std::string(script.type_name()) + "." + field->name());
            continue;
        }
        if (!field->wire(target))
            fail(fkey, "object " + in_quotes(target_name) + " has no " +
                           std::string(field->type()) + " for " + std::string(script.type_name()) +
                           "." + field->name());
    }
    // A value field listed under "fields" also ends up here, because the value branch above looks
    // only in `values`. The loop after this one likewise catches object fields listed under
    // "values".
    for (const auto& [field, target] : targets)
        fail(key + ".fields." + field,
             std::string(script.type_name()) + " has no field " + in_quotes(field));
    for (const auto& [field, value] : values)
        fail(key + ".values." + field,
             std::string(script.type_name()) + " has no value " + in_quotes(field));
}

// Picks the kind from the JSON type and stores it with the matching member, so [12, -4] becomes a
// pair of floats. Null, other shapes and non-finite numbers give false and leave `out` untouched.
bool SceneReader::to_value(const json& j, SceneValue& out) {
    using K = SceneValue::Kind;
    if (j.is_boolean()) {
        out.kind = K::boolean;
        out.boolean = j;
    } else if (j.is_number()) {
        if (!std::isfinite(j.get<double>())) return false;
        out.kind = K::number;
        out.number = j;
    } else if (j.is_string()) {
        out.kind = K::text;
        out.text = j;
    } else if (is_pair(j)) {
        out.kind = K::pair;
        out.pair = {j[0].get<float>(), j[1].get<float>()};
    } else {
        return false;
    }
    return true;
}

}  // namespace ge::scene_reading
