// The house level's state, items and placements: start-up, the pickups, dragging and the
// placement rows, the sound handlers.

#include "house_level.h"

namespace ge::testing {
namespace {

using HouseItems = HouseLevel;

// The checks run after SetUp has loaded the scene and closed the instructions, so they describe
// the room as the player first gets to act in it. An empty slot is told by its fully transparent
// picture, not by an inactive object.
TEST_F(HouseItems, StartsWithTheRoomShownTheWindowShutAndLeverTwoUp) {
    EXPECT_FALSE(shown("Zoom_Window_Image"));
    EXPECT_FALSE(shown("Notification_"));
    EXPECT_FALSE(shown("Photo_Frame_Obj"));
    EXPECT_FALSE(level().Zoom_Window_Call);
    EXPECT_EQ(object("Lever_B2").get<UiImage>()->sprite, level().Lever_Up.value);
    EXPECT_EQ(object("Intract_Item").get<UiImage>()->color.a, 0.0f);
    EXPECT_TRUE(sound_played("house_bgm"));
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(slot(n).color.a, 0.0f) << n;
}

TEST_F(HouseItems, EachPickupHidesItsObjectPostsItsNoticeAndSoundAndSwitchesItsLockOff) {
    struct Case {
        const char* handler;
        const char* room_object;
        // The name given to pickup() and asked for by holds(). Its spelling can differ from the
        // sprite's, as with Photo_Frame_Icn and Photo_Frame_Icon, so the two columns must not be
        // swapped.
        const char* icon;
        const char* sprite;
        const char* message;
        // Whether the pickup raises Notification_. Icon and message are set either way, so rows
        // with false still check both on the hidden notice.
        bool panel;
        const char* clip;
        const char* switched_off;  // or null
    };
    const Case cases[] = {
        {"Coin_Picked_Up", "Coin_Obj", "Coin", "coin_icon", "Coin Picked Up", true, "coin",
         nullptr},
        {"Paper_Picked_Up", "Paper_Obj", "paper_Clue_Icon", "paper_Clue_Icon", "Paper Picked Up",
         true, "paper", nullptr},
        {"Hammar_Picked_Up", "Hammar_Obj", "hammer_Icon", "hammer_icon", "Hammar Picked Up", true,
         "pickup", nullptr},
        {"Knife_Picked_Up", "Knife_Obj", "knife", "knife_icon", "Knife Picked Up", true, "pickup",
         "Jadi_Obj"},
        {"Photo_Frame_Picked_Up", "Photo_Frame_Obj", "Photo_Frame_Icn", "Photo_Frame_Icon",
         "Photo Frame Picked Up", false, "pickup", "Wood_Box_Obj"},
        {"Sack_Picked_up", "Sack_Obj", "Sack_Icon", "sack_icon", "Sack Picked Up", false, "sack",
         "Large_Safe_Button"},
        {"Tablet_Picked_Up", "Tablet_Obj", "Tablet_Icon", "Tablet_icon", "Tablet Picked Up", false,
         "pickup", "Drawer_1_Button"},
        {"Lever_Picked_Up", "Lever_Obj", "Lever_Icon", "Lever__Icon", "Lever Picked Up", false,
         "pickup", "Drawer_3_Button"},
        {"Soap_Picked_Up", "Soap_Obj", "Soap_Icn", "Soap_Icon", "Soap Picked Up", false, "pickup",
         "Drawer_2_Button"},
        {"Blade_Picked_Up", "Blade_Obj", "Blade_Icon", "blade_icon", "Blade Picked Up", false,
         "pickup", "Drawer_4_Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        // The notice stays up from one row to the next. Left showing by the knife, it would fail
        // the photo frame's row, which expects no panel.
        object("Notification_").set_active(false);
        // Some of these objects start hidden, Photo_Frame_Obj among them. Without switching them
        // on, the check that the handler hides them would pass whatever it did.
        object(c.room_object).set_active(true);
        // Seven rows share the clip "pickup", so a play left over from an earlier row would
        // satisfy a later one.
        forget_sounds();
        take(c.handler, c.icon);
        EXPECT_FALSE(object(c.room_object).active_self());
        EXPECT_EQ(sprite_name(object("Intract_Item").get<UiImage>()->sprite), c.sprite);
        EXPECT_EQ(object("Intract_Text").get<TextLabel>()->text, c.message);
        EXPECT_EQ(shown("Notification_"), c.panel);
        EXPECT_TRUE(sound_played(c.clip));
        if (c.switched_off) {
            EXPECT_FALSE(interactable(c.switched_off));
        }
        EXPECT_TRUE(level().holds(c.icon));
    }
    // These flags come from the pickups alone: neither item has been inspected in this test. The
    // drawer three test relies on the same thing, opening the lock with a tablet that was taken
    // but not looked at.
    EXPECT_TRUE(level().Tablet_Viewed);
    EXPECT_TRUE(level().Remove_Photo_Frame_Bool);
}

TEST_F(HouseItems, TheNoticeTakesNoTapsFromWhatLiesBelowIt) {
    take("Coin_Picked_Up", "Coin");
    // The notice needs to be up when its parts are probed, which the assertion below confirms;
    // otherwise the hit tests would prove nothing.
    game.seconds(0.2);
    ASSERT_TRUE(shown("Notification_"));
    for (const char* part : {"notif", "Slots___", "Intract_Item", "Intract_Text"}) {
        const SceneObject* hit = game.engine.hit_test(object(part).position());
        // A null hit means that nothing at that point takes taps, which is as good as hitting
        // something in the room. Only a hit inside the notice itself fails.
        EXPECT_TRUE(hit == nullptr || !hit->is_descendant_of(object("Notification_"))) << part;
    }
}

TEST_F(HouseItems, TheHammerOpensTheBoxOnlyWhileItsCloseUpIsOpen) {
    take("Hammar_Picked_Up", "hammer_Icon");
    drag_to("hammer_icon", "ph_1");  // the box's animator is hidden with its close-up
    EXPECT_EQ(slot_sprite(1), "hammer_icon");
    // A refused drop has to leave two traces: the hammer is still in slot 1 and no placement line
    // was logged. Checking the slot alone would miss a placement that ran without using up the
    // item.
    EXPECT_FALSE(logged("Hammar_placed"));

    run("Wodden_Box_Button");
    drag_to("hammer_icon", "ph_1");
    EXPECT_TRUE(logged("Hammar_placed"));
    EXPECT_TRUE(slot(1).sprite == nullptr);
    EXPECT_TRUE(sound_played("nail_pull"));
    // The two waits bracket the moment the frame appears: still off after 2.3 seconds, on after
    // 2.5. photo_frame_in_bar() waits the same 2.5 seconds before taking the frame, so a slower
    // reveal would break that helper too.
    game.seconds(2.3);
    EXPECT_FALSE(object("Photo_Frame_Obj").active_self());
    game.seconds(0.2);
    EXPECT_TRUE(shown("Photo_Frame_Obj"));
}

TEST_F(HouseItems, TheNailPullSourceIsGoneTwoSecondsAfterTheHammer) {
    take("Hammar_Picked_Up", "hammer_Icon");
    run("Wodden_Box_Button");
    drag_to("hammer_icon", "ph_1");
    game.seconds(2.1);
    // The whole component is gone, not just silent. The handler is then run with no source left
    // and has to play nothing.
    EXPECT_EQ(object("nail_pull_sound").get<AudioSource>(), nullptr);
    forget_sounds();
    run("Nail_Pull_Sound");
    EXPECT_FALSE(sound_played("nail_pull"));
}

TEST_F(HouseItems, TheCoinIsTakenJustUnderOneHundredAndTwentyFromTheScrew) {
    // The offset is added to the centre of ph_2 along x only, so it is the distance itself: 119.5
    // places the coin and 120.5 sends it back. Exactly 120 is left untested.
    for (const auto& [distance, placed] : {std::pair{119.5f, true}, std::pair{120.5f, false}}) {
        SCOPED_TRACE(distance);
        // Each pass needs a fresh level, since the first one uses up the coin and unscrews the
        // frame. The log is cleared as well, so that coin_placed from the first pass cannot count
        // in the second.
        SetUp();
        game.engine.log().clear();
        take("Coin_Picked_Up", "Coin");
        photo_frame_in_bar();
        game.tap(slot(slot_of("Photo_Frame_Icon")).object().position());
        ASSERT_TRUE(shown("Photo_Frame_Anim_Controler"));
        drag_to("coin_icon", "ph_2", {distance, 0});
        EXPECT_EQ(logged("coin_placed"), placed);
        EXPECT_EQ(level().Photo_Frame_Viewed, placed);
        // slot_of() gives 0 for an item that is not in the bar, so the coin must be gone after a
        // placement and still there after a miss.
        EXPECT_EQ(slot_of("coin_icon") != 0, !placed);
    }
}

TEST_F(HouseItems, TheSackWeighsOnlyOnAnOpenWeightMachine) {
    object("Sack_Obj").set_active(true);
    take("Sack_Picked_up", "Sack_Icon");
    // An open window is not enough: the drop must be refused when the close-up in it is not the
    // weight machine's.
    run("Drawer_1_View");  // another close-up
    drag_to("sack_icon", "ph_3");
    EXPECT_FALSE(logged("Sack_Placed"));
    EXPECT_EQ(slot_sprite(1), "sack_icon");
    run("Zoom_Window_Exit");

    run("Weight_Machine_View");
    // Closing the window clears Weight_Clue_Active, so this round trip shows that a second visit
    // accepts the sack as a first one would.
    run("Zoom_Window_Exit");
    run("Weight_Machine_View");  // reopened: the view sets its flag again
    drag_to("sack_icon", "ph_3");
    EXPECT_TRUE(logged("Sack_Placed"));
    // The reading is the code that opens drawer one in room_states_test.cpp: 3, 2, 4, 7.
    EXPECT_EQ(text("Weight_Machine"), "3247");
    EXPECT_TRUE(shown("Sack_On_Machine"));
    EXPECT_TRUE(level().Weight_Clue_Viewed);
}

TEST_F(HouseItems, AWindowClosedRightAfterTheCutKeepsTheSoapClueOutOfTheNextCloseUp) {
    take("Knife_Picked_Up", "knife");
    object("Soap_Obj").set_active(true);
    take("Soap_Picked_Up", "Soap_Icn");
    game.tap(slot(slot_of("Soap_Icon")).object().position());
    ASSERT_TRUE(level().Soap_Clue_Active);
    drag_to("knife_icon", "ph_4");
    EXPECT_TRUE(logged("Knife_Placed"));
    // Both flags are set by the drop itself, one frame after release. The clue therefore counts as
    // seen even if the window is closed before the cut has finished playing.
    EXPECT_TRUE(level().Knife_Sliced);
    EXPECT_TRUE(level().Soap_Clue_Viewed);
    run("Zoom_Window_Exit");
    run("Honey_Bee_Clue_View");
    // Long enough for the cut's delayed reveal to have come due. It must not switch the soap clue
    // on inside the honey bee close-up that has since taken the window.
    game.seconds(1.4);
    EXPECT_FALSE(object("Soap_Large_Clue").active_self());
    EXPECT_TRUE(shown("Honey_Bee_Clue"));
    run("Zoom_Window_Exit");
    game.tap(slot(slot_of("Soap_Icon")).object().position());  // the cut soap shows its clue
    EXPECT_TRUE(shown("Soap_Large_Clue"));
}

TEST_F(HouseItems, ALeverGoesBackToItsSlotFromAnySlotWhileTheLeverBoxIsShut) {
    // Fill slots 1 to 6 so the lever lands in slot 7, then in slot 2.
    const char* fillers[][2] = {
        {"Coin_Picked_Up", "Coin"},          {"Paper_Picked_Up", "paper_Clue_Icon"},
        {"Hammar_Picked_Up", "hammer_Icon"}, {"Knife_Picked_Up", "knife"},
        {"Soap_Picked_Up", "Soap_Icn"},      {"Tablet_Picked_Up", "Tablet_Icon"}};
    for (const auto& [handler, icon] : fillers) take(handler, icon);
    take("Lever_Picked_Up", "Lever_Icon");
    ASSERT_EQ(slot_of("Lever__Icon"), 7);
    drag_to("Lever__Icon", "ph_5");
    // Time for the slot to travel home. Parent and position are both checked, because a slot could
    // sit in the right place while still hanging under another object.
    game.seconds(0.3);
    EXPECT_EQ(slot(7).object().parent(), &object("slot_7_parent"));
    EXPECT_EQ(slot(7).object().position(), object("Slot_7_Child").position());
    EXPECT_FALSE(logged("Lever_Placed"));

    run("Lever_View_Button");
    // The same drop from the same slot now succeeds, so the open lever box is the only thing that
    // decides. Placing the lever removes the cover panel and brings up Lever_B2.
    drag_to("Lever__Icon", "ph_5");
    EXPECT_TRUE(logged("Lever_Placed"));
    EXPECT_FALSE(shown("Lever_Panel"));
    EXPECT_TRUE(shown("Lever_B2"));
}

TEST_F(HouseItems, CluesReturnToTheirSlotWhereverTheyAreDroppedAndTheBladeNeverMoves) {
    object("Blade_Obj").set_active(true);
    take("Paper_Picked_Up", "paper_Clue_Icon");
    take("Blade_Picked_Up", "Blade_Icon");
    // The places include drop spots of other items and an ordinary room button, so neither kind of
    // target may take the paper.
    for (const char* place : {"ph_1", "ph_3", "ph_5", "Drawer_2_Button"}) {
        drag_to("paper_Clue_Icon", place);
        game.seconds(0.3);
        EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position()) << place;
        EXPECT_EQ(slot_sprite(1), "paper_Clue_Icon");
    }
    const Vec2 home = slot(2).object().position();
    // The pointer is driven by hand because drag_to() only returns after the release. This way the
    // slot can be checked while the press is still held 300 units away, and again after it ends.
    game.engine.pointer_down(home);
    game.engine.pointer_move(home + Vec2{0, -300});
    EXPECT_EQ(slot(2).object().position(), home);
    game.engine.pointer_up(home + Vec2{0, -300});
    EXPECT_EQ(slot(2).object().position(), home);
    EXPECT_EQ(text("Intract_Text"), "Tap it to look at it closely.");
}

TEST_F(HouseItems, EveryDragMovementPlaysTheDragSound) {
    take("Coin_Picked_Up", "Coin");
    const Vec2 from = slot(1).object().position();
    game.engine.pointer_down(from);
    int plays = 0;
    for (int i = 1; i <= 3; ++i) {
        // Sounds are forgotten before each move and sound_played() adds 0 or 1, so a total of 3
        // means that every single move played the clip. One long play from the first move would
        // give only 1.
        forget_sounds();
        game.engine.pointer_move(from + Vec2{0, -60.0f * i});
        plays += sound_played("drag");
    }
    game.engine.pointer_up(from + Vec2{0, -180});
    EXPECT_EQ(plays, 3);
}

TEST_F(HouseItems, EachSoundHandlerPlaysItsSource) {
    const std::pair<const char*, const char*> handlers[] = {
        {"Button_Click_1", "click"},
        {"Button_Click_2", "click2"},
        {"Lever__Sound", "lever"},
        {"Door__Open_Sound", "house_unlock"},
        {"Knife__Slice__Sound", "knife_slice"},
        {"Sack_Sound", "sack"},
        {"Coin__Pickup_Sound", "coin"},
        {"Pick__up__Sound", "pickup"},
        {"Jadi__Move_Sound", "jadi_move"},
        {"Paper__Sound", "paper"},
        {"Unscrew__Sound", "unscrew"},
        {"Nail_Pull_Sound", "nail_pull"},
        {"Lever__Placed__Sound", "lever_placed"},
        {"Drag__Sound", "drag"},
        {"Wrong__Sound", "wrong"},
    };
    for (const auto& [handler, clip] : handlers) {
        // Without this a clip heard earlier, in an earlier row or at start-up, could stand in for
        // the one this handler should play.
        forget_sounds();
        run(handler);
        EXPECT_TRUE(sound_played(clip)) << handler;
    }
}

TEST_F(HouseItems, AfterAPlacementTheBarClosesUpAtOnceAndTheLastSlotEmptiesNextFrame) {
    take("Paper_Picked_Up", "paper_Clue_Icon");
    take("Hammar_Picked_Up", "hammer_Icon");
    take("Coin_Picked_Up", "Coin");
    run("Wodden_Box_Button");
    // drag_to() steps a frame after the release and would hide the state looked at here, so the
    // slot is dragged directly. The hammer leaves slot 2 and the coin moves from 3 to 2 at once,
    // while slot 3 goes on showing the coin until the next frame clears it.
    drag_slot(2, object("ph_1").position());
    EXPECT_EQ(slot_sprite(1), "paper_Clue_Icon");
    EXPECT_EQ(slot_sprite(2), "coin_icon");
    EXPECT_EQ(slot_sprite(3), "coin_icon");
    game.frames(1);
    EXPECT_EQ(slot_sprite(3), "");
}

}  // namespace
}  // namespace ge::testing
