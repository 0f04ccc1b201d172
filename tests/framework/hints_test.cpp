// Hints on the fixture level: the button's nudge and answer, a fresh step after progress, the
// panel when no row applies, the count on the finish panel, rows checked at load, and
// `follow hints` leading to the finish or failing on an action that goes nowhere.

#include "platform/content_file.h"
#include "play_script/play_script.h"
#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

using Strings = std::vector<std::string>;

class Hints : public FixtureWorld {
  protected:
    // Nudge and answer appear in the same label, so the text returned is what tells one press from
    // the next.
    std::string press_hint() {
        game.tap("Menu_Hint");
        game.frames(1);
        return game.component<TextLabel>("Menu_Hint_Text").text;
    }
    bool panel_shown() { return game.object("Menu_Hint_Window").active_in_hierarchy(); }
    // Replaces the level's table; rows are wired and their actions read as at load.
    std::vector<WiringProblem> use_rows(std::vector<HintRow> rows) {
        // Rows may point at fields of the level, as needs does with Gem_1_Placed, so they must be
        // built for the level that is loaded now.
        level().rules.hints = std::move(rows);
        return level().check_wiring(*game.engine.scene());
    }
    // The name "follow.play" is what the runner's failures carry, as in "follow.play:1". The
    // runner works on the fixture's own engine, so hints pressed before it still count, and later
    // checks see the scene as the script left it.
    play::RunResult play(const std::string& text) {
        play::ParseResult parsed = play::parse_script(text, "follow.play");
        EXPECT_TRUE(parsed.ok());
        play::Runner runner(game.engine);
        return runner.run(parsed.script);
    }
};

// A third press repeats the answer, and taking the key makes another row apply, which starts at
// its nudge. All four presses count, the repeated answer too, hence the 4.
TEST_F(Hints, FirstTheNudgeThenTheAnswerAndAfterProgressTheNudgeOfTheNextStep) {
    EXPECT_EQ(press_hint(), "Something shiny lies in the hall.");
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(press_hint(), "Tap the key in the hall.");
    EXPECT_EQ(press_hint(), "Tap the key in the hall.");
    game.tap("Menu_Hint_Close");
    EXPECT_FALSE(panel_shown());
    take_key();
    EXPECT_EQ(press_hint(), "A gem lies in the hall.");
    EXPECT_EQ(level().hints_used, 4);
}

TEST_F(Hints, TheClockRunsOnWhileThePanelIsOpen) {
    press_hint();
    game.seconds(3);
    EXPECT_TRUE(panel_shown());
    EXPECT_EQ(game.component<TextLabel>("Time_Text").text, "0m : 3s");
}

TEST_F(Hints, WhenNoRowAppliesThePanelSaysSoAndTheLogNamesTheLevel) {
    // No gem is placed at the start, so a row needing Gem_1_Placed cannot apply. The row has to be
    // complete all the same, or the wiring check would report it. A press with no hint to give is
    // not counted.
    ASSERT_EQ(use_rows({{.name = "Never",
                         .needs = {&level().Gem_1_Placed},
                         .nudge = "n",
                         .answer = "a",
                         .action = {"wait 1"}}}),
              std::vector<WiringProblem>{});
    EXPECT_EQ(press_hint(), "Look around: something here has changed.");
    EXPECT_TRUE(game.logged("No hint applies in Fixture_Level"));
    EXPECT_EQ(level().hints_used, 0);
}

TEST_F(Hints, TheFinishPanelSaysHowManyHintsWereUsed) {
    press_hint();
    press_hint();
    // Following hints adds nothing to the count, so the panel shows the two presses made before
    // it.
    EXPECT_EQ(play("follow hints\nexpect shown Great_Escape\n").failures, Strings{});
    EXPECT_EQ(game.component<TextLabel>("Hints_Used").text, "2 hints");
    EXPECT_EQ(hints_used_text(1), "1 hint");
}

struct BadRow {
    const char* what;
    // Holds the flaw under test; the name, the nudge and the answer are filled in by the test.
    HintRow row;
    const char* message;
};

void PrintTo(const BadRow& c, std::ostream* os) {
    *os << c.what;
}

class BadHintRow : public Hints, public ::testing::WithParamInterface<BadRow> {};

