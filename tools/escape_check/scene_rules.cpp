/*
 * Reports what a scene holds more than once: level controllers and object names. One pass over all
 * objects remembers the first controller's object and the first object of each name, and reports
 * each later one against that first. "First" therefore means first in the order of all_objects().
 */
#include "tools/escape_check/scene_rules.h"

#include <exception>
#include <map>

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/scene_file.h"

namespace ge::check {
namespace {

// Climbs the parents and puts each name in front: a Key inside Box inside Room gives
// "objects/Room/Box/Key".
std::string path_of(const SceneObject& o) {
    std::string path = o.name();
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return "objects/" + path;
}

}  // namespace

std::vector<std::string> check_scene_rules(const Scene& scene, const std::string& label) {
    std::vector<std::string> out;
    const SceneObject* first_controller = nullptr;
    std::map<std::string, const SceneObject*> first_named;
    for (const SceneObject* o : scene.all_objects()) {
        for (const auto& c : o->components()) {
            // Counted per component, so two controllers on one object are reported as well.
            if (!dynamic_cast<const LevelController*>(c.get())) continue;
            if (!first_controller)
                first_controller = o;
            else
                out.push_back(label + ": " + path_of(*o) + ": " + std::string(c->type_name()) +
                              ": a second level controller (the first is on " +
                              path_of(*first_controller) + ")");
        }
        // emplace keeps the first holder of a name, so a third object is also reported against the
        // first, not the second.
        if (auto [it, fresh] = first_named.emplace(o->name(), o); !fresh)
            out.push_back(label + ": " + path_of(*o) + ": the name '" + o->name() +
                          "' is given twice (first to " + path_of(*it->second) +
                          "); only the first is ever found");
    }
    return out;
}

}  // namespace ge::check
