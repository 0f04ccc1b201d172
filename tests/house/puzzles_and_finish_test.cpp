// The house level's close-ups, inspections from the bar, locks, jar and finish.

#include "house_level.h"

namespace ge::testing {
namespace {

using HousePuzzles = HouseLevel;

// A refused view must leave its flags alone as well as stay hidden. If Honey_Bee_Clue_Viewed were
// set here, drawer three would count the picture as seen although the player never saw it.
TEST_F(HousePuzzles, OnlyOneCloseUpOpensAtATime) {
    take("Paper_Picked_Up", "paper_Clue_Icon");
    run("Large_Safe");
    for (const char* other : {"Drawer_1_View", "Honey_Bee_Clue_View", "Weight_Machine_View"})
        run(other);
    game.tap(slot(1).object().position());  // inspecting the paper while the safe is open
    EXPECT_FALSE(shown("Drawer_1_Close"));
    EXPECT_FALSE(shown("Honey_Bee_Clue"));
    EXPECT_FALSE(level().Honey_Bee_Clue_Viewed);
    EXPECT_FALSE(level().Weight_Clue_Active);
    EXPECT_FALSE(shown("Paper_Clue_Obj"));
    EXPECT_FALSE(level().Paper_Clue_Viewed);
}

// Closes once by tapping the close control and once through Zoom_Window_Exit; both ways must clear
// the active flag of the view that was open.
TEST_F(HousePuzzles, ClosingTheWindowHidesEveryCloseUpAndForgetsTheActiveViews) {
    run("Weight_Machine_View");
    ASSERT_TRUE(level().Weight_Clue_Active);
    game.tap("Zoom_Window_Close");
    EXPECT_FALSE(level().Zoom_Window_Call);
    EXPECT_FALSE(level().Weight_Clue_Active);
    // active_self reads the object's own switch, so a close-up that is merely hidden because the
    // window around it is closed would not pass.
    EXPECT_FALSE(object("Weight_Machine").active_self());
    EXPECT_FALSE(object("ph_3").active_self());
    run("Lever_View_Button");
    run("Zoom_Window_Exit");
    EXPECT_FALSE(level().Lever_Clue_Active);
    EXPECT_FALSE(object("Lever_Set").active_self());
}

// The dials show the right code, 6 2 9 4, from the first try on, so the first refusal can come
// only from the missing clue and the later success only from the unscrewed frame.
TEST_F(HousePuzzles, TheSafeCodeFailsUntilTheCoinHasUnscrewedTheFrame) {
    run("Large_Safe");
    for (const auto& [dial, digit] : {std::pair{"Number_Safe_B1", "6"},
                                      {"Number_Safe_B2", "2"},
                                      {"Number_Safe_B3", "9"},
                                      {"Number_Safe_B4", "4"}})
        set_dial(dial, digit);
    forget_sounds();
    game.tap("Large_Safe_Check");
    EXPECT_TRUE(sound_played("wrong"));
    EXPECT_FALSE(shown("Large_Safe_Open"));
    run("Zoom_Window_Exit");

    // Needs the safe closed first: the helper opens the wooden box and then the frame, and a
    // second close-up is refused while one is open.
    photo_frame_unscrewed();
    run("Large_Safe");  // the dials keep what they show
    forget_sounds();
    game.tap("Large_Safe_Check");
    EXPECT_TRUE(shown("Large_Safe_Open"));
    EXPECT_TRUE(sound_played("house_unlock"));
    // The item leaves the level's list in the same call that opens the safe, but the bar's slot is
    // read only after a frame step, which is what brings the bar up to date.
    EXPECT_FALSE(level().holds("Photo_Frame_Icn"));
    game.frames(1);
    EXPECT_EQ(slot_of("Photo_Frame_Icon"), 0);
}

// Three dials are right and the clue is found, so the last dial alone decides. "04" and " 4" would
// both pass if the text were turned into a number; the check has to compare it as it stands.
TEST_F(HousePuzzles, ADialThatIsNotTheRequiredTextFailsLikeAWrongDigit) {
    photo_frame_unscrewed();
    run("Large_Safe");
    for (const auto& [dial, digit] : {std::pair{"Number_Safe_B1", "6"},
                                      {"Number_Safe_B2", "2"},
                                      {"Number_Safe_B3", "9"},
                                      {"Number_Safe_B4", "4"}})
        set_dial(dial, digit);
    for (const char* shown_text : {"", "04", " 4", "5"}) {
        // Written straight into the label, so the test does not depend on which texts taps on the
        // dial can reach.
        caption(object("Number_Safe_B4"))->text = shown_text;
        forget_sounds();
        game.tap("Large_Safe_Check");
        EXPECT_TRUE(sound_played("wrong")) << '"' << shown_text << '"';
        EXPECT_FALSE(shown("Large_Safe_Open")) << '"' << shown_text << '"';
    }
}

// The drawer never comes set: every opening starts each letter one step before the paper's,
// so one tap on each letter sets the code.
TEST_F(HousePuzzles, DrawerTwoOpensAtAFixedArrangementThatIsNotItsCodeAndOpensToThePapersLetters) {
    struct Letter {
        const char* dial;
        const char* start;
        const char* code;
    };
    // One tap moves B to F, F to G, H to Q and Q to J, the same on each dial. The code reads F G Q
    // J on the C row, Q G J F on the N row and G F Q J on the L row.
    const Letter letters[] = {{"C_B1", "B", "F"}, {"C_B2", "F", "G"}, {"C_B3", "H", "Q"},
                              {"C_B4", "Q", "J"}, {"N_B1", "H", "Q"}, {"N_B2", "F", "G"},
                              {"N_B3", "Q", "J"}, {"N_B4", "B", "F"}, {"L_B1", "F", "G"},
                              {"L_B2", "B", "F"}, {"L_B3", "H", "Q"}, {"L_B4", "Q", "J"}};
    auto expect_at_start = [&] {
        for (const Letter& letter : letters)
            EXPECT_EQ(text(letter.dial), letter.start) << letter.dial;
    };
    // The paper is read before the drawer is tried, so the refusal below is about the letters and
    // not about a clue still to be found.
    take("Paper_Picked_Up", "paper_Clue_Icon");
    game.tap(slot(1).object().position());
    ASSERT_TRUE(level().Paper_Clue_Viewed);
    run("Zoom_Window_Exit");
    run("Drawer_2_View");
    expect_at_start();
    forget_sounds();
    game.tap("Drawer_2_Check");
    EXPECT_TRUE(sound_played("wrong"));
    EXPECT_FALSE(shown("Drawer_2_Open"));
    // Sets the whole code but leaves without checking it; only then does the reopening prove that
    // the letters are put back, since untouched dials would show their start anyway.
    for (const Letter& letter : letters) set_dial(letter.dial, letter.code);
    run("Zoom_Window_Exit");
    run("Drawer_2_View");  // a new opening starts over
    expect_at_start();
    for (const Letter& letter : letters) {
        game.tap(letter.dial);  // one tap each
        EXPECT_EQ(text(letter.dial), letter.code) << letter.dial;
    }
    game.tap("Drawer_2_Check");
    EXPECT_TRUE(shown("Drawer_2_Open"));
    EXPECT_TRUE(shown("Soap_Obj"));
    EXPECT_FALSE(level().holds("paper_Clue_Icon"));
}

// The dials are set to 2 and 1 in each case, so only the tablet and the picture differ. The tablet
// is taken but its slot is never tapped, which is how the last case shows that looking at it is
// not needed.
TEST_F(HousePuzzles, DrawerThreeNeedsTheTabletTakenAndThePictureSeenButNotTheTabletLookedAt) {
    struct Case {
        bool tablet;
        bool picture;
        bool opens;
    };
    for (const Case c :
         {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.tablet) + std::to_string(c.picture));
        // Loads the level anew, so a tablet or a seen picture from the case before cannot help
        // this one.
        SetUp();
        if (c.tablet) take("Tablet_Picked_Up", "Tablet_Icon");
        if (c.picture) {
            run("Honey_Bee_Clue_View");
            run("Zoom_Window_Exit");
        }
        run("Drawer_3_View");
        set_dial("Drawer_3_B1", "2");
        set_dial("Drawer_3_B2", "1");
        game.tap("Drawer_3_Check");
        EXPECT_EQ(shown("Drawer_3_Open"), c.opens);
        EXPECT_EQ(shown("Lever_Obj"), c.opens);
        // The picture's button goes dead once the drawer is open, and must still work after a
        // refusal, when the player may need the picture.
        EXPECT_EQ(interactable("Honey_Bee_Button"), !c.opens);
    }
}

// The first success takes the soap out of the bar and logs nothing; the second finds no soap to
// take, logs "3_Soap_icn" and must not bring the blade back.
TEST_F(HousePuzzles, ACheckThatSucceedsAgainAfterItsHandOverPrintsAndStops) {
    object("Soap_Obj").set_active(true);
    take("Soap_Picked_Up", "Soap_Icn");
    take("Knife_Picked_Up", "knife");
    game.tap(slot(1).object().position());
    drag_to("knife_icon", "ph_4");
    run("Zoom_Window_Exit");
    run("Drawer_4_View");
    for (const auto& [dial, digit] :
         {std::pair{"March_B1", "3"}, {"March_B2", "1"}, {"June_B1", "3"}, {"June_B2", "0"}})
        set_dial(dial, digit);
    game.tap("Drawer_4_Check");
    EXPECT_FALSE(level().holds("Soap_Icn"));
    EXPECT_FALSE(logged("3_Soap_icn"));
    EXPECT_FALSE(shown("Drawer_4_Check"));  // an open lock shows no "Open"
    game.tap("Blade_Obj");
    // Run by its handler, since the button that calls it is hidden once the lock is open.
    run("Drawer_4_Puzzle_Check");
    EXPECT_TRUE(logged("3_Soap_icn"));
    EXPECT_TRUE(shown("Drawer_4_Open"));
    EXPECT_FALSE(shown("Blade_Obj"));  // taken once, not offered again
    game.frames(1);
    // The blade moves into slot 1 because both the soap and the knife are gone. An empty slot 2
    // shows that the second check did not add another blade.
    EXPECT_EQ(slot_sprite(1), "blade_icon");
    EXPECT_EQ(slot_sprite(2), "");
}

// The first opening plays the cut; the next must go straight to the clue, with the animated soap
// hidden and Soap_Clue_Active false.
TEST_F(HousePuzzles, InspectingTheSoapAfterTheCutShowsItsClueAtOnce) {
    object("Soap_Obj").set_active(true);
    take("Soap_Picked_Up", "Soap_Icn");
    take("Knife_Picked_Up", "knife");
    game.tap(slot(1).object().position());
    drag_to("knife_icon", "ph_4");
    game.seconds(1.4);
    run("Zoom_Window_Exit");
    game.tap(slot(1).object().position());
    EXPECT_TRUE(shown("Soap_Large_Clue"));
    EXPECT_FALSE(shown("Soap_Anim_Controler"));
    EXPECT_FALSE(level().Soap_Clue_Active);
}

// The soap in the bar looks cut once the knife has cut it, in whichever slot it moves to, and
// keeps the sprite name the rows know; the look goes with the soap.
TEST_F(HousePuzzles, TheCutSoapLooksCutInTheBar) {
    object("Soap_Obj").set_active(true);
    // Taken before the soap to put the soap in slot 2; removing the coin later makes it move to
    // slot 1, and the cut look has to follow.
    take("Coin_Picked_Up", "Coin");
    take("Soap_Picked_Up", "Soap_Icn");
    take("Knife_Picked_Up", "knife");
    EXPECT_FALSE(shown("Soap_Cut_Look_2"));
    game.tap(slot(2).object().position());
    drag_to("knife_icon", "ph_4");
    game.frames(1);
    EXPECT_EQ(slot_sprite(2), "Soap_Icon");
    EXPECT_TRUE(shown("Soap_Cut_Look_2"));
    EXPECT_FALSE(shown("Soap_Cut_Look_1"));
    run("Zoom_Window_Exit");
    level().remove_from_slots(object("Coin").get<UiImage>());  // the soap moves up the bar
    game.frames(2);
    EXPECT_EQ(slot_sprite(1), "Soap_Icon");
    EXPECT_TRUE(shown("Soap_Cut_Look_1"));
    EXPECT_FALSE(shown("Soap_Cut_Look_2"));
}

TEST_F(HousePuzzles, TheFrameShowsItsScrewUntilTheCoinAndItsClueAfter) {
    take("Coin_Picked_Up", "Coin");
    photo_frame_in_bar();
    // Found by its sprite rather than by a fixed number, because the hammer enters and leaves the
    // bar while the frame is fetched.
    game.tap(slot(slot_of("Photo_Frame_Icon")).object().position());
    EXPECT_TRUE(shown("Photo_Frame_Static"));
    EXPECT_TRUE(shown("Photo_Frame_Anim_Controler"));
    EXPECT_TRUE(shown("ph_2"));
    EXPECT_FALSE(shown("Photo_Frame_Clue"));
    drag_to("coin_icon", "ph_2");
    run("Zoom_Window_Exit");
    game.tap(slot(slot_of("Photo_Frame_Icon")).object().position());
    EXPECT_TRUE(shown("Photo_Frame_Clue"));
    EXPECT_FALSE(shown("Photo_Frame_Static"));
}

// hit_test names the topmost object at a point, so asking at the knife's position tells whether
// the jar still covers it: the knife answers when the jar is aside, the jar when it is back.
TEST_F(HousePuzzles, TheJarTogglesAndItsRevealLeavesTheKnifeFreeWithinThreeSeconds) {
    game.tap("Jadi_Obj");
    EXPECT_TRUE(level().Jadi_reveal);
    EXPECT_TRUE(sound_played("jadi_move"));
    game.seconds(3);
    EXPECT_EQ(game.engine.hit_test(object("Knife_Obj").position()), &object("Knife_Obj"));
    game.tap("Jadi_Obj");
    EXPECT_FALSE(level().Jadi_reveal);
    game.seconds(1);
    EXPECT_EQ(game.engine.hit_test(object("Knife_Obj").position()), &object("Jadi_Obj"));

    game.tap("Jadi_Obj");
    game.seconds(1);
    game.tap("Jadi_Tray");  // the jar goes back but stays marked open
    EXPECT_EQ(object("Jadi").get<Animator>()->current_state(), "Jadi_Anim_Back_Clip");
    EXPECT_TRUE(level().Jadi_reveal);
}

// The code is levers one and two down and the other three up. With the rest set and the blade
// already looked at, the first check fails on lever two alone, and moving it down is enough to
// open the door.
TEST_F(HousePuzzles, TheLeverCheckReadsLeverTwoAsUpUntilThePlayerMovesIt) {
    object("Blade_Obj").set_active(true);
    take("Blade_Picked_Up", "Blade_Icon");
    take("Lever_Picked_Up", "Lever_Icon");
    game.tap(slot(1).object().position());
    ASSERT_TRUE(level().Blade_Clue_Viewed);
    run("Zoom_Window_Exit");
    run("Lever_View_Button");
    // Lever two is not there to be tapped until the lever from the bar is dropped in its place, so
    // this comes before the levers are set.
    drag_to("Lever__Icon", "ph_5");
    set_lever("Lever_B1", "Lever_Down");
    for (const char* lever : {"Lever_B3", "Lever_B4", "Lever_B5"}) set_lever(lever, "Lever_Up");
    forget_sounds();
    game.tap("Lever_Check");
    EXPECT_TRUE(sound_played("wrong"));
    set_lever("Lever_B2", "Lever_Down");
    game.tap("Lever_Check");
    EXPECT_TRUE(logged("Door_Unlocked"));
    EXPECT_FALSE(shown("Zoom_Window_Image"));
    EXPECT_TRUE(shown("Next_Room_Button"));
    EXPECT_FALSE(level().holds("Blade_Icon"));
}

TEST_F(HousePuzzles, CheckButtonsAndTheCloseControlStayOnTopOfOpenedLocksAndClues) {
    struct Case {
        const char* view;
        const char* opened;  // shown over the lock's dials once solved, or null
        const char* check;
    };
    const Case cases[] = {
        {"Large_Safe", "Large_Safe_Open", "Large_Safe_Check"},
        {"Drawer_1_View", "Drawer_1_Open", "Drawer_1_Check"},
        {"Drawer_2_View", "Drawer_2_Open", "Drawer_2_Check"},
        {"Drawer_3_View", "Drawer_3_Open", "Drawer_3_Check"},
        {"Drawer_4_View", "Drawer_4_Open", "Drawer_4_Check"},
        {"Lever_View_Button", nullptr, "Lever_Check"},
        {"Weight_Machine_View", nullptr, nullptr},
        {"Wodden_Box_Button", nullptr, nullptr},
        {"Honey_Bee_Clue_View", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        run(c.view);
        // Switched on by hand instead of solving the lock, as only the drawing order matters here:
        // an opened picture must not cover the controls.
        if (c.opened) object(c.opened).set_active(true);
        for (const char* control : {c.check, "Zoom_Window_Close"}) {
            if (control) {
                EXPECT_EQ(game.engine.hit_test(object(control).position()), &object(control));
            }
        }
        // The close-up must leave the bar within reach too, or items could not be dragged from it
        // into the view.
        EXPECT_EQ(game.engine.hit_test(slot(4).object().position()), &slot(4).object());
        run("Zoom_Window_Exit");
    }
}

class HouseFinish : public HouseLevel {
  protected:
    // The base SetUp loads the level, so it has to run first. The coin puts an item in the bar and
    // the five seconds let the clock run before the finish freezes it.
    void SetUp() override {
        HouseLevel::SetUp();
        take("Coin_Picked_Up", "Coin");
        game.seconds(5);
        run("Great_Escape_");
    }
};

TEST_F(HouseFinish, FreezesTheClockLocksTheBarAndStopsTime) {
    EXPECT_TRUE(logged("Mmm_Print_Aahuthuuuu"));
    const std::string clock = object("Time_Text").get<TextLabel>()->text;
    EXPECT_EQ(object("Your_Best_Time").get<TextLabel>()->text, "Your Best Time is  " + clock);
    EXPECT_EQ(game.engine.time_scale(), 0.0f);
    EXPECT_TRUE(shown("Door_Open_Img"));
    EXPECT_FALSE(shown("Lever_Button"));
    EXPECT_FALSE(shown("Notification_"));
    EXPECT_TRUE(shown("Time_Notification_Panel"));
    // The finish sets the time scale to 0, which would hold the clock by itself. Turning it back
    // to 1 shows that the level keeps the clock stopped on its own account.
    game.engine.set_time_scale(1);  // even with time running again the level stays finished
    game.seconds(3);
    EXPECT_EQ(object("Time_Text").get<TextLabel>()->text, clock);
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(slot(n).object().get<Button>()->interactable) << n;
}

// With the time scale at 0 an animation on game time would stay at its first frame. The banner
// must be at least 1.4 seconds in after 1.5 seconds, so it has to run on unscaled time.
TEST_F(HouseFinish, TheBannerPlaysAlthoughTheFinishStopsTheClock) {
    Animator& banner = *object("Great_Escape_Anim").get<Animator>();
    ASSERT_EQ(banner.current_state(), "Great_Escape_Anim");
    const Vec2 start = object("Great_Escape_Ribbon").position();
    game.seconds(1.5);
    EXPECT_GE(banner.state_time(), 1.4);
    EXPECT_NE(object("Great_Escape_Ribbon").position(), start);
    EXPECT_EQ(object("Great_Escape_Text").get<TextLabel>()->color.a, 1.0f);
}

TEST_F(HouseFinish, TheMusicStopsForGoodAndTheVictoryPlays) {
    // The audio source itself is gone, not just paused, so nothing is left on the object that
    // could start the music again.
    EXPECT_EQ(object("Bgm").get<AudioSource>(), nullptr);
    EXPECT_TRUE(sound_played("victory"));
}

}  // namespace
}  // namespace ge::testing
