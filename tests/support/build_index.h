#pragma once
// The scenes of the build index, for tests that cover every scene or every level: a new scene
// joins them by its build-index entry alone.

#include <string>
#include <vector>

#include "platform/scene_file.h"

namespace ge::testing {

// Every scene's name, in build-index order; none when the list cannot be read (the tests that
// load scenes fail then on their own).
inline std::vector<std::string> build_index_scenes() {
    LoadReport report;
    std::vector<std::string> names;
    for (const BuildEntry& entry :
         read_build_index(GE_CONTENT_DIR "/scenes/build_index.json", report))
        names.push_back(entry.name);
    return names;
}

}  // namespace ge::testing
