// The escape clock starts when the player closes the instructions and stands still while they or
// a help panel are shown again, in every level.

#include "levels/framework/level_controller.h"
#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

struct LevelCase {
    const char* scene;
    const char* controller;  // the object carrying the level controller
    const char* instructions;
    const char* shown_again;  // a button that shows them again, or none
};

const LevelCase kLevels[] = {
    {"castle_first", "Castle_Canvas", "InstructiON", nullptr},
    {"castle_second", "Tower_Canvas", "InstructiON", "Instruction_But"},
    {"park", "Park_Canvas", "Instruction", nullptr},
    {"house", "inventorylist", "Instruction_Panel", nullptr},
};

TEST(ClockStart, EveryLevelTimesFromTheClosedInstructionsAndNotWhileTheyAreShownAgain) {
    for (const LevelCase& c : kLevels) {
        TestGame game;
        game.engine.set_time_scale(1.0f);
        game.load(c.scene);
        auto* level = game.object(c.controller).get<LevelController>();
        ASSERT_NE(level, nullptr) << c.scene;
        auto clock = [&] { return level->Time_Text->text; };
        ASSERT_TRUE(game.object(c.instructions).active_in_hierarchy()) << c.scene;
        game.seconds(7);
        EXPECT_EQ(clock(), "0m : 0s") << c.scene << ": behind the first instructions";
        game.tap("Instruction_Close_Button");
        ASSERT_FALSE(game.object(c.instructions).active_in_hierarchy()) << c.scene;
        game.seconds(10);
        EXPECT_EQ(clock(), "0m : 10s") << c.scene;
        if (c.shown_again)
            game.tap(c.shown_again);
        else
            game.object(c.instructions).set_active(true);
        ASSERT_TRUE(game.object(c.instructions).active_in_hierarchy()) << c.scene;
        game.seconds(20);
        EXPECT_EQ(clock(), "0m : 10s") << c.scene << ": behind the instructions shown again";
        game.tap("Instruction_Close_Button");
        game.seconds(5);
        EXPECT_EQ(clock(), "0m : 15s") << c.scene;
    }
}

// A help panel listed with the clock holds it as the instructions do; the finish counts only
// the time the clock ran.
TEST(ClockStart, AListedHelpPanelHoldsTheClockAndTheFinishCountsOnlyTheTimeItRan) {
    TestGame game;
    game.engine.set_time_scale(1.0f);
    game.load("fixture");
    auto& level = game.component<Fixture_Level>("Level_Controller");
    level.rules.clock_stands_behind = {"Painting_Close_Up"};
    level.wire(level.rules.clock_stands_behind.front());
    game.seconds(3);
    game.tap("Close_Instruction_Button");
    game.seconds(4);
    game.object("Zoom_Window_Image").set_active(true);
    game.object("Painting_Close_Up").set_active(true);
    game.seconds(30);
    EXPECT_EQ(level.Time_Text->text, "0m : 4s");
    game.object("Painting_Close_Up").set_active(false);
    game.seconds(2);
    level.finish();
    EXPECT_EQ(level.Time_Text->text, "0m : 6s");
    EXPECT_EQ(game.component<TextLabel>("Your_Best_Time").text, "Your Best Time is  0m : 6s");
}

}  // namespace
}  // namespace ge::testing
