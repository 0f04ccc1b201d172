/*
 * Checks how the notice fades and when it is taken down, how rooms and close-ups switch, what the
 * clock shows and what the finish freezes, all on the fixture level, and then the fade component
 * on a small scene of its own. The level is driven by taps, by operations called by name through
 * the engine, and by direct calls on its controller. The fades and the clock run in scaled time,
 * so the frames and seconds a test lets pass are part of what it checks. The finish sets the time
 * scale to 0, and a test that goes on afterwards has to set it back to 1.
 */
#include "levels/framework/fade.h"
#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

class Notice : public FixtureWorld {
  protected:
    // Not limited to 1: a fadeout raises it to 255 and the fade-aways bring it down, so 1 or more
    // is opaque and the visible fading happens below 1.
    float alpha() { return level().notif->fade_alpha(); }
};

TEST_F(Notice, ShowsItsIconAndMessageAfterATenthOfASecondThenWearsAway) {
    game.seconds(4);  // the repeated fade-aways are running by now
    take_key();
    EXPECT_TRUE(game.object("Notification_").active_self());
    EXPECT_EQ(game.component<TextLabel>("Intract_Text").text, "Key Picked Up");
    EXPECT_EQ(sprite_name(game.component<UiImage>("Intract_Item").sprite), "fixture_key");
    game.frames(13);
    EXPECT_GE(alpha(), 1.0f);  // opaque from 0.1 s on
    game.seconds(2);
    EXPECT_GE(alpha(), 1.0f);  // still opaque: 255 takes seconds to wear down
    game.seconds(8);
    EXPECT_LT(alpha(), 0.01f);
    // Fading works on alpha alone, so active_self does not tell whether the notice can be seen.
    EXPECT_TRUE(game.object("Notification_").active_self());  // shown at alpha 0
}

TEST_F(Notice, ALongPauseQueuesAFewThousandFadeAwaysAndTheNoticeIsGoneSoonAfterTheResume) {
    game.seconds(4);
    take_key();
    game.frames(13);
    ASSERT_GE(alpha(), 1.0f);
    game.engine.set_time_scale(0);
    game.seconds(600);
    // Without a limit, 600 paused seconds would queue 36000 calls at 60 frames a second. The bound
    // allows three seconds' worth, 180, plus kEnough.
    EXPECT_LT(game.engine.pending_calls(), 3 * 60 + FadeAwaySchedule::kEnough);
    EXPECT_GE(alpha(), 1.0f);  // the pause itself hides nothing
    game.engine.set_time_scale(1);
    // A fade-away falls due 3 s after it is scheduled, in scaled time, which stood still during
    // the pause, so 3.1 s passes the due moment of them all.
    game.seconds(3.1);  // the fade-aways of the pause fall due together and wear it all away
    EXPECT_LT(alpha(), 1.0f / 255);
}

// The notice is invisible until its first fadeout, also before the first fade-away is due.
TEST_F(Notice, APickupInTheFirstSecondsShowsTheNoticeOnlyAfterATenthOfASecond) {
    EXPECT_EQ(alpha(), 0.0f);
    take_key();
    game.frames(1);
    EXPECT_LT(alpha(), 0.01f);
    game.frames(12);
    EXPECT_GE(alpha(), 1.0f);
    // The icon and the message fade with the notice's own graphics.
    EXPECT_GE(game.component<UiImage>("Intract_Item").fade_alpha(), 1.0f);
    EXPECT_GE(game.component<TextLabel>("Intract_Text").fade_alpha(), 1.0f);
}

TEST_F(Notice, ASecondPickupReplacesTheFirst) {
    take_key();
    game.seconds(0.5);
    take_gem(1);
    EXPECT_EQ(game.component<TextLabel>("Intract_Text").text, "Gem Picked Up");
    EXPECT_EQ(sprite_name(game.component<UiImage>("Intract_Item").sprite), "fixture_gem");
}

