#pragma once
// The park level, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_park(ComponentRegistry& registry);

}  // namespace ge
