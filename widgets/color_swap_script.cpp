/*
 * On a click, finds the button image's sprite among the palette sprites and replaces it with the
 * following one.
 */
#include "widgets/color_swap_script.h"

#include <array>

#include "platform/scene_object.h"
#include "widgets/cycle.h"

namespace ge {

const Operations& Color_Swap_Script::operations() const {
    static const Operations table =
        operations_of({{"swap_Color", op(&Color_Swap_Script::swap_Color)}});
    return table;
}

void Color_Swap_Script::swap_Color() {
    UiImage* shown = but->object().get<UiImage>();
    if (!shown) return;
    // This order sets the colour sequence, and it differs from the order of the fields. Sprites
    // are matched by pointer.
    const std::array<const Sprite*, 5> cycle{blue->sprite, red->sprite, green->sprite,
                                             yellow->sprite, Voilet->sprite};
    auto next = next_in_cycle<const Sprite*>(
        cycle, shown->sprite, [](const Sprite* a, const Sprite* b) { return a == b; });
    if (next) shown->sprite = *next;
}

}  // namespace ge
