// The tower's start, its frame step and its four counted items with their labels.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerStart = TowerLevel;
using TowerStacks = TowerLevel;
using TowerFrameStep = TowerLevel;

// The checks come in two halves. Those before start_playing() read the scene as SetUp() loaded it,
// with the instructions still open and counted as one window; those after it read the state once
// they are closed.
TEST_F(TowerStart, OpensWithTheInstructionsCountedAndTheHeadsUpButtonsLocked) {
    EXPECT_EQ(level().activeWindowCount, 1);
    EXPECT_TRUE(shown("InstructiON"));
    EXPECT_FALSE(interactable("CloseBut"));
    EXPECT_FALSE(interactable("Instruction_But"));
    EXPECT_FALSE(shown("Notification_"));
    EXPECT_TRUE(level().Torch_4);
    EXPECT_FALSE(level().Zoom_Window_Call);
    for (const char* hidden : {"Great_Escape", "Credits_Window", "Diamond_Pillar_1",
                               "Diamond_Pillar_2", "Left_Pot", "Right_Pot", "Left_Flower_Stone",
                               "Right_Flower_Stone", "Red_Gem_1", "Red_Gem_2", "Red_Gem_3"})
        EXPECT_FALSE(object(hidden).active_self()) << hidden;
    // Closing the instructions takes the count from 1 to 0 and must unlock both buttons, so the
    // same two names that were locked above are asked again.
    start_playing();
    EXPECT_EQ(level().activeWindowCount, 0);
    EXPECT_TRUE(logged("active windows = 0"));
    EXPECT_TRUE(interactable("CloseBut"));
    EXPECT_TRUE(interactable("Instruction_But"));
}

TEST_F(TowerStart, TheSeedBowlTakesNoTapUntilTheSackIsSplit) {
    start_playing();
    EXPECT_FALSE(object("Seed_Bowl_Obj").get<UiImage>()->raycast_target);
    take("Pickup_Sword", "Sword_Icon");
    drag_to("Sword_icon", "Barrel_PlaceHolder");
    run("Goto_6th_BG");
    drag_to("Sword_icon", "Sword_Sack_Ph");
    EXPECT_TRUE(object("Seed_Bowl_Obj").get<UiImage>()->raycast_target);
}

