// Taking the tower's items: ordinary items, counted items and the progress some pickups make.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerPickups = TowerLevel;

// The bar is refilled in every physics step, so the icon shows without waiting for its delayed
// fill.
TEST_F(TowerPickups, WoodIsCountedOnOneIconThatShowsAtTheNextPhysicsStep) {
    start_playing();
    forget_sounds();
    run("Pickup_Wood_1");
    EXPECT_EQ(level().Wood_Count, 1);
    EXPECT_TRUE(level().holds("Wood_Icon"));
    EXPECT_TRUE(logged("1"));
    EXPECT_EQ(slot_sprite(1), "");
    frames(2);
    EXPECT_EQ(slot_sprite(1), "Wood_Icon");
    for (const char* p : {"Pickup_Wood_2", "Pickup_Wood_3", "Pickup_Wood_4"}) take(p);
    EXPECT_EQ(level().Wood_Count, 4);
    EXPECT_EQ(
        std::count(level().Slots.begin(), level().Slots.end(), object("Wood_Icon").get<UiImage>()),
        1);
    EXPECT_FALSE(sound_played("pickup"));  // wood is taken without a sound
}

// The chest's diamond closes the chest for good, whatever its tag says.
TEST_F(TowerPickups, TheChestsDiamondLocksTheChestEvenWhenItsTagIsWrong) {
    start_playing();
    object("Diamond_OBJ_1").tag = "Not_A_Diamond";
    object("Diamond_OBJ_1").set_active(true);
    run("Pickup_Diamond_From_Chest");
    frames(10);
    EXPECT_TRUE(level().Diamond_1_Picked);
    EXPECT_FALSE(interactable("Chest_Check_Button"));
    EXPECT_FALSE(object("Diamond_OBJ_1").active_self());
    EXPECT_EQ(level().Diamond_Count, 0);
    EXPECT_FALSE(level().holds("Diamond_Icon"));
    run("Goto_4th_BG");
    run("Chest_View");
    EXPECT_FALSE(shown("Chest_Zoom"));
}

TEST_F(TowerPickups, TakingTheTorchTakesItsSymbolAndItsFireOutOfThePanelRules) {
    start_playing();
    run("Goto_3rd_BG");
    take("Pickup_FireTorch", "Torch_Icon");
    EXPECT_FALSE(level().Torch_4);
    EXPECT_FALSE(shown("Sample_Symbol"));
    run("Pause_Window_Call_");
    run("Play_Window_Call_");
    EXPECT_FALSE(shown("Sample_Symbol"));
    EXPECT_FALSE(shown("fire_3RD_bg_1"));
    EXPECT_TRUE(shown("fire_3RD_bg_2"));
}

TEST_F(TowerPickups, ARedGemTakesItsButtonWithItSilently) {
    start_playing();
    object("Red_Gem_3").set_active(true);
    forget_sounds();
    run("Pickup_Red_Gem_3");
    frames(10);
    EXPECT_FALSE(object("Red_Gem_3").active_self());
    EXPECT_FALSE(object("Red_Gem_But_9th_BG").active_self());
    EXPECT_EQ(level().Red_Gem_Count, 1);
    EXPECT_FALSE(sound_played("pickup"));
}

// The main gem goes into the bar only once its pickup succeeds.
TEST_F(TowerPickups, AnEarlyTapOnTheMainGemPrintsItsLineAndLeavesTheBarAsItWas) {
    start_playing();
    take("Pickup_Key", "Key_Icon");
    run("Goto_11th_BG");
    tap("Chakra_Main_Gem");
    frames(2);
    EXPECT_TRUE(logged("yellow aagala da..."));
    EXPECT_TRUE(shown("Chakra_Main_Gem"));
    EXPECT_FALSE(level().holds("Main_Gem_Icon"));
    EXPECT_EQ(slot_sprite(2), "");

    level().Chakra_Gem_1_Placed = level().Chakra_Gem_2_Placed = level().Chakra_Gem_3_Placed = true;
    frames(1);
    EXPECT_TRUE(shown("Main_Gem_Button"));
    tap("Main_Gem_Button");
    frames(2);
    EXPECT_FALSE(object("Chakra_Main_Gem").active_self());
    EXPECT_EQ(slot_sprite(2), "Main_Gem_Icon");
    EXPECT_FALSE(object("chakra_Particle").get<ParticleSystem>()->playing);
}

}  // namespace
}  // namespace ge::testing