TEST_F(Notice, AMessageNoticeShowsTextWithNoIcon) {
    // No frame runs after the call, so the checks read what post_message_notice itself has set.
    level().post_message_notice("Need More Weight");
    auto& icon = game.component<UiImage>("Intract_Item");
    EXPECT_EQ(icon.sprite, nullptr);
    EXPECT_EQ(icon.color, Color::clear());
    EXPECT_EQ(game.component<TextLabel>("Intract_Text").text, "Need More Weight");
}

// Room and zoom changes leave a pickup notice and a reward line their few seconds; only a line
// said in the room or close-up being left goes with it.
TEST_F(Notice, OnlyALineOfThePlaceBeingLeftGoesWithIt) {
    enum class Posted { pickup, reward, line_in_hall, line_in_close_up };
    struct Case {
        const char* what;
        Posted posted;
        std::vector<const char*> then;  // operations run after the notice, in order
        bool stays;
    };
    // A line belongs to the place it was said in. Goto_Hall while in the hall leaves no place, so
    // the line stays; a room switch under an open close-up keeps it too, because the window
    // remains open.
    const Case cases[] = {
        {"pickup, room switch", Posted::pickup, {"Goto_Vault"}, true},
        {"pickup, close-up opened and closed",
         Posted::pickup,
         {"Painting_View", "Zoom_Window_Exit"},
         true},
        {"pickup in a close-up, closed", Posted::pickup, {"Zoom_Window_Exit"}, true},
        {"reward, room switch", Posted::reward, {"Goto_Vault"}, true},
        {"reward, close-up opened", Posted::reward, {"Painting_View"}, true},
        {"line, room switch", Posted::line_in_hall, {"Goto_Vault"}, false},
        {"line, the same room again", Posted::line_in_hall, {"Goto_Hall"}, true},
        {"line, close-up opened over its room", Posted::line_in_hall, {"Painting_View"}, false},
        {"line in a close-up, closed", Posted::line_in_close_up, {"Zoom_Window_Exit"}, false},
        {"line in a close-up, room switch under it",
         Posted::line_in_close_up,
         {"Goto_Vault"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloads the level, so that no notice, room or open close-up is carried over from the
        // case before.
        SetUp();
        game.engine.call(level(), "Goto_Hall");
        // Posted has no value for a pickup in a close-up, so the label decides: "pickup in a
        // close-up, closed" contains the phrase, "pickup, close-up opened and closed" does not.
        // Rewording a label can therefore change what its case does.
        const bool in_close_up = c.posted == Posted::line_in_close_up ||
                                 std::string(c.what).find("in a close-up") != std::string::npos;
        if (in_close_up) game.engine.call(level(), "Painting_View");
        switch (c.posted) {
            case Posted::pickup:
                game.engine.call(level(), "Key_Pick_Up");
                break;
            case Posted::reward:
                level().announce("Thank You");
                break;
            case Posted::line_in_hall:
            case Posted::line_in_close_up:
                level().say("It is locked.");
                break;
        }
        game.frames(10);
        // Without this, a notice that was never shown would pass the cases that expect it gone.
        ASSERT_TRUE(game.object("Notification_").active_self());
        for (const char* operation : c.then) game.engine.call(level(), operation);
        EXPECT_EQ(game.object("Notification_").active_self(), c.stays);
    }
}

class Rooms : public FixtureWorld {};

TEST_F(Rooms, ASwitchShowsOneBackgroundAndOnlyItsPlaceholders) {
    go_vault();
    EXPECT_FALSE(game.object("BG_1").active_self());
    EXPECT_TRUE(game.object("BG_2").active_self());
    for (const char* ph : {"Door_PH", "Gem_PH_1", "Gem_PH_2"})
        EXPECT_TRUE(game.object(ph).active_self()) << ph;
    go_hall();
    for (const char* ph : {"Door_PH", "Gem_PH_1", "Gem_PH_2"})
        EXPECT_FALSE(game.object(ph).active_self()) << ph;
}

// Closing the zoom window gives the room on screen its placeholders back, and no others.
TEST_F(Rooms, ClosingACloseUpBringsBackTheShownRoomsPlaceholders) {
    go_vault();
    level().Zoom_Window();
    // Hidden by hand, so that the checks below pass only if Zoom_Window_Exit shows them again.
    for (const char* ph : {"Door_PH", "Gem_PH_1", "Gem_PH_2"}) game.object(ph).set_active(false);
    level().Zoom_Window_Exit();
    for (const char* ph : {"Door_PH", "Gem_PH_1", "Gem_PH_2"})
        EXPECT_TRUE(game.object(ph).active_self()) << ph;
    go_hall();
    // These placeholders belong to the vault, so closing a close-up in the hall must leave Door_PH
    // hidden.
    level().Zoom_Window();
    level().Zoom_Window_Exit();
    EXPECT_FALSE(game.object("Door_PH").active_self());
}

TEST_F(Rooms, ACloseUpOpensOnceAndARoomSwitchLeavesTheWindowOpen) {
    game.tap("Painting_Obj");
    EXPECT_TRUE(level().Zoom_Window_Call);
    EXPECT_TRUE(game.object("Painting_Close_Up").active_in_hierarchy());
    EXPECT_TRUE(level().Painting_Viewed);
    // Emptied so that the whole log can be compared: the second viewer leaves the click and
    // nothing else.
    game.engine.log().clear();
    game.engine.call(level(), "Painting_View");  // a second viewer while one is open
    EXPECT_EQ(game.engine.log().lines(), std::vector<std::string>{"click"});
    game.engine.call(level(), "Goto_Vault");
    EXPECT_TRUE(game.object("Zoom_Window_Image").active_self());
    game.tap("Zoom_Exit_Button");
    EXPECT_FALSE(level().Zoom_Window_Call);
    EXPECT_FALSE(game.object("Painting_Close_Up").active_self());
}

TEST_F(Rooms, HoveringShowsTheCustomCursorAndPressingRestoresTheDefault) {
    game.engine.pointer_move(game.object("Painting_Obj").position());
    game.frames(1);
    EXPECT_EQ(game.engine.headless_host().requests.back(), "cursor cursor_hand 12,4 auto");
    game.engine.pointer_down(game.object("Painting_Obj").position());
    EXPECT_TRUE(game.requested("cursor default 0,0 auto"));
}

TEST(Clock, MinutesAreTruncatedAndSecondsRounded) {
    struct Case {
        float elapsed;
        const char* text;
    };
    // The results are those of rounding the whole time before splitting it: 59.6 becomes 60 and so
    // 1m 0s, not 0m 60s. Minutes do not turn into hours, as 10800 gives 180m. 0.49999997 is the
    // float just below 0.5; adding 0.5 and truncating would give 1, because the float sum rounds
    // up to 1.0.
    for (Case c : {Case{0, "0m : 0s"}, Case{0.49999997f, "0m : 0s"}, Case{0.5f, "0m : 1s"},
                   Case{59.4f, "0m : 59s"}, Case{59.6f, "1m : 0s"}, Case{60.2f, "1m : 0s"},
                   Case{125, "2m : 5s"}, Case{10800, "180m : 0s"}})
        EXPECT_EQ(clock_text(c.elapsed), c.text) << c.elapsed;
}

class Finish : public FixtureWorld {};

TEST_F(Finish, TheClockRunsInScaledTimeAndStandsStillWhilePaused) {
    game.seconds(125);
    EXPECT_EQ(level().Time_Text->text, "2m : 5s");
    game.engine.set_time_scale(0);
    game.seconds(30);
    EXPECT_EQ(level().Time_Text->text, "2m : 5s");
}

TEST_F(Finish, FreezesTheClockIntoTheBestTimeAndStopsTheGame) {
    game.seconds(61);
    level().finish();
    const std::string frozen = level().Time_Text->text;
    EXPECT_EQ(game.component<TextLabel>("Your_Best_Time").text, "Your Best Time is  " + frozen);
    EXPECT_EQ(level().Time_Text->color, (Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}));
    EXPECT_EQ(game.engine.time_scale(), 0.0f);
    EXPECT_TRUE(game.object("Great_Escape").active_self());
    EXPECT_TRUE(game.object("Time_Notification_Panel").active_self());
    EXPECT_FALSE(game.object("Notification_").active_self());
    EXPECT_FALSE(game.object("slot_1").get<PointerRelay>()->enabled);
    // With time running again the text must still stand, which shows that the finish stops the
    // clock itself and not just the time scale.
    game.engine.set_time_scale(1);
    game.seconds(5);
    EXPECT_EQ(level().Time_Text->text, frozen);
}

// The best-time line shows the best run of the level while the game runs.
// The line gives this run's time; a faster earlier run of this game shows on the line below.
TEST_F(Finish, TheLineGivesThisRunsTimeAndAFasterEarlierRunShowsBelowIt) {
    struct Run {
        double seconds;
        const char* line;
        const char* earlier;
    };
    // The order matters, since the runs share one game. 61 has no run before it; 5 is faster than
    // the earlier 61, so nothing is shown below; 30 is slower than the 5, which then appears.
    for (Run r : {Run{61, "1m : 1s", ""}, Run{5, "0m : 5s", ""},
                  Run{30, "0m : 30s", "Best of earlier runs:  0m : 5s"}}) {
        game.load("fixture");
        game.tap("Close_Instruction_Button");  // the clock starts
        // The finish leaves the time scale at 0, and at that scale the clock would not run.
        game.engine.set_time_scale(1);
        game.seconds(r.seconds);
        level().finish();
        level().finish();  // the finish again repeats it
        EXPECT_EQ(game.component<TextLabel>("Your_Best_Time").text,
                  std::string("Your Best Time is  ") + r.line)
            << r.seconds;
        EXPECT_EQ(game.component<TextLabel>("Earlier_Best_Time").text, r.earlier) << r.seconds;
    }
}

// Every slot stops taking taps and drags at the finish.
TEST_F(Finish, LocksEverySlot) {
    level().finish();
    for (int n = 1; n <= LevelController::kSlots; ++n)
        EXPECT_FALSE(slot(n).object().get<PointerRelay>()->enabled) << n;
}

}  // namespace
}  // namespace ge::testing

