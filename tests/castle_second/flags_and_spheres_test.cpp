// The sphere flags and the wood flags, and the red gems they bring.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerFlags = TowerLevel;

// A press at a quarter turn raises the flag of that turn and plays its state.
TEST_F(TowerFlags, APressAtAQuarterTurnRaisesThatFlagAndTurnsTheSphereOn) {
    // The field flags is a prefix to which the flag's number from 1 to 4 is added. The names
    // follow no single pattern: yellow uses one string for both press and prefix, and its
    // second-quarter animator ends in 2 where the other colours' ends in 1.
    struct Case {
        const char* press;
        const char* sphere;
        const char* flags;
        const char* animator;  // of the second quarter
        const char* state;
    };
    const Case cases[] = {
        {"Yellow_Flag_", "Yellow_Sphere", "Yellow_Flag_", "Yellow_Sphere_Anim_2",
         "Yellow_Speare_Anim_2"},
        {"Green_Flag", "Green_Sphere", "Green_Flag_", "Green_Sphere_Anim_1", "green_Sphere_Anim_2"},
        {"Blue_Flag", "Blue_Sphere", "Blue_Flag_", "Blue_Sphere_Anim_1", "Blue_Sphere_Anim_2"},
        {"Red_Flag", "Red_Sphere", "Red_Flag_", "Red_Sphere_Anim_1", "Red_Sphere_Anim_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        // The framework has already set the fixture up once. Setting it up again gives each colour
        // a fresh level, so no sphere or flag carries over from the case before.
        SetUp();
        start_playing();
        run("Goto_2nd_BG");
        // The comparison with 90.0 is exact, so the loop ends only if the turns come to rest on
        // exact quarters. The half second lets a turn finish before the angle is read again.
        while (object(c.sphere).rotation() != 90.0) {
            run(c.press);
            seconds(0.5);
        }
        // The flag goes by the angle at the moment of the press, not by the angle the sphere turns
        // to. Pressed at 90, it raises flag 2 at once, and half a second later the sphere stands
        // at 180.
        run(c.press);
        EXPECT_EQ(object(c.animator).get<Animator>()->current_state(), c.state);
        EXPECT_EQ(shown_flag(c.flags), 2);
        seconds(0.5);
        EXPECT_EQ(object(c.sphere).rotation(), 180.0);
        // Successive presses go round the four flags.
        for (int k : {3, 4, 1, 2}) {
            // The sphere starts this round at 180, so the presses come at 180, 270, 0 and 90
            // degrees and raise flags 3, 4, 1 and 2.
            run(c.press);
            seconds(0.5);
            EXPECT_EQ(shown_flag(c.flags), k) << k;
        }
    }
}

TEST_F(TowerFlags, ASphereBetweenQuarterTurnsOnlyPrintsItsAngles) {
    start_playing();
    run("Goto_2nd_BG");
    // The angle is 0.01 short of a quarter. If the press rounded it to 90, it would raise flag 2
    // and turn the sphere; instead neither flag 1 nor the angle may change, and the log's last
    // line gives the rotation as the second of three angles.
    object("Blue_Sphere").set_rotation(89.99);
    const bool before = shown("Blue_Flag_1");
    run("Blue_Flag");
    EXPECT_EQ(shown("Blue_Flag_1"), before);
    EXPECT_NEAR(object("Blue_Sphere").rotation(), 89.99, 1e-9);
    EXPECT_EQ(engine().log().lines().back(), "(0.0, 89.99, 0.0)");
}

TEST_F(TowerFlags, TheSphereGemWaitsForTheMap) {
    start_playing();
    take("Pickup_Paper", "Paper_Scrol_Icon");
    run("Goto_2nd_BG");
    // The flags that bring the gem are yellow 3, green 1, blue 4 and red 2. Four presses go once
    // round a colour, so the limit of four reaches any flag and still ends the loop if one does
    // not show.
    for (auto [press, flag] :
         {std::pair{"Yellow_Flag_", "Yellow_Flag_3"}, std::pair{"Green_Flag", "Green_Flag_1"},
          std::pair{"Blue_Flag", "Blue_Flag_4"}, std::pair{"Red_Flag", "Red_Flag_2"}})
        for (int i = 0; i < 4 && !shown(flag); ++i) {
            run(press);
            seconds(0.5);
        }
    // All four flags are right by now, yet a whole second brings no gem. The tap on the map in
    // slot 1 is the last condition; it also uses the map up.
    seconds(1);
    EXPECT_FALSE(shown("Red_Gem_1"));
    EXPECT_TRUE(level().holds("Paper_Scrol_Icon"));
    tap("slot_1");
    frames(1);
    EXPECT_TRUE(level().Map_Viewed);
    EXPECT_TRUE(shown("Red_Gem_1"));
    EXPECT_FALSE(level().holds("Paper_Scrol_Icon"));
    EXPECT_TRUE(logged("Gem_1_Kadachachu>>>"));
}

TEST_F(TowerFlags, WoodFlagsGoRoundAndTheirGemWaitsForTheFourthPiece) {
    start_playing();
    run("Goto_8th_BG");
    // Each press shows the next flag: 1, 2, 3, 4, 1.
    object("Red_Flag_Wood_4").set_active(true);
    // With flag 4 the only red one shown, the next press has to wrap round to flag 1.
    for (int k = 1; k <= 3; ++k) object("Red_Flag_Wood_" + std::to_string(k)).set_active(false);
    run("Red_Flag__Wood");
    EXPECT_EQ(shown_flag("Red_Flag_Wood_"), 1);
    EXPECT_TRUE(logged("ullava"));
    for (auto [press, flag] : {std::pair{"Yellow_Flag__Wood", "Yellow_Flag_Wood_3"},
                               std::pair{"Green_Flag__Wood", "Green_Flag_Wood_4"},
                               std::pair{"Blue_Flag__Wood", "Blue_Flag_Wood_1"},
                               std::pair{"Red_Flag__Wood", "Red_Flag_Wood_2"}})
        for (int i = 0; i < 4 && !shown(flag); ++i) run(press);
    for (const char* p : {"Pickup_Wood_1", "Pickup_Wood_2", "Pickup_Wood_3", "Pickup_Wood_4"})
        take(p);
    // The flags already stand right, so the three placed pieces show that the gem still waits for
    // the wood. All the pieces are dragged from one shared icon.
    for (int j = 1; j <= 3; ++j) drag_to("Wood_Icon", "Wood_PH_" + std::to_string(j));
    frames(2);
    EXPECT_FALSE(shown("Red_Gem_2"));
    drag_to("Wood_Icon", "Wood_PH_4");
    frames(2);
    EXPECT_TRUE(shown("Red_Gem_2"));
    EXPECT_TRUE(shown("Red_Gem_But_8th_BG"));
    EXPECT_EQ(level().Wood_Count, 0);
}

TEST_F(TowerFlags, AColourWithNoFlagShownCannotBeAdvanced) {
    start_playing();
    // The next flag is worked out from the one now shown. With none shown there is nothing to go
    // on from, so the press must leave all four off. The test does not enter room 8 and therefore
    // asks for each flag's own state.
    for (int k = 1; k <= 4; ++k) object("Green_Flag_Wood_" + std::to_string(k)).set_active(false);
    run("Green_Flag__Wood");
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(object("Green_Flag_Wood_" + std::to_string(k)).active_self());
}

}  // namespace
}  // namespace ge::testing
