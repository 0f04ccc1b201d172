#pragma once
// The house level's names for players (names.cpp).

#include <vector>

#include "levels/framework/player_names.h"

namespace ge {

std::vector<NameRow> house_names();

}  // namespace ge
