#pragma once
// The first castle's own lines for taps that do nothing else, and the names a tap on an item in the
// bar shows (lines.cpp).

#include <vector>

#include "levels/framework/rows.h"

namespace ge {

std::vector<TapLine> castle_first_tap_lines();

}  // namespace ge
