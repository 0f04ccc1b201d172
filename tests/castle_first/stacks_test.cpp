// Swords and buttons held as stacks: where they can be placed and where their counts show.

#include "tests/castle_first/castle_level.h"

namespace ge::testing {
namespace {

using Stacks = CastleLevel;

// Any sword goes to whichever free place it is dropped on; the colour belongs to the place.
TEST_F(Stacks, ASwordTakesTheColourOfTheFreePlaceItIsDroppedOn) {
    struct Case {
        const char* place;
        const char* sword;
        // A pointer to member lets each row name the flag its place must set; it is read below as
        // main().*c.placed.
        bool Main_Script::*placed;
    };
    const Case cases[] = {
        {"Sword_PlaceHolder_1", "Blue_Sword", &Main_Script::Blue_Sword_Placed},
        {"Sword_PlaceHolder_2", "Red_Sword", &Main_Script::Red_Sword_Placed},
        {"Sword_PlaceHolder_3", "Yellow_Sword", &Main_Script::Yellow_Sword_Placed},
        {"Sword_PlaceHolder_4", "Pink_Sword", &Main_Script::Pink_Sword_Placed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        // Each row needs a level of its own: the count of 1 expected below holds only when no
        // sword from an earlier row is still counted or placed.
        SetUp();
        // Two swords are taken so that one stays behind after the drop: 2 - 1 = 1, and slot 1 goes
        // on showing the icon.
        take({"Sword_3_Pickup", "Sword_1_Pickup"});
        run("Goto_Upstair_BG");
        // The offset {30, -40} is 50 away from the centre of the place, so the drop need not be
        // exact to land.
        drag_slot_to(1, c.place, {30, -40});
        frames(1);
        EXPECT_TRUE(main().*c.placed);
        EXPECT_TRUE(shown(c.sword));
        EXPECT_EQ(main().Sword_Count, 1);
        EXPECT_EQ(slot_sprite(1), "Sword_Icon");
        // The dragged slot must return to its resting spot even after a drop that landed, because
        // the remaining sword is still dragged from there.
        EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());
    }
}

TEST_F(Stacks, ASwordDroppedOnATakenPlaceSpringsBackUncounted) {
    take({"Sword_1_Pickup", "Sword_2_Pickup"});
    run("Goto_Upstair_BG");
    drag_slot_to(1, "Sword_PlaceHolder_2");
    // The first drag fills place 2, so this one carries the second sword of the stack to a place
    // already taken.
    drag_slot_to(1, "Sword_PlaceHolder_2");
    frames(1);
    // Two taken and one placed leaves 1; a refused drop that was counted all the same would leave
    // 0.
    EXPECT_EQ(main().Sword_Count, 1);
    EXPECT_FALSE(main().Blue_Sword_Placed);
    EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());
}

// The last sword leaves the bar at once: the next item closes up, the old slot empties a frame
// later.
TEST_F(Stacks, TheLastSwordPlacedFromSlotThreeClosesUpTheBar) {
    // The order of taking sets the slots: ladder 1, key 2, swords 3, barrel 4. The barrel is there
    // to be the item that closes up.
    take_item("Ladder_Pick_Up", "Ladder_Icon");
    take_item("Key_Pick_Up", "Key_Icon");
    take({"Sword_1_Pickup"});
    take_item("Barrel_Pick_Up", "Barrel_Icon");
    ASSERT_EQ(slot_sprite(3), "Sword_Icon");
    run("Goto_Upstair_BG");
    drag_slot_to(3, "Sword_PlaceHolder_4");
    // No frame may run between the drop and these two checks. For that moment the barrel shows in
    // both slots, its new one and its old one.
    EXPECT_EQ(slot_sprite(3), "Barrel_Icon");
    EXPECT_EQ(slot_sprite(4), "Barrel_Icon");
    frames(1);
    EXPECT_EQ(slot_sprite(4), "");
    EXPECT_FALSE(main().holds("Sword_Icon"));
}

// The first button's socket takes a drop within 50; the second socket within 100.
TEST_F(Stacks, ButtonSocketsHaveTheirOwnRadius) {
    struct Case {
        const char* socket;
        float distance;
        // Whether button 1 is already in its socket when the drop under test is made.
        bool first_placed_before;
        bool placed;
    };
    // The rows at 99.5 and 100 bracket the second socket's limit: a drop at exactly 100 is
    // refused. The last row drops dead on the second socket with the first still empty, and that
    // is refused too, so the sockets fill in order.
    const Case cases[] = {
        {"Button_1_PlaceHolder", 49.5f, false, true},
        {"Button_1_PlaceHolder", 80.0f, false, true},  // beyond the radius, on the drawn socket
        {"Button_1_PlaceHolder", 90.0f, false, false},
        {"Button_2_PlaceHolder", 99.5f, true, true},
        {"Button_2_PlaceHolder", 100.0f, true, false},
        {"Button_2_PlaceHolder", 0.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.socket) + " at " + std::to_string(c.distance));
        SetUp();
        take({"Button_1_Pickup", "Button_2_Pickup"});
        run("Goto_3rd_BG");
        if (c.first_placed_before) {
            drag_slot_to(1, "Button_1_PlaceHolder");
            ASSERT_TRUE(main().Button_1_Placed);
        }
        // Read after the optional first placement, so the comparison covers only the drop under
        // test. With button 1 placed the count is 1 here, and a second button that lands makes it
        // 0.
        const int count = main().Button_Count_Int;
        drag_slot_to(1, c.socket, {0, c.distance});
        frames(1);
        EXPECT_EQ(main().Button_Count_Int, c.placed ? count - 1 : count);
        // The sockets and the dials are numbered one apart: the first socket brings out Symbol_B2
        // and the second brings out Symbol_B3.
        const bool second = std::string(c.socket) == "Button_2_PlaceHolder";
        EXPECT_EQ(second ? main().Button_2_Placed : main().Button_1_Placed, c.placed);
        EXPECT_EQ(shown(second ? "Symbol_B3" : "Symbol_B2"), c.placed);
    }
}

