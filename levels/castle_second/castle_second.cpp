/*
 * Adds the tower level's controller class to the component registry the caller passes in.
 */
#include "levels/castle_second/castle_second.h"

#include "levels/castle_second/mainscript_castle_v2.h"

namespace ge {

void register_castle_second(ComponentRegistry& registry) {
    registry.add<MainScript_Castle_V2>();
}

}  // namespace ge
