/*
 * Adds the level's controller class to the registry the caller passes in.
 */
#include "levels/house/house.h"

#include "levels/house/inventory_list.h"

namespace ge {

void register_house(ComponentRegistry& registry) {
    registry.add<inventory_List>();
}

}  // namespace ge
