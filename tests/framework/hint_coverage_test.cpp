// Every state a level's play scripts pass through, in every order they take, has a hint that
// applies until the level is finished.

#include <gtest/gtest.h>

#include <filesystem>

#include "levels/framework/hint_giver.h"
#include "platform/scene.h"
#include "play_script/play_script.h"
#include "tests/support/build_index.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

// Every scene of the build index whose controller gives hints: a new level is covered by its
// build-index entry, and fails here until its scripts folder has a script.
class HintCoverage : public ::testing::TestWithParam<std::string> {};

TEST_P(HintCoverage, EveryStateOfEveryScriptOfTheLevelHasAHint) {
    {
        TestGame probe;
        probe.load(GetParam());
        if (!find_hint_giver(*probe.engine.scene()))
            GTEST_SKIP() << GetParam() << " gives no hints";
    }
    const std::filesystem::path folder =
        std::filesystem::path(GE_SOURCE_DIR) / "tests/scripts" / GetParam();
    const std::filesystem::path shots =
        std::filesystem::temp_directory_path() / ("ge_hint_coverage_" + GetParam());
    std::filesystem::create_directories(shots);
    int scripts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".play") continue;
        ++scripts;
        play::ParseResult parsed = play::load_script(entry.path());
        ASSERT_TRUE(parsed.ok()) << entry.path();
        TestGame game;
        play::Runner runner(game.engine);
        runner.screenshot_dir = shots;  // the tours' pictures, out of the way
        runner.begin(parsed.script);
        while (runner.advance()) {
            HintGiver* level =
                game.engine.scene() ? find_hint_giver(*game.engine.scene()) : nullptr;
            if (!level || level->escaped() || level->hint_for_script().action) continue;
            ADD_FAILURE() << entry.path().filename() << ": no hint applies after frame "
                          << runner.frames() << " of the script";
            break;
        }
        EXPECT_EQ(runner.result().failures, std::vector<std::string>{}) << entry.path();
    }
    EXPECT_GT(scripts, 0) << folder;
}

INSTANTIATE_TEST_SUITE_P(Levels, HintCoverage, ::testing::ValuesIn(build_index_scenes()));

}  // namespace
}  // namespace ge::testing
