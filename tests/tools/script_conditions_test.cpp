// Conditions of expect, wait until and until, checked against the tiny level.

#include <gtest/gtest.h>

#include "tiny_scene.h"

namespace {

// One row of the table. The found text is compared on rows that hold as well as on rows that fail,
// so each row also pins down the wording a script's failure message is built from.
struct ConditionCase {
    const char* condition;
    bool holds;
    const char* found;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConditionCase. With it a failing row is printed as its condition rather than as the struct's raw
// bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) {
    *os << c.condition;
}

class Conditions : public testing::TestWithParam<ConditionCase> {};

// Each row gets a tiny game of its own, so rows can be added, removed or reordered without
// affecting one another.
TEST_P(Conditions, HoldOrSayWhatWasFound) {
    tiny::Game game;
    auto outcome = game.check(GetParam().condition);
    EXPECT_EQ(outcome.ok, GetParam().holds) << GetParam().condition;
    EXPECT_EQ(outcome.found, GetParam().found) << GetParam().condition;
}

// A name that is not in the scene fails both "shown" and "not shown", so a misspelled name cannot
// pass by being negated. Angles compare as turns: 360 holds where the dial reads 0. The slots
// condition must account for the whole bar in order: with two items held, naming one or three
// fails, a closing "-" matches the empty third slot, and a "-" in first place fails because that
// slot holds Key_Icon.
INSTANTIATE_TEST_SUITE_P(
    Table, Conditions,
    testing::Values(
        ConditionCase{"shown Barrel_Obj", true, "shown"},
        ConditionCase{"shown Ladder_Obj", false, "hidden (Room_2 is hidden)"},
        ConditionCase{"hidden Ladder_Obj", true, "hidden (Room_2 is hidden)"},
        ConditionCase{"hidden Hint", true, "hidden"},
        ConditionCase{"not shown Barrel_Obj", false, "shown"},
        ConditionCase{"shown Nothing_Here", false, "no object named Nothing_Here"},
        ConditionCase{"not shown Nothing_Here", false, "no object named Nothing_Here"},
        ConditionCase{"interactable Dial", true, "interactable"},
        ConditionCase{"interactable Off_Button", false, "not interactable"},
        ConditionCase{"not interactable Off_Button", true, "not interactable"},
        ConditionCase{"interactable Star_Obj", false, "no button on Star_Obj"},
        ConditionCase{"text Counter \"0\"", true, "text \"0\""},
        ConditionCase{"text Hint \"Look*\"", true, "text \"Look up\""},
        ConditionCase{"text Hint \"Look\"", false, "text \"Look up\""},
        ConditionCase{"text Dial \"0\"", false, "no text label on Dial"},
        ConditionCase{"sprite slot_2 \"Ladder_Icon 2\"", true, "sprite \"Ladder_Icon 2\""},
        ConditionCase{"sprite slot_3 \"Key_Icon\"", false, "no sprite"},
        ConditionCase{"sprite Counter \"Dial\"", true, "sprite \"Dial\""},
        ConditionCase{"sprite Hint \"Dial\"", false, "no image or scene sprite on Hint"},
        ConditionCase{"angle Dial 0", true, "angle 0"},
        ConditionCase{"angle Dial 360", true, "angle 0"},
        ConditionCase{"angle Dial 90", false, "angle 0"},
        ConditionCase{"slots \"Key_Icon\" \"Ladder_Icon 2\"", true,
                      "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"slots \"Key_Icon\" \"Ladder*\"", true,
                      "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"slots \"Key_Icon\"", false, "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"slots \"Key_Icon\" \"Ladder_Icon 2\" \"Barrel_Icon\"", false,
                      "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"slots", false, "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"slots \"Key_Icon\" \"Ladder_Icon 2\" -", true,
                      "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"slots - \"Ladder_Icon 2\"", false, "slots \"Key_Icon\" \"Ladder_Icon 2\""},
        ConditionCase{"tint slot_3 0 0 0 0", true, "tint 0 0 0 0"},
        ConditionCase{"tint slot_1 255 255 255 255", true, "tint 255 255 255 255"},
        ConditionCase{"not tint slot_1 255 255 255 0", true, "tint 255 255 255 255"},
        ConditionCase{"tint Hint 0 0 0 0", false, "no image or scene sprite on Hint"},
        ConditionCase{"scene tiny", true, "scene -1 (tiny)"},
        ConditionCase{"scene 2", false, "scene -1 (tiny)"},
        ConditionCase{"time-scale 1", true, "time-scale 1"},
        ConditionCase{"not time-scale 0", true, "time-scale 1"},
        ConditionCase{"log \"Barrel_taken\"", false, "nothing logged since the last expect log"}));

TEST(Conditions, SlotsAreReadFromTheControllersSlotFields) {
    tiny::Game game;
    auto* slot = game.engine.scene()->find("slot_1");
    ASSERT_NE(slot, nullptr);
    auto slots = ge::play::bar_slots(*game.engine.scene());
    // The slots are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(&slots[0]->object(), slot);
    // Only the tint changes and the sprite stays set, yet the slot then drops out of both the
    // condition and the description.
    slots[1]->color = ge::Color::clear();  // a transparent tint shows nothing
    EXPECT_TRUE(game.check("slots \"Key_Icon\"").ok);
    EXPECT_EQ(ge::play::describe_slots(slots), "slots \"Key_Icon\"");
}

// The first two pairs show that an equal line logged later still counts as new. Then two drags log
// the line twice before a single expect log, and the expect not log after it passes: a match uses
// up the log through the latest matching line, not the earliest.
TEST(Conditions, ALineRepeatedAfterAnExpectLogIsSeenByTheNextOne) {
    tiny::Game game;
    auto result = game.play(
        "drag \"Key_Icon\" to Chest_Obj\nexpect log \"dropped at 800 700\"\n"
        "drag \"Key_Icon\" to Chest_Obj\nexpect log \"dropped at 800 700\"\n"
        "drag \"Key_Icon\" to Chest_Obj\ndrag \"Key_Icon\" to Chest_Obj\n"
        "expect log \"dropped at 800 700\"\nexpect not log \"dropped at 800 700\"\n");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list when the script passes.
    EXPECT_TRUE(result.ok()) << result.failures.front();
}

TEST(Conditions, EachExpectLogUsesUpTheLineItMatched) {
    tiny::Game game;
    game.engine.log().write("click");
    game.engine.log().write("Barrel_taken");
    game.engine.log().write("click");
    auto result = game.play(
        "expect log \"Barrel_taken\"\n"
        "expect log \"click\"\n"  // the one after Barrel_taken
        "expect log \"click\"\n"  // used up
        "expect not log \"Barrel_taken\"\n"
        "expect log \"Barrel_tak*\"\n");
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0],
              "walk.play:3: expected log \"click\", found nothing logged since the last expect log "
              "(it was logged before the last expect log)");
    EXPECT_EQ(result.failures[1],
              "walk.play:5: expected log \"Barrel_tak*\", found nothing logged since the last "
              "expect log (it was logged before the last expect log)");
}

