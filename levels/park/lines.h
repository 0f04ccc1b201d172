#pragma once
// The park's own lines for taps on drawn things that do nothing else (lines.cpp).

#include <vector>

#include "levels/framework/rows.h"

namespace ge {

std::vector<TapLine> park_tap_lines();

}  // namespace ge
