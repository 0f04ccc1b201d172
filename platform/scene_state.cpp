/*
 * Writes a scene into JSON and puts it back, using the same sync_object for both directions so
 * that saving and loading visit the same keys. Capture lists removed components and destroyed
 * objects, then the living objects, then the engine. Restore must follow a fixed order: replay the
 * removals and destructions, rebuild the parent tree, read each object's values, read the engine,
 * and finally refuse leftover keys. The two difference functions work on the JSON alone: one keeps
 * what changed against a base, the other lays that over the base again.
 */
#include "platform/scene_state.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/scene.h"
#include "platform/state_io.h"

namespace ge {

using json = nlohmann::json;

namespace {

// The limit itself is allowed: a coordinate of 1000000 passes and 1000001 is refused, on either
// side of zero.
constexpr double kFarthest = 1e6;  // canvas pixels of a position or size

// Shown, place, turn, size, drawing group, tag, and each component by its place as loaded.
void sync_object(StateIo& io, SceneObject& o, const Scene& scene) {
    const StateNames& names = io.names();
    // Parent and sibling place are laid out before this runs (restore_hierarchy).
    SceneObject* parent = o.parent();
    // On load, parent and index only land in these locals and are not applied again.
    io.value("parent", parent);
    std::size_t index = o.sibling_index();
    io.value("index", index);
    // Values behind setters go through locals: filled from the object, passed through `io`, and on
    // load handed back below. Size, layer, order and tag are plain members that `io` reads or
    // writes directly.
    bool shown = o.active_self();
    io.value("shown", shown);
    Vec2 local = o.local_position();
    io.value("local", local);
    double turn = o.local_rotation();
    io.value("turn", turn, 0.0, 360.0);
    io.value("size", o.size);
    io.value("layer", o.layer);
    io.value("order", o.order);
    io.value("tag", o.tag);
    bool destroying = o.destroy_pending();
    io.value("destroying", destroying);
    // The setters run only if every read so far succeeded, so a bad value is not pushed into the
    // object through them.
    if (io.loading() && io.ok()) {
        if (std::abs(local.x) > kFarthest || std::abs(local.y) > kFarthest ||
            std::abs(o.size.x) > kFarthest || std::abs(o.size.y) > kFarthest)
            return io.fail("local", "beyond the canvas");
        o.set_active(shown);
        o.set_local_position(local);
        o.set_local_rotation(turn);
        // Marks the object as pending again. Restore has already collected destroyed objects by
        // this point, so this one stays pending, as it was when saved.
        if (destroying) o.destroy();
    }
    io.group("components", [&](StateIo& in) {
        for (const auto& c : o.components()) {
            // Keyed by serial rather than by position in the list, so that taking one component
            // off does not shift the keys of those after it.
            in.group(std::to_string(c->serial()), [&](StateIo& one) {
                one.value("enabled", c->enabled);
                one.group("fields", [&](StateIo& fields) {
                    for (FieldBase* f : c->fields()) f->sync_state(fields);
                });
                c->sync_state(one);
            });
        }
        // Components taken off since the scene was loaded have no state left.
        for (const auto& removed : scene.removed())
            if (&removed->object() == &o) in.skip(std::to_string(removed->serial()));
    });
    (void)names;
}

// Parents first, then each object's place among its siblings, from the lowest place up.
bool restore_hierarchy(const json& objects, const StateNames& names,
                       const std::vector<SceneObject*>& alive, std::string& error) {
    struct Place {
        SceneObject* object;
        std::size_t index;
    };
    std::vector<Place> places;
    for (SceneObject* o : alive) {
        auto it = objects.find(names.object_key(o));
        if (it == objects.end() || !it->is_object()) continue;  // refused by the full read
        const json* parent = it->contains("parent") ? &(*it)["parent"] : nullptr;
        const json* index = it->contains("index") ? &(*it)["index"] : nullptr;
        if (!parent || !parent->is_string() || !index || !index->is_number_unsigned()) continue;
        const std::string& key = parent->get_ref<const std::string&>();
        // An empty parent key stands for an object without a parent.
        SceneObject* p = key.empty() ? nullptr : names.object(key);
        if (!key.empty() && (!p || p->destroyed())) {
            error = JsonReader::key(JsonReader::key("objects", names.object_key(o)), "parent") +
                    ": names " + key + ", which the scene lacks";
            return false;
        }
        // Tested against the tree as moved so far, since objects earlier in `alive` may already
        // have their new parents. A parent at or below the object itself would close a loop.
        if (p == o || (p && p->is_descendant_of(*o))) {
            error = JsonReader::key(JsonReader::key("objects", names.object_key(o)), "parent") +
                    ": inside itself";
            return false;
        }
        if (p != o->parent()) o->set_parent(p);
        places.push_back({o, index->get<std::size_t>()});
    }
    // Going upwards, each placement leaves the lower places alone. To turn A B C into C A B, C
    // moves to 0, giving C A B, and then A at 1 and B at 2 already fit. Objects of different
    // parents may mix in the order, as a place counts only among siblings.
    std::stable_sort(places.begin(), places.end(),
                     [](const Place& a, const Place& b) { return a.index < b.index; });
    for (const Place& place : places) place.object->set_sibling_index(place.index);
    // Checked after all the moves, because a later one could disturb an earlier one. Two siblings
    // both claiming place 0, or place 5 among three, are caught here.
    for (const Place& place : places)
        if (place.object->sibling_index() != place.index) {
            error = JsonReader::key(JsonReader::key("objects", names.object_key(place.object)),
                                    "index") +
                    ": not a place it can take";
            return false;
        }
    return true;
}

}  // namespace

bool capture_scene_state(Engine& engine, json& state, std::string& error) {
    Scene* scene = engine.scene();
    if (!scene) {
        error = "no scene";
        return false;
    }
    const StateNames names(*scene);
    state = json::object();
    StateIo io(engine, names, StateIo::Direction::save, state);
    std::vector<std::string> removed, destroyed;
    for (const auto& c : scene->removed()) removed.push_back(names.component_key(c.get()));
    // This list includes destroyed objects, which are recorded by key only; the "objects" group
    // below holds just the living ones.
    const std::vector<SceneObject*> all = scene->every_object_made();
    for (SceneObject* o : all)
        if (o->destroyed()) destroyed.push_back(names.object_key(o));
    io.value("removed", removed);
    io.value("destroyed", destroyed);
    io.group("objects", [&](StateIo& objects) {
        for (SceneObject* o : all)
            if (!o->destroyed())
                objects.group(names.object_key(o),
                              [&](StateIo& one) { sync_object(one, *o, *scene); });
    });
    io.group("engine", [&](StateIo& in) { engine.sync_state(in); });
    error = io.error();
    return io.ok();
}

bool restore_scene_state(Engine& engine, const json& state, std::string& error) {
    Scene* scene = engine.scene();
    if (!scene) {
        error = "no scene";
        return false;
    }
    // Saved keys refer to components and objects as loaded, and the removals are replayed from the
    // start, so nothing may have been taken away beforehand.
    if (!scene->removed().empty() || scene->any_destroy_pending()) {
        error = "the scene is not as loaded";
        return false;
    }
    // A working copy, since the caller's state is const and StateIo is given a document it can
    // change.
    json doc = state;
    StateNames names(*scene);
    StateIo io(engine, names, StateIo::Direction::load, doc);
    std::vector<std::string> removed, destroyed;
    io.value("removed", removed);
    io.value("destroyed", destroyed);
    if (!io.ok()) {
        error = io.error();
        return false;
    }
    // What play took away goes first, in the order it went.
    for (const std::string& key : removed) {
        Component* c = names.component(key);
        // The alive test also refuses a key listed twice, as its component is already gone the
        // second time.
        if (!c || !engine.alive(c)) {
            error = "removed: names " + key + ", which the scene lacks";
            return false;
        }
        c->object().remove(*c);
    }
    for (const std::string& key : destroyed) {
        SceneObject* o = names.object(key);
        if (!o || o->destroyed()) {
            error = "destroyed: names " + key + ", which the scene lacks";
            return false;
        }
        o->destroy();
    }
    // Carries out the destructions now, because the steps below use destroyed() to tell which
    // objects are left.
    scene->collect_destroyed();
    names = StateNames(*scene);
    std::vector<SceneObject*> alive;
    for (SceneObject* o : scene->every_object_made())
        if (!o->destroyed()) alive.push_back(o);
    const json* objects = doc.contains("objects") ? &doc["objects"] : nullptr;
    if (!objects || !objects->is_object()) {
        error = "objects: missing";
        return false;
    }
    // Must come before the values: a local position is relative to the parent, so the parent has
    // to be the saved one first.
    if (!restore_hierarchy(*objects, names, alive, error)) return false;
    io.group("objects", [&](StateIo& in) {
        for (SceneObject* o : scene->every_object_made()) {
            // A state built by apply_difference still holds the base's entry for a destroyed
            // object, so that entry is passed over and not left for the final key check.
            if (o->destroyed())
                in.skip(names.object_key(o));
            else
                in.group(names.object_key(o), [&](StateIo& one) { sync_object(one, *o, *scene); });
        }
    });
    io.group("engine", [&](StateIo& in) { engine.sync_state(in); });
    io.no_other_keys();
    error = io.error();
    return io.ok();
}

// With base {"a": 1, "b": {"x": 1, "y": 2}} and y now 3, the result is {"b": {"y": 3}}. Members
// new in `now` are copied whole; members found only in `base` leave no trace.
json state_difference(const json& now, const json& base) {
    json out = json::object();
    for (auto it = now.begin(); it != now.end(); ++it) {
        auto was = base.find(it.key());
        if (was == base.end()) {
            out[it.key()] = it.value();
        } else if (it->is_object() && was->is_object()) {
            json inner = state_difference(*it, *was);
            if (!inner.empty()) out[it.key()] = std::move(inner);
        } else if (*it != *was) {
            out[it.key()] = it.value();
        }
    }
    return out;
}

namespace {
bool apply_at(json& base, const json& difference, const std::string& where, std::string& error) {
    if (!difference.is_object()) {
        error = (where.empty() ? "(top)" : where) + ": expects an object";
        return false;
    }
    for (auto it = difference.begin(); it != difference.end(); ++it) {
        const std::string at = JsonReader::key(where, it.key());
        auto was = base.find(it.key());
        // Only existing members can be changed, so a difference holding a member its base lacked
        // is refused here, with the path to it.
        if (was == base.end()) {
            error = at + ": the scene has no such thing";
            return false;
        }
        // Two objects are merged member by member; any other pairing, lists included, is replaced
        // whole.
        if (was->is_object() && it->is_object()) {
            if (!apply_at(*was, *it, at, error)) return false;
        } else {
            *was = *it;
        }
    }
    return true;
}
}  // namespace

// Changes `base` in place as it goes, so after a false result the members handled before the
// failing one are already altered.
bool apply_difference(json& base, const json& difference, std::string& error) {
    return apply_at(base, difference, "", error);
}

}  // namespace ge
