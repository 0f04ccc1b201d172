#include "game/game_components.h"

#include "levels/castle_first/castle_first.h"
#include "levels/fixture/fixture_level.h"
#include "levels/framework/fade.h"
#include "levels/house/house.h"
#include "prototypes/prototypes.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace ge {

void register_game_components(ComponentRegistry& registry) {
    registry.add<fade>();
    registry.add<Fixture_Level>();
    register_castle_first(registry);
    register_house(registry);
    register_widgets(registry);
    register_prototypes(registry);
    register_shell(registry);
}

}  // namespace ge
