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

// Reads a scene file (nothing starts up) and checks it; a file that does not load reports
// nothing here (its load problems are the scene check's).
std::vector<std::string> scene_rule_problems(ContentLibrary& content,
                                             const ComponentRegistry& registry,
                                             const std::filesystem::path& file);

}  // namespace ge::check
