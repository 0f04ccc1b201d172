// The chest lock, the underground, the timed endings, the chakra gems and the final door.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerChest = TowerLevel;
using TowerFinish = TowerLevel;

TEST_F(TowerChest, OpensOnlyWithTheThreeSymbolsAndTheThreeFires) {
    start_playing();
    // Lighting takes the torch first if the bar doesn't hold it, and it ends in the first
    // background, so the fourth has to be entered again before the chest can be viewed.
    light_fires({1, 2});
    run("Goto_4th_BG");
    run("Chest_View");
    EXPECT_TRUE(shown("Chest_Zoom"));
    // The symbols are already right here with fire 3 unlit, so the refusal below can only come
    // from the fires.
    set_chest_symbols("sym_b5", "sym_b4", "sym_b3");
    forget_sounds();
    run("Chest_Check");
    EXPECT_TRUE(sound_played("wrong"));
    EXPECT_FALSE(shown("Diamond_OBJ_1"));
    run("Zoom_Window_Exit");
    light_fires({3});
    run("Goto_4th_BG");
    run("Chest_View");
    // Now all three fires burn and only the middle symbol is off, which tests the other half of
    // the condition.
    set_chest_symbols("sym_b5", "sym_b3", "sym_b3");
    run("Chest_Check");
    EXPECT_FALSE(shown("Diamond_OBJ_1"));
    set_chest_symbols("sym_b5", "sym_b4", "sym_b3");
    run("Chest_Check");
    EXPECT_TRUE(logged("click da niyazu"));
    EXPECT_TRUE(shown("Diamond_OBJ_1"));
    EXPECT_FALSE(shown("Chest_Symbol_Button_2"));
    seconds(1.2);
    tap("Diamond_OBJ_1");
    EXPECT_EQ(level().Diamond_Count, 1);
}

// The operation repeats on every call, but the wheel's own button stops once the way is open.
TEST_F(TowerChest, TheWheelOnTheWallOpensTheWayDownAndThenStopsTurning) {
    start_playing();
    take("Pickup_Wheel_Obj", "Wheel_Icon");
    run("Goto_5th_BG");
    EXPECT_FALSE(shown("Wheel_On_Wall"));
    drag_to("Wheel_Icon", "Wheel_Ph");
    tap("Wheel_On_Wall");
    EXPECT_TRUE(shown("UG_Open"));
    EXPECT_FALSE(shown("UG_Close"));
    EXPECT_TRUE(shown("Room_5_Next_Button"));
    // The spin has to run past 2.0 seconds first: a tap that restarted it would drop the state
    // time to nearly zero and fail the check below.
    seconds(2.5);
    const Animator& spin = *object("Wheel_Spin_Anim").get<Animator>();
    tap("Wheel_On_Wall");
    EXPECT_GT(spin.state_time(), 2.0);  // the tap turns it no more
    run("UG_Open_");
    EXPECT_LT(spin.state_time(), 0.1);
}

TEST_F(TowerChest, TheEagleLeavesTheMapSixSecondsAfterTheSeed) {
    start_playing();
    take("Pickup_Seed", "Seed_Icon");
    run("Goto_4th_BG");
    drag_to("Seed_Icon", "Seed_Ph");
    EXPECT_TRUE(shown("Eagle_Anim"));
    // The two waits bracket the delay: nothing at 5.8 seconds, done by 6.1.
    seconds(5.8);
    EXPECT_FALSE(shown("Paper_Scrol"));
    seconds(0.3);
    EXPECT_FALSE(shown("Eagle_Anim"));
    EXPECT_TRUE(shown("Paper_Scrol"));
    // Leaving the map and coming back checks that entering the background again doesn't undo the
    // sprite.
    run("Goto_3rd_BG");
    run("Goto_4th_BG");
    EXPECT_EQ(sprite_name(object("Eagele").get<SceneSprite>()->sprite), "Tower_Dish_Husks");
}

