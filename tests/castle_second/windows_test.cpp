// The two window grids over the basins and the flower stones they guard.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerWindows = TowerLevel;

// Opaque black is the pressed state and Color::clear() the unpressed one; the tests compare the
// tint with these exact values.
const Color kBlack{0, 0, 0, 1};

TEST_F(TowerWindows, EveryButtonStartsClearAndTogglesBlackAndBack) {
    start_playing();
    for (const char* side : {"Left", "Right"})
        for (int n = 1; n <= 9; ++n)
            EXPECT_EQ(tint(std::string(side) + "_Window_B" + std::to_string(n)), Color::clear());
    run("Goto_7th_BG");
    tap("Left_Window_B5");
    EXPECT_EQ(tint("Left_Window_B5"), kBlack);
    tap("Left_Window_B5");
    EXPECT_EQ(tint("Left_Window_B5"), Color::clear());
    object("Right_Window_B1").get<UiImage>()->color = {0.5f, 0, 0, 1};  // neither: stays
    // The handler is run by name, without a tap, on a tint that is neither of the two states, and
    // must leave it alone.
    run("Right_Wind_B1");
    EXPECT_EQ(tint("Right_Window_B1"), (Color{0.5f, 0, 0, 1}));
}

// The pattern set before the water: the stone comes once the flower floats, unpressed.
TEST_F(TowerWindows, APatternSetEarlyRevealsTheStoneWhenTheFlowerFloats) {
    start_playing();
    run("Goto_7th_BG");
    // Buttons 2 and 5 are the right side's pattern. Set on their own they reveal nothing, since
    // the flower is not floating yet.
    for (int n : {2, 5}) tap("Right_Window_B" + std::to_string(n));
    seconds(1);
    EXPECT_FALSE(shown("Right_Flower_Stone"));
    float_flowers();
    frames(1);
    EXPECT_TRUE(shown("Right_Flower_Stone"));
    EXPECT_TRUE(level().Right_Stone_Reveal);
    EXPECT_FALSE(shown("Right_Flower"));
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(interactable("Right_Window_B" + std::to_string(n))) << n;
    // Both flowers float by now, but the left pattern is not set, so that side stays unlocked and
    // its stone hidden.
    EXPECT_TRUE(interactable("Left_Window_B1"));
    EXPECT_FALSE(shown("Left_Flower_Stone"));
}

TEST_F(TowerWindows, OneBlackButtonTooManyRevealsNothingUntilItIsClearedAgain) {
    start_playing();
    float_flowers();
    // The left pattern is 3, 4, 6 and 7. Button 1 is the extra one, and tapping it again clears it
    // and completes the pattern.
    for (int n : {1, 3, 4, 6, 7}) tap("Left_Window_B" + std::to_string(n));
    seconds(1);
    EXPECT_FALSE(shown("Left_Flower_Stone"));
    tap("Left_Window_B1");
    frames(1);
    EXPECT_TRUE(shown("Left_Flower_Stone"));
    tap("Left_Window_B3");  // locked now
    EXPECT_EQ(tint("Left_Window_B3"), kBlack);
}

}  // namespace
}  // namespace ge::testing
