#pragma once
// The scene checker: every problem of a scene file or of the build-index list, fatal or not,
// one line each as "FILE: KEY: MESSAGE".

#include <filesystem>
#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/sprite.h"

namespace ge::check {

// Reads a scene file into a scratch engine; nothing starts up.
std::vector<std::string> check_scene_file(ContentLibrary& content,
                                          const ComponentRegistry& registry,
                                          const std::filesystem::path& file);

// The build-index list: readable, each index and name once, each listed scene file present.
std::vector<std::string> check_build_index(const std::filesystem::path& file);

// A file named build_index.json is checked as the list, any other as a scene.
std::vector<std::string> check_file(ContentLibrary& content, const ComponentRegistry& registry,
                                    const std::filesystem::path& file);

}  // namespace ge::check
