// The house's clue flags and solved locks, kept in a checkpoint.

#include "levels/house/inventory_list.h"

namespace ge {

// Passes the level's clue flags, each lock's solved mark and the bar's target to a StateIo, one
// named value at a time. The flags go through a table of names and member pointers, so the loop
// hands over the members themselves and not copies. A new flag needs a row here.
void inventory_List::sync_level_state(StateIo& io) {
    const std::pair<const char*, bool*> flags[] = {
        {"Jadi_reveal", &Jadi_reveal},
        {"Photo_Clue_Reveal", &Photo_Clue_Reveal},
        {"Door_Open", &Door_Open},
        {"Photo_Frame_Viewed", &Photo_Frame_Viewed},
        {"Weight_Clue_Viewed", &Weight_Clue_Viewed},
        {"Tablet_Viewed", &Tablet_Viewed},
        {"Honey_Bee_Clue_Viewed", &Honey_Bee_Clue_Viewed},
        {"Paper_Clue_Viewed", &Paper_Clue_Viewed},
        {"Blade_Clue_Viewed", &Blade_Clue_Viewed},
        {"Soap_Clue_Viewed", &Soap_Clue_Viewed},
        {"Weight_Clue_Active", &Weight_Clue_Active},
        {"Soap_Clue_Active", &Soap_Clue_Active},
        {"Lever_Clue_Active", &Lever_Clue_Active},
        {"Knife_Sliced", &Knife_Sliced},
        {"Remove_Photo_Frame_Bool", &Remove_Photo_Frame_Bool},
        {"Remove_Tablet_Bool", &Remove_Tablet_Bool},
        {"Remove_Soap_Bool", &Remove_Soap_Bool},
        {"Remove_Sack_Bool", &Remove_Sack_Bool},
        {"Remove_Blade_Bool", &Remove_Blade_Bool},
        {"GR_Escape", &GR_Escape},
    };
    for (const auto& [name, flag] : flags) io.value(name, *flag);
    // The lock's handler is its key, so two locks with the same handler would share one entry.
    for (CodeCheck& check : checks) io.value(check.handler + "/solved", check.solved);
    io.value("bar_target", bar_target_, 0, 100);
}

}  // namespace ge
