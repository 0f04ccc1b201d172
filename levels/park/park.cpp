/*
 * Adds the park's main script to the component registry passed in.
 */
#include "levels/park/park.h"

#include "levels/park/park_main_script.h"

namespace ge {

void register_park(ComponentRegistry& registry) {
    registry.add<Park_Main_Script>();
}

}  // namespace ge
