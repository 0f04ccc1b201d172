#pragma once
// The scenes of the build index, for tests that cover every scene or every level: a new scene
// joins them by its build-index entry alone.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene_file.h"

namespace ge::testing {

inline const std::filesystem::path kBuildIndex = GE_CONTENT_DIR "/scenes/build_index.json";

// Every scene's name, in build-index order; none when the list cannot be read (the tests that
// load scenes fail then on their own).
inline std::vector<std::string> build_index_scenes(
    const std::filesystem::path& list = kBuildIndex) {
    LoadReport report;
    std::vector<std::string> names;
    for (const BuildEntry& entry : read_build_index(list, report)) names.push_back(entry.name);
    return names;
}

// The levels: the entries with a title, which the level select offers.
inline std::vector<std::string> build_index_levels(
    const std::filesystem::path& list = kBuildIndex) {
    LoadReport report;
    std::vector<std::string> names;
    for (const BuildEntry& entry : read_build_index(list, report))
        if (!entry.title.empty()) names.push_back(entry.name);
    return names;
}

}  // namespace ge::testing
