#pragma once
// Where a dropped item can land, written once. Every placement row and every stack target is a
// drop target: a placeholder's circle and the drawn areas of area objects, with one rule for
// when a drop lands on it. Landing, the hint check, the scene's touch check and the monkey all
// walk the rows through `for_each_drop_target`; wiring walks their names through
// `for_each_drop_name`.

#include <functional>
#include <string_view>
#include <vector>

#include "levels/framework/rows.h"

namespace ge {

struct DropTarget {
    std::string_view icon{};  // the sprite name that selects the row
    const Named<SceneObject>* placeholder = nullptr;
    float radius = 0.0f;
    bool placeholder_must_be_shown = true;
    const std::vector<Named<SceneObject>>* areas = nullptr;
};

DropTarget drop_target(const PlacementRow& row);
DropTarget drop_target(const StackRow& row, const StackTarget& target);

// Every drop target of the rows, in table order; an action row has none.
void for_each_drop_target(const std::vector<DropRow>& rows,
                          const std::function<void(const DropTarget&)>& visit);

// Every object name the rows use for their targets, and the steps that run, for wiring.
struct DropNames {
    std::function<void(Named<SceneObject>&)> object;
    std::function<void(Named<UiImage>&)> image;
    std::function<void(Steps&)> steps;
};
void for_each_drop_name(std::vector<DropRow>& rows, const DropNames& visit);

// What lies on top when a drop is let go. While a close-up is open (`window` set), only what
// lies inside its window or inside the bar takes a drop; the room under it takes none.
struct DropCover {
    const SceneObject* window = nullptr;       // the open close-up's window, or none
    std::vector<const SceneObject*> bar = {};  // the bar's cells
    bool reaches(const SceneObject& part) const;
};

// The parts of a target that take a drop now: the placeholder when it is shown (or the row does
// not ask) and every shown area, each within the cover's reach.
std::vector<const SceneObject*> live_parts(const DropTarget& target, const DropCover& cover);

// A drop released at `at` lands: within the radius of the placeholder (exclusive), or inside
// the drawn area of an area object, of a part that takes a drop now.
bool lands(const DropTarget& target, Vec2 at, const DropCover& cover);

// The widest a finger can aim at: the placeholder's circle or an area's short side.
float across(const DropTarget& target);

}  // namespace ge
