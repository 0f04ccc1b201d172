// A sound clip's name goes through the same inside-the-folder check as every other content
// path: an absolute name, or one that climbs out of the sound folder, is never opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/sprite.h"

namespace ge::testing {
namespace {

namespace fs = std::filesystem;

TEST(ClipPath, AClipNamedOutsideTheSoundFolderIsRefusedWithItsFile) {
    const fs::path root = fs::temp_directory_path() / ("ge_clips_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "sounds");
    std::ofstream(root / "secret.wav") << "not a clip of the game";
    ContentLibrary content(root);
    struct Case {
        const char* name;
        bool inside;
    };
    const Case cases[] = {
        {"click", true},
        {"../secret", false},
        {"a/../../secret", false},
        {"/tmp/secret", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file;
        std::string problem;
        EXPECT_EQ(content.sound_file(c.name, file, problem), c.inside) << problem;
        if (c.inside) {
            EXPECT_EQ(file, root / "sounds" / "click.wav");
        } else {
            EXPECT_TRUE(file.empty());
            EXPECT_EQ(problem.rfind((root / "sounds").string() + "/", 0), 0u) << problem;
        }
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace ge::testing
