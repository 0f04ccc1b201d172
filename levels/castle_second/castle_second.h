#pragma once
// The second castle level, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_castle_second(ComponentRegistry& registry);

}  // namespace ge
