/*
 * Adds each puzzle component type to the registry it is given; a new widget needs both its header
 * included and its own add call here before the registry knows its type.
 */
#include "widgets/widgets.h"

#include "widgets/color_swap_script.h"
#include "widgets/drag_manager.h"
#include "widgets/lever_switch_script.h"
#include "widgets/memory_script.h"
#include "widgets/number_safe.h"
#include "widgets/paper_clue_script.h"
#include "widgets/symbol_buttons.h"

namespace ge {

void register_widgets(ComponentRegistry& registry) {
    registry.add<Symbol_Buttons>();
    registry.add<Color_Swap_Script>();
    registry.add<Lever_Switch_Script>();
    registry.add<Number_Safe>();
    registry.add<Paper_Clue_Script>();
    registry.add<Memory__Script>();
    registry.add<Drag_Manager>();
}

}  // namespace ge
