#pragma once
// What a scene may hold only once: one level controller, and each object name (scripts and
// bindings find objects by name, the first match only).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace ge::check {

// One line per problem, "LABEL: objects/PATH: MESSAGE".
std::vector<std::string> check_scene_rules(const Scene& scene, const std::string& label);

}  // namespace ge::check
