// A whole playthrough gives the same result every time: the same debug log, the same host
// requests and the same last frame, line for line.

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine.h"
#include "play_script/play_script.h"
#include "tests/support/test_game.h"

namespace {

struct Playthrough {
    std::vector<std::string> log;
    std::vector<std::string> requests;
    std::vector<std::string> last_frame;
};

Playthrough play(const std::string& script_file) {
    ge::testing::TestGame game;  // the real content and registry
    ge::Engine& engine = game.engine;
    auto parsed = ge::play::load_script(script_file);
    EXPECT_TRUE(parsed.ok());
    ge::play::Runner runner(engine);
    runner.screenshot_writer = [](ge::Engine&, const std::filesystem::path&, std::string&) {
        return true;
    };
    const auto result = runner.run(parsed.script);
    EXPECT_TRUE(result.ok()) << (result.failures.empty() ? "" : result.failures.front());
    Playthrough out{engine.log().lines(), engine.headless_host().requests, {}};
    for (const auto& item : engine.draw_list()) out.last_frame.push_back(ge::describe(item));
    return out;
}

TEST(Determinism, TheCastleWalkthroughPlaysTheSameTwice) {
    const std::string script =
        std::string(GE_SOURCE_DIR) + "/tests/scripts/castle_first/walkthrough.play";
    const Playthrough first = play(script);
    const Playthrough second = play(script);
    // It reached the last placement of the level.
    EXPECT_NE(std::find(first.log.begin(), first.log.end(), "gem_placed"), first.log.end());
    EXPECT_EQ(first.log, second.log);
    EXPECT_EQ(first.requests, second.requests);
    EXPECT_EQ(first.last_frame, second.last_frame);
}

}  // namespace
