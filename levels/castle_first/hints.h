#pragma once
// The first castle level's hints, earliest step first (hints.cpp).

#include <vector>

#include "levels/framework/hints.h"

namespace ge {

class Main_Script;
std::vector<HintRow> castle_first_hints(Main_Script& level);

}  // namespace ge
