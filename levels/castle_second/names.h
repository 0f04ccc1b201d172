#pragma once
// The tower's names for players (names.cpp).

#include <vector>

#include "levels/framework/player_names.h"

namespace ge {

std::vector<NameRow> castle_second_names();

}  // namespace ge
