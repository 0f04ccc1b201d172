/*
 * Registers the level's controller so that scene files can create it.
 */
#include "levels/castle_first/castle_first.h"

#include "levels/castle_first/main_script.h"

namespace ge {

void register_castle_first(ComponentRegistry& registry) {
    registry.add<Main_Script>();
}

}  // namespace ge
