#pragma once
// The tower's own lines for taps on drawn things that do nothing else, and for refused drops
// (lines.cpp).

#include <vector>

#include "levels/framework/rows.h"

namespace ge {

std::vector<TapLine> castle_second_tap_lines();

class MainScript_Castle_V2;
// What refused drops say where they are let go.
std::vector<RefusalLine> castle_second_refusal_lines(MainScript_Castle_V2& level);

}  // namespace ge
