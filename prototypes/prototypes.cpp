/*
 * Adds the components inventory_test and Test to the registry passed in.
 */
#include "prototypes/prototypes.h"

#include "prototypes/inventory_test.h"
#include "prototypes/test_spawner.h"

namespace ge {

void register_prototypes(ComponentRegistry& registry) {
    registry.add<inventory_test>();
    registry.add<Test>();
}

}  // namespace ge
