/*
 * Gathers the component types of the levels, widgets, prototypes and shell into a single registry,
 * which sessions and fuzz targets both fill through this one function.
 */
#include "game/game_components.h"

#include "levels/castle_first/main_script.h"
#include "levels/castle_second/mainscript_castle_v2.h"
#include "levels/fixture/fixture_level.h"
#include "levels/framework/fade.h"
#include "levels/framework/hint_panel.h"
#include "levels/house/inventory_list.h"
#include "levels/park/park_main_script.h"
#include "prototypes/prototypes.h"
#include "shell/shell.h"
#include "widgets/widgets.h"

namespace ge {

void register_game_components(ComponentRegistry& registry) {
    registry.add<fade>();
    registry.add<Hint_Panel>();
    // The levels, one line each.
    registry.add<Fixture_Level>();
    registry.add<Main_Script>();
    registry.add<MainScript_Castle_V2>();
    registry.add<Park_Main_Script>();
    registry.add<inventory_List>();
    // These three register their own groups of types; a level's component needs its include and a
    // line above.
    register_widgets(registry);
    register_prototypes(registry);
    register_shell(registry);
}

}  // namespace ge
