#pragma once
// The prototypes, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_prototypes(ComponentRegistry& registry);

}  // namespace ge
