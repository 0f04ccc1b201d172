#pragma once
// The park level's names for players (names.cpp).

#include <vector>

#include "levels/framework/player_names.h"

namespace ge {

std::vector<NameRow> park_names();

}  // namespace ge