TEST_P(BadHintRow, IsAProblemNamingTheLevelAndTheRow) {
    HintRow row = GetParam().row;
    row.name = "Bad";
    row.nudge = "n";
    row.answer = "a";
    // Rows without an action get a valid one, so that the flaw under test is the single problem
    // found. The "no action" case must stay empty. The std::string is needed because comparing two
    // const char* would compare addresses.
    if (row.action.empty() && GetParam().what != std::string("no action")) row.action = {"wait 1"};
    auto problems = use_rows({row});
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].key, "hints[0]");
    EXPECT_EQ(problems[0].message,
              std::string("Fixture_Level hint \"Bad\": ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadHintRow,
    ::testing::Values(
        BadRow{"shown", {.shown = {"Nothing_Here"}}, "shown: no object named Nothing_Here"},
        BadRow{"holding",
               {.holding = {"Level_Controller"}},
               "holding: no icon shows the sprite Level_Controller"},
        BadRow{"no action", {}, "needs a name, a nudge, an answer and an action"},
        BadRow{"unparsed",
               {.action = {"wait 1", "tapp Key_Obj"}},
               "action line 2: unknown command \"tapp\""},
        BadRow{"tap",
               {.action = {"tap Nothing_Here"}},
               "action line 1 (tap Nothing_Here): no object named Nothing_Here"},
        BadRow{"slot",
               {.action = {"tap slot \"No_Such_Icon\""}},
               "action line 1 (tap slot \"No_Such_Icon\"): no sprite named No_Such_Icon"},
        BadRow{"press",
               {.action = {"press Goto_Attic"}},
               "action line 1 (press Goto_Attic): no object whose tap runs Goto_Attic"},
        BadRow{"drag",
               {.action = {"drag \"fixture_key\" to Attic_Door"}},
               "action line 1 (drag \"fixture_key\" to Attic_Door): no object named Attic_Door"},
        BadRow{"drag off target",
               {.action = {"drag \"fixture_key\" to Gem_PH_1"}},
               "action line 1 (drag \"fixture_key\" to Gem_PH_1): Gem_PH_1 is no drop target "
               "for \"fixture_key\""},
        BadRow{"condition",
               {.action = {"tap Key_Obj until shown Attic"}},
               "action line 1 (tap Key_Obj until shown Attic): no object named Attic"},
        BadRow{"scene",
               {.action = {"scene 2"}},
               "action line 1 (scene 2): a hint's action stays in its level: no `scene`, "
               "`screenshot`, `resume`, `quit` or `follow hints`"}));

TEST(HintRows, ARowNamingWhatTheSceneLacksFailsTheLoadNamingTheSceneTheLevelAndTheRow) {
    std::string text;
    FileError error;
    ASSERT_TRUE(read_text_file(GE_SOURCE_DIR "/content/scenes/fixture.json", text, error));
    const std::string socket = "\"name\": \"Gem_PH_2\"";
    // Checked first because replace at npos would throw instead of failing with a message.
    ASSERT_NE(text.find(socket), std::string::npos);
    // Renaming the socket leaves the level's hint for it without a target. The text is then loaded
    // as vault.json, and the report has to carry that name, not the name of the file it was read
    // from.
    text.replace(text.find(socket), socket.size(), "\"name\": \"Gem_PH_Two\"");
    TestGame game;
    LoadReport report;
    EXPECT_FALSE(game.engine.load_scene_text(text, "vault.json", report));
    EXPECT_NE(report.text().find("vault.json: objects/Level_Controller: Fixture_Level.hints[5]: "
                                 "Fixture_Level hint \"Set the second gem\": action line 1 "
                                 "(seek Gem_PH_2): no object or tapped operation named Gem_PH_2"),
              std::string::npos)
        << report.text();
}

TEST_F(Hints, FollowingThemLeadsFromTheFirstTapToTheFinish) {
    EXPECT_EQ(play("follow hints\nexpect shown Great_Escape\n").failures, Strings{});
    EXPECT_EQ(level().hints_used, 0);
}

struct GoingNowhere {
    const char* what;
    std::vector<std::string> first_action;
    std::vector<std::string> second_action;
    const char* failure;
};

void PrintTo(const GoingNowhere& c, std::ostream* os) {
    *os << c.what;
}

class FollowingHints : public Hints, public ::testing::WithParamInterface<GoingNowhere> {};

// Two rows that take turns by room: the hall's and the vault's.
TEST_P(FollowingHints, FailsNamingTheHintWhoseActionGoesNowhere) {
    const GoingNowhere& c = GetParam();
    // BG_1 is the hall's background and BG_2 the vault's, so the room on screen alone decides
    // which row applies.
    auto problems = use_rows({{.name = "In the hall",
                               .shown = {"BG_1"},
                               .nudge = "n",
                               .answer = "a",
                               .action = c.first_action},
                              {.name = "In the vault",
                               .shown = {"BG_2"},
                               .nudge = "n",
                               .answer = "a",
                               .action = c.second_action}});
    ASSERT_EQ(problems, std::vector<WiringProblem>{});
    EXPECT_EQ(play("follow hints\n").failures, Strings{c.failure});
}

// In the first case the hall's row leaves the level unchanged, so the vault's row is not reached.
// In the second both presses do change the level, and the run ends because the hall's hint keeps
// coming back. In the third the hall's action succeeds, and the vault's fails because Key_Obj lies
// under BG_1, hidden by then.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowingHints,
    ::testing::Values(
        GoingNowhere{"no change",
                     {"wait 0.5"},
                     {"wait 0.5"},
                     "follow.play:1: expected hint \"In the hall\"'s action to change the level, "
                     "found the level as it was"},
        GoingNowhere{"round in circles",
                     {"press Goto_Vault"},
                     {"press Goto_Hall"},
                     "follow.play:1: expected hint \"In the hall\" to lead on, found it back 3 "
                     "times"},
        GoingNowhere{"a line that fails",
                     {"press Goto_Vault"},
                     {"tap Key_Obj"},
                     "follow.play:1: expected hint \"In the vault\", line 1 (tap Key_Obj), to tap "
                     "Key_Obj, found Key_Obj hidden (BG_1 is hidden)"}));

}  // namespace
}  // namespace ge::testing
