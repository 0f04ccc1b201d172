#include "game/game_components.h"

#include "levels/fixture/fixture_level.h"

namespace ge {

void register_game_components(ComponentRegistry& registry) {
    registry.add<Fixture_Level>();
}

}  // namespace ge
