#pragma once
// The house's own lines for taps on drawn things that do nothing else, and for clues dropped
// on the locks they open (lines.cpp).

#include <vector>

#include "levels/framework/rows.h"

namespace ge {

std::vector<TapLine> house_tap_lines();

// What a clue item dropped on its lock in the room says: the lock opens with its code.
struct DropLine {
    const char* icon;    // sprite name of the item dropped
    const char* target;  // the room object it is let go on
    const char* line;
};
std::vector<DropLine> house_drop_lines();

}  // namespace ge
