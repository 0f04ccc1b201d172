#pragma once
// The house level, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_house(ComponentRegistry& registry);

}  // namespace ge
