// What the keyboard focus asks a level: its players' names for objects and slots, which slots
// can be held, where a held item can be let go, and which buttons close what is open.

#include <algorithm>
#include <cctype>

#include "levels/framework/level_controller.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "play_text/play_text.h"

namespace ge {

bool looks_internal(const std::string& name) {
    if (name.find('_') != std::string::npos) return true;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const auto before = static_cast<unsigned char>(name[i - 1]);
        const auto c = static_cast<unsigned char>(name[i]);
        if (std::islower(before) && std::isupper(c)) return true;
        if (std::isalpha(before) && std::isdigit(c)) return true;
    }
    return false;
}

std::string slot_name(const std::string& item) {
    return item + ", in your bar";
}

namespace {

// The slot whose image is on this object: 1-based, 0 for none.
int slot_number(const std::vector<Named<UiImage>>& slots, const SceneObject& o) {
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i] && &slots[i]->object() == &o) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

std::string LevelController::player_name(const SceneObject& object) const {
    if (const int n = slot_number(slot, object)) {
        const Sprite* shown = slot[n - 1]->sprite;
        if (!shown) return {};
        // The item's icon image whose sprite the slot shows (room objects may share it).
        auto named = [&](const UiImage* icon) -> std::string {
            if (!icon || icon->sprite != shown) return {};
            for (const NameRow& row : rules.names)
                if (row.object.get() == &icon->object()) return slot_name(row.name);
            return {};
        };
        for (const PickupRow& r : rules.pickups)
            if (std::string name = named(r.icon.get()); !name.empty()) return name;
        for (const Stack& st : rules.stacks)
            if (std::string name = named(st.icon.get()); !name.empty()) return name;
        for (const NameRow& row : rules.names)
            if (row.object)
                if (std::string name = named(row.object->get<UiImage>()); !name.empty())
                    return name;
        return {};
    }
    for (const NameRow& row : rules.names)
        if (row.object.get() == &object) return row.name;
    return {};
}

bool LevelController::holdable(const SceneObject& object) const {
    const int n = slot_number(slot, object);
    if (n == 0 || n > rules.draggable_slots || finished) return false;
    const UiImage& image = *slot[n - 1];
    return image.sprite && !is_view_only(image.sprite->name);
}

void LevelController::drop_targets(std::vector<SceneObject*>& out) const {
    // What takes a drop now, as the drop handler sees it: each target's shown placeholder
    // (where it has no drawn area) and its shown areas, within reach of an open close-up.
    const DropCover cover = drop_cover();
    for_each_drop_target(rules.drops, [&](const DropTarget& target) {
        const bool has_areas = target.areas && !target.areas->empty();
        for (const SceneObject* part : live_parts(target, cover)) {
            if (has_areas && target.placeholder && part == target.placeholder->get()) continue;
            auto* o = const_cast<SceneObject*>(part);
            if (std::find(out.begin(), out.end(), o) == out.end()) out.push_back(o);
        }
    });
}

bool LevelController::closes(const SceneObject& object) const {
    return std::any_of(rules.names.begin(), rules.names.end(),
                       [&](const NameRow& r) { return r.closes && r.object.get() == &object; });
}

void LevelController::check_names(const Scene& scene, std::vector<WiringProblem>& problems) {
    for (std::size_t i = 0; i < rules.names.size(); ++i) {
        NameRow& row = rules.names[i];
        const std::string what = std::string(type_name()) + " name " + play::in_quotes(row.name);
        auto problem = [&](const std::string& message) {
            problems.push_back({"names[" + std::to_string(i) + "]", what + ": " + message});
        };
        row.object.ptr = scene.find(row.object.name);
        if (!row.object) problem("no object named " + play::quoted_if_needed(row.object.name));
        if (row.name.empty()) problem("needs a name");
        for (std::size_t j = 0; j < i; ++j)
            if (rules.names[j].object.name == row.object.name)
                problem("a second row for " + play::quoted_if_needed(row.object.name));
    }
}

}  // namespace ge
