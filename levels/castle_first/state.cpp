// The first castle's counts and progress flags, kept in a checkpoint.

#include "levels/castle_first/main_script.h"

namespace ge {

// Passes every count and progress flag declared in main_script.h to the checkpoint under its own
// field name. A new flag needs a line here too, and the sword angles that Sword_Angle_Check
// compares are not among these values.
void Main_Script::sync_level_state(StateIo& io) {
    io.value("Sword_Count", Sword_Count, 0, 100);
    io.value("Button_Count_Int", Button_Count_Int, 0, 100);
    io.value("Star_Bg_Visible", Star_Bg_Visible);
    io.value("Star_Bg_Collected", Star_Bg_Collected);
    io.value("Light_Reveal", Light_Reveal);
    io.value("Telescop_Symbol_Reveal", Telescop_Symbol_Reveal);
    io.value("Pink_Sword_Placed", Pink_Sword_Placed);
    io.value("Yellow_Sword_Placed", Yellow_Sword_Placed);
    io.value("Blue_Sword_Placed", Blue_Sword_Placed);
    io.value("Red_Sword_Placed", Red_Sword_Placed);
    io.value("Button_1_Placed", Button_1_Placed);
    io.value("Button_2_Placed", Button_2_Placed);
    io.value("KEY_Placed", KEY_Placed);
    io.value("Shield_Clue_Viewed", Shield_Clue_Viewed);
    io.value("Symbol_Solved", Symbol_Solved);
    io.value("Barrel_Placed", Barrel_Placed);
    io.value("Ladder_Placed", Ladder_Placed);
    io.value("Wall_Opened", Wall_Opened);
    io.value("Key_Faded", Key_Faded);
    // Separate from Key_Faded because Key_Anim_Fadein shows the locker's telescope only while this
    // is false.
    io.value("Telescope_Taken", Telescope_Taken);
}

}  // namespace ge
