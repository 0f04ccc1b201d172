/*
 * Flips the lever by looking up the shown picture's name in a two-entry cycle and putting the
 * other entry's sprite on the button's image.
 */
#include "widgets/lever_switch_script.h"

#include <array>
#include <string_view>

#include "platform/scene_object.h"
#include "widgets/cycle.h"

namespace ge {

namespace {

// Recognised by the name of the picture shown; the widget then shows its own sprite.
struct LeverPosition {
    std::string_view name;
    const Sprite* sprite;
};

}  // namespace

const Operations& Lever_Switch_Script::operations() const {
    static const Operations table =
        operations_of({{"Lever_Switch", op(&Lever_Switch_Script::Lever_Switch)}});
    return table;
}

void Lever_Switch_Script::Lever_Switch() {
    UiImage* shown = Lever_Switch_B->object().get<UiImage>();
    if (!shown) return;
    // The names are fixed here and do not come from the sprite settings. Showing "Lever_Down"
    // matches entry 0, so Lever_Up's sprite is next; any other name leaves the picture alone.
    const std::array<LeverPosition, 2> cycle{{{"Lever_Down", Lever_Down}, {"Lever_Up", Lever_Up}}};
    auto next = next_in_cycle<LeverPosition>(
        cycle, sprite_name(shown->sprite),
        [](const LeverPosition& position, std::string_view name) { return position.name == name; });
    if (next) shown->sprite = next->sprite;
}

}  // namespace ge
