// Lines for taps on drawn things that open nothing, and for clues dropped on their locks.

#include "levels/house/lines.h"

namespace ge {

// The table is built afresh on each call and returned by value, so the caller owns its copy. The
// compiler doesn't check the handler strings, so a misspelt one still builds.
std::vector<TapLine> house_tap_lines() {
    return {
        {.handler = "Tablet_Bee_Box_Line",
         .line = "How many bees? Count them in the picture on the wall."},
        {.handler = "Tablet_Hive_Box_Line",
         .line = "How many hives? Count them in the picture on the wall."},
        {.handler = "Soap_Note_Line",
         .line = "Circled on the note: the 31st of March and the 30th of June."},
    };
}

// `icon` is the sprite's name, not the bar object's: the tablet is "Tablet_icon" here but
// "Tablet_Icon" in the names table, and the soap "Soap_Icon" against "Soap_Icn".
std::vector<DropLine> house_drop_lines() {
    // Fields go by position: icon, target, line. All three are `const char*`, so swapped strings
    // would still compile.
    return {
        {"Photo_Frame_Icon", "Large_Safe_Button",
         "The safe opens with its code: tap it and set the dials."},
        {"paper_Clue_Icon", "Drawer_2_Button",
         "The drawer opens with its code: tap it and set the letters."},
        {"Tablet_icon", "Drawer_3_Button",
         "The drawer opens with its code: tap it and set the dials."},
        {"Soap_Icon", "Drawer_4_Button",
         "The drawer opens with its code: tap it and set the dials."},
    };
}

}  // namespace ge