TEST_F(Stacks, BothButtonsPlacedTakeTheButtonLabelsAway) {
    take({"Button_1_Pickup", "Button_2_Pickup"});
    EXPECT_EQ(text("Slot_1_Button_Count"), "2");
    run("Goto_3rd_BG");
    drag_slot_to(1, "Button_1_PlaceHolder");
    // Dragged from slot 1 again, since the stack stays in its slot until its last button is gone.
    drag_slot_to(1, "Button_2_PlaceHolder");
    frames(2);
    EXPECT_FALSE(main().holds("Button_Icon"));
    // The labels must be hidden here, not just blank, which is why this asks shown() and not
    // text().
    EXPECT_FALSE(shown("Slot_1_Button_Count"));
    EXPECT_FALSE(shown("Slot_2_Button_Count"));
}

// The count shows over the first of slots 1 to 6 holding the stack, and nowhere past slot 6.
TEST_F(Stacks, CountLabelsSitOverTheSlotHoldingTheStack) {
    struct Item {
        const char* handler;
        const char* icon;
    };
    // The gem and the disc first: taking them takes other items out of the bar.
    const Item fillers[] = {
        {"Gem_Pick_Up", "Gem_Icon"},       {"Star_Bg_Pick_Up", "Star_Bg_Icon"},
        {"Ladder_Pick_Up", "Ladder_Icon"}, {"Barrel_Pick_Up", "Barrel_Icon"},
        {"Key_Pick_Up", "Key_Icon"},       {"Telescope_PickUp", "Telescope_Icon"}};
    // With a number of items before them the swords land in the next slot, so 0 puts them in slot
    // 1 and 5 in slot 6. With 6 they are in slot 7, no n matches, and all six labels must be
    // blank.
    for (int before = 0; before <= 6; ++before) {
        SCOPED_TRACE("items before the swords: " + std::to_string(before));
        SetUp();
        for (int i = 0; i < before; ++i) take_item(fillers[i].handler, fillers[i].icon);
        take({"Sword_1_Pickup", "Sword_2_Pickup", "Sword_3_Pickup"});
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(text("Sl__" + std::to_string(n) + "_Count"), n == before + 1 ? "3" : "")
                << "over slot " << n;
    }
}

TEST_F(Stacks, ButtonCountShowsOnlyOverTheFirstTwoSlots) {
    struct Case {
        int items_before;
        const char* label_1;
        const char* label_2;
    };
    // Only slots 1 and 2 have a button label, so with two items in front the stack sits in slot 3
    // and both labels stay empty.
    const Case cases[] = {{0, "1", ""}, {1, "", "1"}, {2, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items_before);
        SetUp();
        if (c.items_before > 0) take_item("Ladder_Pick_Up", "Ladder_Icon");
        if (c.items_before > 1) take_item("Key_Pick_Up", "Key_Icon");
        take({"Button_1_Pickup"});
        EXPECT_EQ(text("Slot_1_Button_Count"), c.label_1);
        EXPECT_EQ(text("Slot_2_Button_Count"), c.label_2);
    }
}

