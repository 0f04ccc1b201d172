#pragma once
// The park level's hints, earliest step first (hints.cpp).

#include <vector>

#include "levels/framework/hints.h"

namespace ge {

class Park_Main_Script;
std::vector<HintRow> park_hints(Park_Main_Script& level);

}  // namespace ge