// Each counted item shows its count over the first slot showing its icon, and only there.
TEST_F(TowerStacks, EachCountShowsOverTheSlotOfItsIconAndOneIconIsListed) {
    // The number of handlers in pickups is also the expected count, so a case states it once:
    // three wood handlers mean a Wood_Count of 3 and a label reading "3".
    struct Case {
        std::vector<const char*> pickups;
        const char* icon;
        // A pointer to member lets one loop read a different counter per case, through
        // level().*c.count.
        int MainScript_Castle_V2::*count;
        const char* label_in_slot_1;
        const char* label_in_slot_2;
    };
    const Case cases[] = {
        {{"Pickup_Diamond_Full"},
         "Diamond_Icon",
         &MainScript_Castle_V2::Diamond_Count,
         "Sl_1_Diamond_Count",
         "Sl_2_Diamond_Count"},
        {{"Pickup_Wood_1", "Pickup_Wood_2", "Pickup_Wood_3"},
         "Wood_Icon",
         &MainScript_Castle_V2::Wood_Count,
         "Sl_Wood_Count",
         "S2_Wood_Count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // GoogleTest has already called SetUp() once before the body. Calling it again reloads the
        // level for each case; without it the wood case would start with the sword and the diamond
        // still in the bar.
        SetUp();
        start_playing();
        // The sword takes slot 1, which pushes the counted item to slot 2. A label wrongly tied to
        // the first slot would then show up.
        take("Pickup_Sword", "Sword_Icon");
        // With no icon given, take() runs only the pickup handler and ten frames, so the handler
        // itself has to put the icon in the bar.
        for (const char* p : c.pickups) take(p);
        EXPECT_EQ(level().*c.count, static_cast<int>(c.pickups.size()));
        EXPECT_EQ(slot_sprite(2), c.icon);
        // An empty slot 3 shows that three wood pickups share one icon instead of filling slots 2
        // to 4.
        EXPECT_EQ(slot_sprite(3), "");
        EXPECT_EQ(text(c.label_in_slot_2), std::to_string(c.pickups.size()));
        EXPECT_EQ(text(c.label_in_slot_1), "");
    }
}

// Six single items fill slots 1 to 6, so the wood lands in slot 7, past the last wood label
// checked here. The count must not spill over onto a label of another slot.
TEST_F(TowerStacks, AnIconInSlotSevenHasNoCountShown) {
    start_playing();
    for (auto [handler, icon] :
         {std::pair{"Pickup_Sword", "Sword_Icon"}, std::pair{"Pickup_Key", "Key_Icon"},
          std::pair{"Pickup_FireTorch", "Torch_Icon"}, std::pair{"Pickup_Pot", "Pot_Icon"},
          std::pair{"Pickup_Garlic", "Garlic_Icon"}, std::pair{"Pickup_Lemon", "Lemon_Icon"}})
        take(handler, icon);
    take("Pickup_Wood_1");
    take("Pickup_Wood_2");
    EXPECT_EQ(slot_sprite(7), "Wood_Icon");
    for (const char* label : {"Sl_Wood_Count", "S2_Wood_Count", "S3_Wood_Count", "S4_Wood_Count",
                              "S5_Wood_Count", "S6_Wood_Count"})
        EXPECT_EQ(text(label), "") << label;
}

// Both flower stones set: the potion and the second key come once, and the flags go back.
TEST_F(TowerFrameStep, BothStonesSetBringThePotionAndTheKeyOnce) {
    start_playing();
    // Both stones start hidden, as the opening test checks, and are revealed in play by the window
    // patterns. Switching them on by hand skips that puzzle.
    object("Left_Flower_Stone").set_active(true);
    object("Right_Flower_Stone").set_active(true);
    take("Pickup_Flower_Stone_Left");
    take("Pickup_Flower_Stone_Right");
    EXPECT_EQ(text("Sl_1_Flower_Stone_Count"), "2");
    run("Goto_5th_BG");
    // One stone alone must bring nothing, so the potion is checked between the two drops.
    drag_to("Flower_Stone_Icon", "Right_Flower_Stone_Ph");
    frames(1);
    EXPECT_FALSE(shown("Potion_OBJ"));
    drag_to("Flower_Stone_Icon", "Left_Flower_Stone_Ph");
    frames(1);
    EXPECT_TRUE(shown("Potion_OBJ"));
    EXPECT_TRUE(shown("Key_2_Obj"));
    // The placed flags are back to false after the payout, so a later frame does not find both set
    // and pay out again. The log line is counted, not just looked for, because a repeat would give
    // 2.
    EXPECT_FALSE(level().Left_Flower_Stone_Placed);
    EXPECT_FALSE(level().Right_Flower_Stone_Placed);
    EXPECT_EQ(std::count(engine().log().lines().begin(), engine().log().lines().end(),
                         "Magic portion enga da"),
              1);
    EXPECT_EQ(slot_sprite(1), "");
}

TEST_F(TowerFrameStep, AfterTheFinishTheClockStandsAndTheBarIsStillRefilled) {
    start_playing();
    take("Pickup_Key", "Key_Icon");
    seconds(2);
    run("Great_Escape_Function");
    frames(1);
    // The text is read after the finish and one frame, then compared again three seconds later; a
    // clock still running would have moved on by then.
    const std::string frozen = text("Time_Text");
    EXPECT_EQ(text("Final_time_text"), "Your Best Time is  " + frozen);
    seconds(3);
    EXPECT_EQ(text("Time_Text"), frozen);
    // Only the sprite is cleared, and the test calls no refill itself. The key can come back only
    // through the frames that follow.
    slot(1).sprite = nullptr;  // a fill puts the key back
    frames(2);
    EXPECT_EQ(slot_sprite(1), "Key_Icon");
}

TEST_F(TowerFrameStep, ApplyAllCountsShowsEveryLabelOfASlotHoldingACountedItem) {
    start_playing();
    take("Pickup_Key", "Key_Icon");
    take("Pickup_Wood_1");
    // The labels are switched off first, so one found active afterwards was turned on by
    // Apply_ALL_Counts. Slot 1 holds the key, which is not counted, so its label has to stay off,
    // while slot 2 holds wood and gets all four of its labels.
    for (const char* label : {"Sl_2_Diamond_Count", "Sl_2_Flower_Stone_Count", "S2_Wood_Count",
                              "Sl_2_Red_Gem_Count", "Sl_1_Diamond_Count"})
        object(label).set_active(false);
    run("Apply_ALL_Counts");
    for (const char* label :
         {"Sl_2_Diamond_Count", "Sl_2_Flower_Stone_Count", "S2_Wood_Count", "Sl_2_Red_Gem_Count"})
        EXPECT_TRUE(object(label).active_self()) << label;
    EXPECT_FALSE(object("Sl_1_Diamond_Count").active_self());
    run("Clear_ALL_Counts");
    EXPECT_FALSE(object("Sl_1_Red_Gem_Count").active_self());
    EXPECT_TRUE(object("S2_Wood_Count").active_self());
}

}  // namespace
}  // namespace ge::testing
