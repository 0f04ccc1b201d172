// The sword wall upstairs: turning the swords, and the check that opens the walls.

#include <cmath>

#include "tests/castle_first/castle_level.h"

namespace ge::testing {
namespace {

class SwordWall : public CastleLevel {
  protected:
    // The four swords on their rings, the clue seen and every angle right: the wheel opens it.
    void all_but_the_check();
};

const char* const kSwords[] = {"Blue_Sword", "Red_Sword", "Yellow_Sword", "Pink_Sword"};
const double kSolution[] = {315, 135, 45, 225};

std::string turn_of(const char* sword) {
    return std::string(sword) + "_Rotation";
}

TEST_F(SwordWall, ATurnIsAQuarterTurnAnticlockwiseAndFourComeBack) {
    for (const char* sword : kSwords) {
        SCOPED_TRACE(sword);
        const double start = object(sword).rotation();
        run(turn_of(sword));
        const double once = object(sword).rotation();
        EXPECT_EQ(once, start >= 90 ? start - 90 : start + 270);
        EXPECT_TRUE(logged("(0.0, 0.0, " + std::to_string(static_cast<int>(once)) + ".0)"));
        run(turn_of(sword));
        run(turn_of(sword));
        run(turn_of(sword));
        EXPECT_EQ(object(sword).rotation(), start);
    }
}

// The walls open only with every angle right, the clue seen and all four swords placed.
TEST_F(SwordWall, OpensOnlyWithAnglesClueAndSwordsTogether) {
    struct Case {
        bool angles_right;
        bool clue_seen;
        int swords_placed;
        bool opens;
    };
    const Case cases[] = {
        {true, true, 4, true},  {false, true, 4, false},  {true, false, 4, false},
        {true, true, 3, false}, {false, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "angles " << c.angles_right << ", clue " << c.clue_seen
                                          << ", swords " << c.swords_placed);
        SetUp();
        take({"Sword_1_Pickup", "Sword_2_Pickup", "Sword_3_Pickup", "Sword_4_Pickup"});
        run("Goto_Upstair_BG");
        for (int i = 0; i < c.swords_placed; ++i)
            drag_slot_to(1, "Sword_PlaceHolder_" + std::to_string(i + 1));
        if (c.clue_seen) {
            run("Shield_Clue_View");
            EXPECT_TRUE(shown("Shield_Clue"));
            run("Zoom_Window_Exit");
        }
        for (int i = 0; i < 4; ++i) {
            const double wanted = c.angles_right ? kSolution[i] : kSolution[i] + 90;
            for (int turns = 0;
                 turns < 4 && object(kSwords[i]).rotation() != std::fmod(wanted, 360); ++turns)
                run(turn_of(kSwords[i]));
        }
        forget_sounds();
        run("Sword_Angle_Check");
        EXPECT_EQ(object("Left_Wall_Anim").get<Animator>()->current_state(),
                  c.opens ? "Left_Wall_Anim" : "");
        EXPECT_EQ(object("Right_Wall_Anim").get<Animator>()->current_state(),
                  c.opens ? "Right_Wall_Anim" : "");
        EXPECT_EQ(object("Ship_Wheel").get<Animator>()->current_state(),
                  c.opens ? "Ship_Wheel_Rotation" : "Ship_Wheel_Lock");
        EXPECT_EQ(sound_played("dungeon_open"), c.opens);
        EXPECT_EQ(sound_played("wrong"), !c.opens);
        EXPECT_EQ(object("Ship_Sheel_Button").get<Button>()->interactable, !c.opens);
        for (const char* colour : {"Blue", "Red", "Yellow", "Pink"})
            EXPECT_EQ(object(std::string(colour) + "_Shield_Button").get<Button>()->interactable,
                      !c.opens);
    }
}

void SwordWall::all_but_the_check() {
    take({"Sword_1_Pickup", "Sword_2_Pickup", "Sword_3_Pickup", "Sword_4_Pickup"});
    run("Goto_Upstair_BG");
    for (int i = 1; i <= 4; ++i) drag_slot_to(1, "Sword_PlaceHolder_" + std::to_string(i));
    run("Shield_Clue_View");
    run("Zoom_Window_Exit");
    for (int i = 0; i < 4; ++i)
        for (int turns = 0; turns < 4 && object(kSwords[i]).rotation() != kSolution[i]; ++turns)
            run(turn_of(kSwords[i]));
}

TEST_F(SwordWall, TheOpenedWallsSlideAsideAndTheWheelTurns) {
    all_but_the_check();
    const Vec2 left = object("Left_Wall").position();
    const Vec2 right = object("Right_Wall").position();
    run("Sword_Angle_Check");
    frames(150);
    EXPECT_LT(object("Left_Wall").position().x, left.x - 150);
    EXPECT_GT(object("Right_Wall").position().x, right.x + 150);
    EXPECT_EQ(object("Ship_Sheel_Button").rotation(), 0.0);  // two whole turns
}

// A turn of an empty ring turns it and says so, not as a refusal: the sword hung there later
// shows the turn. With its sword it just turns.
TEST_F(SwordWall, TurningAnEmptyRingSaysItTurns) {
    take({"Sword_1_Pickup"});
    run("Goto_Upstair_BG");
    frames(200);
    const double before = object("Blue_Sword").rotation();
    run("Blue_Sword_Rotation");
    frames(10);
    ASSERT_TRUE(shown("Notification_"));
    EXPECT_EQ(text("Intract_Text"), "The empty ring turns.");
    drag_slot_to(1, "Sword_PlaceHolder_1");
    ASSERT_TRUE(shown("Blue_Sword"));
    EXPECT_EQ(object("Blue_Sword").rotation(), std::fmod(before + 270.0, 360.0));
    object("Intract_Text").get<TextLabel>()->text.clear();
    run("Blue_Sword_Rotation");
    frames(10);
    EXPECT_EQ(text("Intract_Text"), "");
}

// The picture behind the walls is a clue: once they have opened, a tap on it says what it shows.
TEST_F(SwordWall, ThePictureBehindTheWallsSaysWhatItShowsOnceTheyOpen) {
    all_but_the_check();
    object("Intract_Text").get<TextLabel>()->text.clear();
    tap("Wall_Mural_Tap");
    frames(10);
    EXPECT_EQ(text("Intract_Text"), "Two stone walls, close together. They look as if they slide.");
    run("Sword_Angle_Check");
    frames(150);
    tap("Wall_Mural_Tap");
    frames(10);
    ASSERT_TRUE(shown("Notification_"));
    EXPECT_EQ(text("Intract_Text"), "A picture: the great door, a green gem in it.");
}

// A close-up hides the sword places while it is open; closing it brings them back.
TEST_F(SwordWall, ACloseUpHidesTheSwordPlacesOnlyWhileItIsOpen) {
    take({"Sword_1_Pickup"});
    run("Goto_Upstair_BG");
    run("Shield_Clue_View");
    EXPECT_FALSE(shown("Sword_PlaceHolder_1"));
    drag_slot_to(1, "Sword_PlaceHolder_1");
    EXPECT_FALSE(main().Blue_Sword_Placed);
    run("Zoom_Window_Exit");
    EXPECT_TRUE(shown("Sword_PlaceHolder_1"));
    EXPECT_FALSE(shown("Gem_Placeholder"));  // another room's place stays hidden
    drag_slot_to(1, "Sword_PlaceHolder_1");
    EXPECT_TRUE(main().Blue_Sword_Placed);
}

}  // namespace
}  // namespace ge::testing