// A sound counts from the start of the last line that acts, whatever waits and looks follow it.
TEST(Conditions, ASoundIsHeardFromTheLastActingLineOn) {
    tiny::Game game;
    auto result = game.play(
        "expect not sound \"ring\"\n"
        "tap Bell_Obj\nwait 0.5\nexpect sound \"ring\"\nexpect sound \"ring\"\n"
        "tap Hint_Button\nexpect sound \"ring\"\n"
        "tap Bell_Obj\ntap Bell_Obj\nexpect sound \"chime\"\n");
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0],
              "walk.play:7: expected sound \"ring\", found no sound since the last acting line");
    EXPECT_EQ(result.failures[1], "walk.play:10: expected sound \"chime\", found sounds \"ring\"");
}

// An answer on screen counts from the start of the last line that acts, as a sound does.
TEST(Conditions, AnAnswerShownCountsFromTheLastActingLineOn) {
    tiny::Game game;
    game.engine.answers_shown().add("line \"It's locked.\"");
    auto result = game.play(
        "expect not answered\nexpect answered\nwait 0.5\nexpect answered\n"
        "tap Bell_Obj\nexpect not answered\nexpect answered\n");
    ASSERT_EQ(result.failures.size(), 2u);
    EXPECT_EQ(result.failures[0],
              "walk.play:1: expected not answered, found shown line \"It's locked.\"");
    EXPECT_EQ(result.failures[1],
              "walk.play:7: expected answered, found no shake or line shown since the last "
              "acting line");
}

TEST(Conditions, AMissingLogLineShowsWhatTheLogHoldsSinceTheLastExpectLog) {
    tiny::Game game;
    for (int i = 1; i <= 10; ++i) game.engine.log().write("line " + std::to_string(i));
    auto result = game.play("expect log \"line 1\"\nexpect log \"Barrel_placed\"\n");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0],
              "walk.play:2: expected log \"Barrel_placed\", found ... \"line 3\", \"line 4\", "
              "\"line 5\", \"line 6\", \"line 7\", \"line 8\", \"line 9\", \"line 10\" since the "
              "last expect log");
}

}  // namespace
