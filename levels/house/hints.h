#pragma once
// The house level's hints, earliest step first (hints.cpp).

#include <vector>

#include "levels/framework/hints.h"

namespace ge {

class inventory_List;
std::vector<HintRow> house_hints(inventory_List& level);

}  // namespace ge