TEST_F(TowerChest, TheLeftFlowerFloatsFourSecondsAfterItsPot) {
    start_playing();
    take("Pickup_Pot", "Pot_Icon");
    run("Goto_7th_BG");
    drag_to("Pot_Icon", "Pot_Left_Ph");
    seconds(3.9);
    EXPECT_FALSE(level().left_Flower_mela_Vanthachu);
    seconds(0.2);
    EXPECT_TRUE(level().left_Flower_mela_Vanthachu);
    EXPECT_FALSE(shown("Water_left_"));
    EXPECT_FALSE(shown("Left_Pot"));
    EXPECT_EQ(object("Flower_Left_Float").get<Animator>()->current_state(), "Flower-Left-FLOAT");
}

TEST_F(TowerFinish, TheThirdChakraGemTurnsTheMainGemYellow) {
    start_playing();
    for (int j = 1; j <= 3; ++j) {
        // Each gem is switched on by hand, so the test needn't play through whatever reveals it.
        object("Red_Gem_" + std::to_string(j)).set_active(true);
        take("Pickup_Red_Gem_" + std::to_string(j));
    }
    run("Goto_11th_BG");
    // The places are filled in the order 3, 1, 2, so the result must hang on all three being
    // filled, not on their sequence.
    drag_to("Red_gem_Icon", "Chakra_Ph_3");
    drag_to("Red_gem_Icon", "Chakra_Ph_1");
    frames(2);
    EXPECT_FALSE(shown("Main_Gem_Button"));
    drag_to("Red_gem_Icon", "Chakra_Ph_2");
    // The level notices the placed gems in its frame update, so frames must pass before the button
    // shows.
    frames(2);
    EXPECT_TRUE(shown("Main_Gem_Button"));
    EXPECT_EQ(object("Chakra_Main_Gem").get<RenderedMaterial>()->color,
              (Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}));
    EXPECT_FALSE(level().holds("Red_Gem_Icon"));
    EXPECT_TRUE(shown("Chakra_Particle_Group"));
    seconds(6.2);
    // A null result means the group has left the scene altogether, not merely been hidden.
    EXPECT_EQ(engine().scene()->find("Chakra_Particle_Group"), nullptr);
}

// The finish leaves the time scale alone: the credits come eight seconds later.
TEST_F(TowerFinish, TheFinishShowsTheBestTimeLocksTheBackButtonAndTheCreditsFollow) {
    start_playing();
    seconds(1.5);
    run("Goto_12th_BG");
    run("Great_Escape_Function");
    EXPECT_TRUE(shown("Great_Escape"));
    EXPECT_TRUE(shown("Final_Door_Open"));
    // The expected text is built from the clock's own label, so no time is fixed here; both spaces
    // before it count.
    EXPECT_EQ(text("Final_time_text"), "Your Best Time is  " + text("Time_Text"));
    EXPECT_FALSE(interactable("BACK_bUTTOM_12_BG"));
    EXPECT_EQ(engine().time_scale(), 1.0f);
    seconds(7.9);
    EXPECT_FALSE(shown("Credits_Window"));
    seconds(0.2);
    EXPECT_TRUE(shown("Credits_Window"));
    // The credits stand beside the banner and the time, which stay readable and uncovered, and
    // the banner's own way on still takes a tap.
    const Rect c = object("Credits_Panel").rect();
    for (const char* result : {"Great_Escape_Banner", "Final_Time_Panel"}) {
        const Rect r = object(result).rect();
        // Two rectangles are apart if one ends before the other begins on either axis. Touching
        // edges pass: a panel from x 0 to 100 clears one starting at 100.
        EXPECT_TRUE(c.x + c.w <= r.x || r.x + r.w <= c.x || c.y + c.h <= r.y || r.y + r.h <= c.y)
            << result;
    }
    // Only the panel's rectangle was compared above, so the window around it must be fully
    // transparent to leave the results uncovered.
    EXPECT_EQ(object("Credits_Window").get<UiImage>()->color.a, 0.0f);
    const SceneObject& way_on = object("Menu_Back_To_Level_Select");
    // The addresses are compared because even an invisible window could lie on top and catch the
    // tap.
    EXPECT_EQ(engine().hit_test(way_on.position()), &way_on);
}

}  // namespace
}  // namespace ge::testing
