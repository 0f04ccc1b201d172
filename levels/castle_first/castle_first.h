#pragma once
// The first castle level, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_castle_first(ComponentRegistry& registry);

}  // namespace ge
