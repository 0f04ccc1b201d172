#pragma once
// The game shell's components, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_shell(ComponentRegistry& registry);

}  // namespace ge
