/*
 * Looks for objects a player can reach that have no player name, or whose name looks internal. It
 * first collects the scene's focus helpers and level controllers, then makes three passes: objects
 * that take input, places where items can be dropped, and icons the bar can show. The helpers
 * supply the names, and the controllers' rules supply the drops and icons. A shared list of
 * checked objects keeps a later pass from reporting the same object again.
 */
#include "tools/escape_check/player_names.h"

#include <algorithm>

#include "levels/framework/drop_targets.h"
#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/focus.h"
#include "platform/ui.h"
#include "shell/ui_script.h"

namespace ge::check {

std::vector<std::string> check_player_names(const Scene& scene, const std::string& label) {
    std::vector<std::string> out;
    std::vector<const FocusHelper*> helpers;
    std::vector<const LevelController*> levels;
    for (const SceneObject* o : scene.all_objects())
        for (const auto& c : o->components()) {
            if (auto* helper = dynamic_cast<const FocusHelper*>(c.get())) helpers.push_back(helper);
            if (auto* level = dynamic_cast<const LevelController*>(c.get()))
                levels.push_back(level);
        }
    // Scenes a player reaches: a level, or a shell screen. The widgets' own test scenes carry
    // only the in-level menu's table, and are not checked.
    const bool reached = std::any_of(helpers.begin(), helpers.end(), [](const FocusHelper* h) {
        return dynamic_cast<const UI_script*>(h) == nullptr;
    });
    // A scene with no focus helper ends here too, since any_of over an empty list is false.
    if (!reached) return out;
    // The first helper with a non-empty answer wins, in scene order; an empty result means that no
    // helper names the object.
    auto name_of = [&](const SceneObject& o) {
        for (const FocusHelper* h : helpers)
            if (std::string name = h->player_name(o); !name.empty()) return name;
        return std::string();
    };
    auto is_slot = [&](const SceneObject& o) {
        // Compares objects by address, so this finds the bar's own slot images, whichever level
        // controller holds them.
        return std::any_of(levels.begin(), levels.end(), [&](const LevelController* l) {
            return std::any_of(l->slot.begin(), l->slot.end(),
                               [&](const Named<UiImage>& s) { return s && &s->object() == &o; });
        });
    };
    auto check = [&](const SceneObject& o, const std::string& what) {
        const std::string name = name_of(o);
        if (name.empty()) {
            out.push_back(label + ": " + o.name() + ": " + what + " has no name for players");
        } else if (looks_internal(name)) {
            out.push_back(label + ": " + o.name() + ": its name for players \"" + name +
                          "\" shows an internal name");
        }
    };

    std::vector<const SceneObject*> checked;
    for (const SceneObject* o : scene.all_objects()) {
        // Slots are left to the last pass, which checks the icons that can fill them.
        if (!takes_input(*o) || is_slot(*o)) continue;
        check(*o, "an object that takes taps");
        checked.push_back(o);
    }
    for (const LevelController* level : levels) {
        // Every place a drop can land, shown now or later: what the focus offers for a target.
        for_each_drop_target(level->rules.drops, [&](const DropTarget& target) {
            std::vector<const SceneObject*> parts;
            if (target.areas)
                for (const auto& area : *target.areas)
                    if (area) parts.push_back(area.get());
            // The placeholder is used only when no area gave a part. A target with two live areas
            // and a placeholder gets the two areas checked, not the placeholder.
            if (parts.empty() && target.placeholder && *target.placeholder)
                parts.push_back(target.placeholder->get());
            for (const SceneObject* t : parts)
                if (std::find(checked.begin(), checked.end(), t) == checked.end()) {
                    check(*t, "a place to drop items");
                    checked.push_back(t);
                }
        });
        // Every item the bar can show names its slot.
        std::vector<const UiImage*> icons;
        for (const PickupRow& r : level->rules.pickups)
            if (r.icon) icons.push_back(r.icon.get());
        for (const Stack& s : level->rules.stacks)
            if (s.icon) icons.push_back(s.icon.get());
        for (const UiImage* icon : icons) {
            // One icon may appear in several pickup or stack rows, and is reported once.
            if (std::find(checked.begin(), checked.end(), &icon->object()) != checked.end())
                continue;
            checked.push_back(&icon->object());
            check(icon->object(), "an item the bar shows");
        }
    }
    return out;
}

}  // namespace ge::check
