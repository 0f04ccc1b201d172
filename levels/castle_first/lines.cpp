// Lines for taps on drawn things that open nothing.

#include "levels/castle_first/lines.h"

namespace ge {

// Supplies the castle level's table of spoken replies, pairing a tap handler's name with the text
// it says. The list is built afresh on each call and returned by value; the level's constructor
// stores it in its rules. Handler names are matched as strings, so renaming one here without its
// counterpart breaks the link without a compile error. No row reads game state, so a reply that
// depends on progress belongs in the level's handlers instead.
std::vector<TapLine> castle_first_tap_lines() {
    return {
        {.handler = "Blue_Banner_Tap",
         .line = "A blue banner with a gold diamond. Nothing behind it."},
        {.handler = "Red_Banner_Tap",
         .line = "A red banner with a gold diamond. Nothing behind it."},
        {.handler = "Window_Tap", .line = "A narrow window on the night. Far too small to climb."},
        {.handler = "Archway_Tap", .line = "A dark archway, walled up a few steps in."},
        {.handler = "Crates_Tap", .line = "Old crates, nailed shut. Nothing you need."},
        {.handler = "Pots_Tap", .line = "Clay pots on the shelves, every one of them empty."},
        {.handler = "Hung_Barrel_Tap",
         .line = "The barrel weighs the chain down. The lamps are lit."},
        {.handler = "Globe_Tap", .line = "An old globe of the world on its stand."},
        {.handler = "Niche_Tap", .line = "A small niche under the symbol panel."},
        {.handler = "Table_Tap", .line = "A sturdy wooden table."},
        {.handler = "Crate_Tap", .line = "An old crate, nailed shut. Nothing you need."},
        {.handler = "Steps_Tap", .line = "Stone steps up to a bare wall."},
        {.handler = "Disc_Face_Tap", .line = "A disc of stars, with a gem set at its heart."},
    };
}

}  // namespace ge
