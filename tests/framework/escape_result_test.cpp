// The escape's result stays readable until the player moves on: a minute after each level's
// walkthrough escapes, the time it took is still drawn, and nothing drawn after it covers it.

#include <gtest/gtest.h>

#include <filesystem>

#include "levels/framework/hint_giver.h"
#include "levels/framework/level_controller.h"
#include "platform/scene.h"
#include "play_script/play_script.h"
#include "tests/support/build_index.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

// Strict comparisons, so rectangles that merely share an edge do not overlap: with a at x 0, width
// 10, and b at x 10, b.x < a.x + a.w is 10 < 10, false.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class EscapeResult : public ::testing::TestWithParam<std::string> {};

TEST_P(EscapeResult, TheTimeTakenIsStillDrawnUncoveredAMinuteAfterTheEscape) {
    play::ParseResult parsed = play::load_script(std::filesystem::path(GE_SOURCE_DIR) /
                                                 "tests/scripts" / GetParam() / "walkthrough.play");
    ASSERT_TRUE(parsed.ok());
    TestGame game;
    play::Runner runner(game.engine);
    runner.screenshot_dir = std::filesystem::temp_directory_path();
    runner.begin(parsed.script);
    HintGiver* level = nullptr;
    // Advanced by hand instead of run to its end, so the script stops where the level first
    // reports the escape and no later line can leave the result. The level is looked up afresh
    // after each advance, because a script may change the scene.
    while (runner.advance()) {
        level = game.engine.scene() ? find_hint_giver(*game.engine.scene()) : nullptr;
        if (level && level->escaped()) break;
    }
    ASSERT_TRUE(level && level->escaped()) << "the walkthrough does not escape";
    game.seconds(60);

    const auto* controller = dynamic_cast<const LevelController*>(level);
    ASSERT_TRUE(controller && controller->Time_Text);
    const std::string time = controller->Time_Text->text;  // stopped at the escape
    ASSERT_FALSE(time.empty());
    const DrawList& drawn = game.engine.draw_list();
    bool readable = false;
    // Later items are drawn over earlier ones, so a line is tested against what follows it. A
    // covered line sets readable back to false and the search goes on, since one uncovered line is
    // enough.
    for (std::size_t i = 0; i < drawn.size() && !readable; ++i) {
        const DrawItem& line = drawn[i];
        if (line.kind != DrawItem::Kind::text || line.text.find(time) == std::string::npos ||
            line.tint.a < 0.9f)
            continue;
        readable = true;
        // Text, faint items, and the line's own object and its descendants do not count as cover.
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            if (drawn[j].kind != DrawItem::Kind::text && drawn[j].tint.a > 0.3f &&
                overlaps(drawn[j].rect, line.rect) && drawn[j].object != line.object &&
                !drawn[j].object->is_descendant_of(*line.object))
                readable = false;
    }
    EXPECT_TRUE(readable) << "no uncovered line shows " << time;
}

INSTANTIATE_TEST_SUITE_P(Levels, EscapeResult, ::testing::ValuesIn(build_index_levels()));

}  // namespace
}  // namespace ge::testing
