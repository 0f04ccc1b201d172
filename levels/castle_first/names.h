#pragma once
// The first castle level's names for players (names.cpp).

#include <vector>

#include "levels/framework/player_names.h"

namespace ge {

std::vector<NameRow> castle_first_names();

}  // namespace ge