// A barrel hung from slot 1 empties the label over slot 2; the swords' count moves to slot 1.
TEST_F(Stacks, BarrelFromSlotOneClearsTheSecondSwordLabel) {
    take_item("Barrel_Pick_Up", "Barrel_Icon");
    take({"Sword_1_Pickup", "Sword_2_Pickup"});
    // The barrel holds slot 1 and the swords slot 2, so hanging the barrel moves the stack down by
    // one.
    ASSERT_EQ(text("Sl__2_Count"), "2");
    run("Goto_3rd_BG");
    drag_slot_to(1, "ph_1");
    EXPECT_TRUE(logged("Barrel_placed"));
    // Checked before the next frame: the old label is already blank and slot 1 already shows the
    // sword, while the count over slot 1 is looked for only after a frame has run.
    EXPECT_EQ(text("Sl__2_Count"), "");
    EXPECT_EQ(slot_sprite(1), "Sword_Icon");
    frames(1);
    EXPECT_EQ(text("Sl__1_Count"), "2");
}

TEST_F(Stacks, AStackObjectWithoutItsTagIsTakenButNotCounted) {
    // The tag has to be changed before the pickup runs. The sword still disappears and is
    // announced, but neither the count nor the bar takes it in.
    object("Sword_2_Obj").tag = "Untagged";
    take({"Sword_2_Pickup"});
    EXPECT_FALSE(shown("Sword_2_Obj"));
    EXPECT_EQ(main().Sword_Count, 0);
    EXPECT_FALSE(main().holds("Sword_Icon"));
    EXPECT_EQ(text("Intract_Text"), "Sword Picked Up");
}

// Each stack's count shows over the first slot showing its icon and nowhere else, whatever
// moved through the bar before.
TEST_F(Stacks, ACountLabelIsBlankOverEverySlotThatNoLongerShowsItsStack) {
    // The table of stacks is built anew on each call, so it compares the labels with the counts of
    // that moment and not with those at the start of the test.
    auto expect_labels_follow_the_stacks = [&](const std::string& after) {
        struct Stack {
            const char* icon;
            std::vector<std::string> labels;
            int count;
        };
        const Stack stacks[] = {
            {"Sword_Icon",
             {"Sl__1_Count", "Sl__2_Count", "Sl__3_Count", "Sl__4_Count", "Sl__5_Count",
              "Sl__6_Count"},
             main().Sword_Count},
            {"Button_Icon",
             {"Slot_1_Button_Count", "Slot_2_Button_Count"},
             main().Button_Count_Int},
        };
        for (const Stack& st : stacks) {
            // Slots count from 1 and labels from 0, hence the + 1 below. For a stack no longer in
            // the bar the result must match none of its labels, so that all of them are expected
            // blank.
            const int first = slot_of(st.icon);
            for (std::size_t i = 0; i < st.labels.size(); ++i) {
                const bool here = first == static_cast<int>(i) + 1;
                EXPECT_EQ(text(st.labels[i]), here ? std::to_string(st.count) : "")
                    << st.labels[i] << " after " << after;
            }
        }
    };
    take({"Button_1_Pickup"});
    take({"Sword_1_Pickup", "Sword_2_Pickup"});
    take_item("Barrel_Pick_Up", "Barrel_Icon");
    expect_labels_follow_the_stacks("taking a button, two swords and the barrel");
    run("Goto_3rd_BG");
    drag_slot_to(1, "Button_1_PlaceHolder");  // the only button leaves from slot 1
    frames(1);
    expect_labels_follow_the_stacks("placing the button");
    // The slot is looked up because the barrel has moved: it was taken into slot 3 and closed up
    // to slot 2 when the button left.
    drag_slot_to(slot_of("Barrel_Icon"), "ph_1");
    frames(1);
    expect_labels_follow_the_stacks("hanging the barrel");
    EXPECT_EQ(slot_sprite(1), "Sword_Icon");
}

}  // namespace
}  // namespace ge::testing
