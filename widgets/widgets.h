#pragma once
// The puzzle widgets, registered for scene files.

#include "platform/component_registry.h"

namespace ge {

void register_widgets(ComponentRegistry& registry);

}  // namespace ge