namespace ge::testing {
namespace {

TEST(FadeComponent, RaisesItsOwnGroupAndWearsItAwayWithTheFadesEveryFrameSchedules) {
    TestGame game;
    // The fields name the objects they refer to: notif is Panel and STATUS is Words, the two read
    // at the end.
    game.load_text(R"({"objects": [{"name": "Group", "children": [
        {"name": "Panel", "components": [{"type": "UiImage"}]},
        {"name": "Frame", "components": [{"type": "UiImage"}]},
        {"name": "Icon", "components": [{"type": "UiImage"}]},
        {"name": "Words", "components": [{"type": "TextLabel", "text": "hello"}]}]},
      {"name": "Fader", "components": [{"type": "fade",
        "fields": {"notif": "Panel", "Slots___": "Frame", "Items": "Icon", "STATUS": "Words"}}]}]})");
    auto& fader = game.component<fade>("Fader");
    auto& words = game.component<TextLabel>("Words");
    game.engine.call(fader, "fadeout");
    game.frames(7);
    EXPECT_FLOAT_EQ(words.fade_alpha(), 255.0f);
    // The first fade-away comes 3 s after FADE, so 2.7 s must still find the full 255, and 12 s
    // more must find it worn away.
    game.engine.call(fader, "FADE");
    game.seconds(2.7);
    EXPECT_FLOAT_EQ(words.fade_alpha(), 255.0f);  // nothing falls due before 3 s
    game.seconds(12);
    EXPECT_LT(words.fade_alpha(), 0.01f);
    EXPECT_LT(game.component<UiImage>("Panel").fade_alpha(), 0.01f);
}

}  // namespace
}  // namespace ge::testing
