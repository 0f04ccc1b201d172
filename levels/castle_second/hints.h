#pragma once
// The tower's hints, earliest step first (hints.cpp).

#include <vector>

#include "levels/framework/hints.h"

namespace ge {

class MainScript_Castle_V2;
std::vector<HintRow> castle_second_hints(MainScript_Castle_V2& level);

}  // namespace ge
