// The hint text check: a nudge or answer that shows one of the scene's own names is reported
// with the file, the level, the row and the name; a player's words are not.

#include "tools/escape_check/hint_texts.h"

#include <gtest/gtest.h>

#include "levels/castle_first/main_script.h"
#include "tests/support/test_game.h"

namespace {

struct TextCase {
    const char* nudge;
    std::vector<std::string> problems;
};

class HintTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(HintTexts, ReportTheScenesOwnNamesOnly) {
    ge::testing::TestGame game;
    game.load("castle_first");
    auto& level = game.component<ge::Main_Script>("Castle_Canvas");
    level.rules.hints.resize(1);
    level.rules.hints[0].name = "Hang the barrel";
    level.rules.hints[0].nudge = GetParam().nudge;
    level.rules.hints[0].answer = "Drag the barrel onto the hook.";
    EXPECT_EQ(ge::check::check_hint_texts(*game.engine.scene(), "castle_first.json"),
              GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HintTexts,
    ::testing::Values(
        TextCase{"The Chain in the dark room wants more weight.", {}},
        TextCase{"Drop it on ph_1.",
                 {"castle_first.json: Main_Script.hints[0]: hint \"Hang the barrel\" shows the "
                  "name ph_1 in its nudge"}},
        TextCase{"Close the InstructiON first.",
                 {"castle_first.json: Main_Script.hints[0]: hint \"Hang the barrel\" shows the "
                  "name InstructiON in its nudge"}}));

}  // namespace
