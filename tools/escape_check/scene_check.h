#pragma once
// The scene checker: every problem of a scene file or of the build-index list, fatal or not,
// one line each as "FILE: KEY: MESSAGE".

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/scene.h"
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

// A check of a scene as it loaded: one line per problem, "LABEL: KEY: MESSAGE".
using LoadedSceneCheck = std::function<std::vector<std::string>(const Scene&, const std::string&)>;

// Reads a scene file once (nothing starts up) and runs each check on it; a file that does not
// load reports nothing here (its load problems are check_scene_file's).
std::vector<std::string> check_loaded_scene(ContentLibrary& content,
                                            const ComponentRegistry& registry,
                                            const std::filesystem::path& file,
                                            const std::vector<LoadedSceneCheck>& checks);

}  // namespace ge::check
