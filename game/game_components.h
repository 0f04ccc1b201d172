#pragma once
// Every component type the game's scenes may name.

#include "platform/component_registry.h"

namespace ge {

void register_game_components(ComponentRegistry& registry);

}  // namespace ge
