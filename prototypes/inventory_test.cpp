#include "prototypes/inventory_test.h"

namespace ge {

inventory_test::inventory_test() {
    rules.slots = 4;
    rules.draggable_slots = 4;
    rules.homes_from_start = true;    // each slot returns to where it stood at start-up
    rules.fill_ends_handler = false;  // the fill just stops at the end of the list
    rules.refusal_sound = {};         // the four-slot bar is silent on a refused drop

    // Where each item belongs: within 50 pixels, whether or not the placeholder is shown; a
    // placed item leaves a gap.
    auto place = [](const char* icon, const char* placeholder, const char* image,
                    const char* success) {
        return PlacementRow{.icon = icon,
                            .placeholder = placeholder,
                            .radius = 50.0f,
                            .success = success,
                            .removes = image,
                            .placeholder_must_be_shown = false,
                            .refill = false};
    };
    rules.drops = {
        place("POT", "ph_1", "pot", "pot_placed"),
        place("knife", "ph_2", "knife", "knife_placed"),
        place("lev low", "ph_3", "lever", "lever_placed"),
        place("Paper_Honey_Bee", "ph_4", "paper", "paper_placed"),
    };
}

const Operations& inventory_test::operations() const {
    static const Operations table = bar_operations();
    return table;
}

}  // namespace ge
