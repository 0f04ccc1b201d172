// The first castle level's items and close-ups: chain, ladder, fish locker, telescope, disc,
// gem and the finish.

#include "tests/castle_first/castle_level.h"

namespace ge::testing {
namespace {

using Items = CastleLevel;

TEST_F(Items, TheChainWantsWeightUntilTheBarrelHangsOnIt) {
    run("Goto_3rd_BG");
    run("Chain_Click_Anim");
    EXPECT_EQ(object("Barrel_Hang_Anim").get<Animator>()->current_state(), "Chain_flicker_Anim");
    EXPECT_EQ(text("Intract_Text"), "Need More Weight");
    // A speech bubble where an item's picture goes, not an empty box.
    const UiImage* icon = object("Intract_Item").get<UiImage>();
    EXPECT_EQ(sprite_name(icon->sprite), "Castle_Speech");
    EXPECT_EQ(icon->color, Color::white());
    EXPECT_TRUE(shown("Notification_"));

    light_up();
    EXPECT_TRUE(main().Light_Reveal);
    EXPECT_TRUE(shown("Light_Overlay"));
    EXPECT_FALSE(shown("Dark_Overlay"));
    object("Intract_Text").get<TextLabel>()->text = "before";
    run("Chain_Click_Anim");
    EXPECT_EQ(object("Barrel_Hang_Anim").get<Animator>()->current_state(), "Barrel_Hang_Anim");
    EXPECT_EQ(text("Intract_Text"), "before");
}

// The ladder and the gem need the light; dropped in the dark they spring back.
TEST_F(Items, LadderAndGemNeedTheLight) {
    struct Case {
        const char* handler;
        const char* icon;
        const char* room;
        const char* place;
        const char* failure;
        const char* success;
    };
    const Case cases[] = {
        {"Ladder_Pick_Up", "Ladder_Icon", "Goto_5th_BG", "ph_2", "laddar_Not_Placed",
         "ladder_placed"},
        {"Gem_Pick_Up", "Gem_Icon", "Goto_4th_BG", "Gem_Placeholder", "gem_Not_Placed",
         "gem_placed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        SetUp();
        take_item(c.handler, c.icon);
        run(c.room);
        drag_slot_to(1, c.place);
        EXPECT_TRUE(logged(c.failure));
        EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());
        EXPECT_EQ(slot_sprite(1), object(c.icon).get<UiImage>()->sprite->name);
        light_up();
        run(c.room);
        drag_slot_to(1, c.place);
        EXPECT_TRUE(logged(c.success));
    }
}

TEST_F(Items, TheLadderShowsTheWayUpstairs) {
    take_item("Ladder_Pick_Up", "Ladder_Icon");
    light_up();
    run("Goto_5th_BG");
    drag_slot_to(1, "ph_2");
    EXPECT_TRUE(shown("Ladder_Place_On_Bg"));
    EXPECT_TRUE(shown("Yellow_Light"));
    EXPECT_TRUE(shown("Upstair_Entry_Button"));
    tap("Upstair_Entry_Button");
    EXPECT_TRUE(shown("BG_Upstair"));
}

// The fish locker shows its lock until the key has been put in; the key brings the telescope.
TEST_F(Items, TheFishLockerOpensWithTheKey) {
    take_item("Key_Pick_Up", "Key_Icon");
    run("Goto_4th_BG");
    run("Fish_Locker_View");
    EXPECT_TRUE(shown("Fish_Locker_ZOOM"));
    EXPECT_TRUE(shown("Fish_LOCK_"));
    EXPECT_TRUE(shown("ph_3"));
    drag_slot_to(1, "ph_3");
    EXPECT_TRUE(logged("Key_placed"));
    EXPECT_TRUE(main().KEY_Placed);
    EXPECT_TRUE(shown("Key_Open_Anim"));
    EXPECT_EQ(object("Key_Open_Anim").get<Animator>()->current_state(), "Key_Animation");
    EXPECT_FALSE(shown("ph_3"));
    EXPECT_TRUE(object("Telescope_Obj").active_self());
    frames(60 * 4 + 30);
    EXPECT_FLOAT_EQ(object("Fish_LOCK_").get<UiImage>()->fade_alpha(), 0.0f);
    EXPECT_FLOAT_EQ(object("Key_Open_Anim").get<UiImage>()->fade_alpha(), 0.0f);

    run("Zoom_Window_Exit");
    EXPECT_FALSE(shown("Fish_Locker_Lock"));  // nor in the room
    run("Fish_Locker_View");
    EXPECT_TRUE(shown("Fish_Locker_ZOOM"));
    EXPECT_FALSE(shown("Fish_LOCK_"));
}

// The door's socket, where the gem goes, cannot be seen in the dark: the light shows it.
TEST_F(Items, TheDoorSocketShowsOnlyInTheLight) {
    take_item("Gem_Pick_Up", "Gem_Icon");
    run("Goto_4th_BG");
    EXPECT_FALSE(shown("Door_Socket"));
    EXPECT_FALSE(shown("Gem_Stenzil"));
    light_up();
    EXPECT_FALSE(shown("Door_Socket"));  // it is on the door, not in the chain room
    run("Goto_4th_BG");
    EXPECT_TRUE(shown("Door_Socket"));
    EXPECT_TRUE(shown("Gem_Stenzil"));
    drag_slot_to(slot_of("Gem_Icon"), "Door_Socket");
    EXPECT_TRUE(logged("gem_placed"));
}

TEST_F(Items, ASecondCloseUpDoesNothingWhileOneIsOpen) {
    run("Goto_4th_BG");
    run("Fish_Locker_View");
    run("Shield_Clue_View");
    EXPECT_FALSE(shown("Shield_Clue"));
    EXPECT_FALSE(main().Shield_Clue_Viewed);
}

// The telescope and the disc stay in their slots; tapping or releasing them opens their view.
TEST_F(Items, ViewOnlyItemsOpenTheirCloseUps) {
    struct Case {
        const char* handler;
        const char* icon;
        const char* close_up;
        bool release_opens;
    };
    const Case cases[] = {
        {"Telescope_PickUp", "Telescope_Icon", "Telescope_Anim", true},
        {"Star_Bg_Pick_Up", "Star_Bg_Icon", "Star_Bg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        SetUp();
        take_item(c.handler, c.icon);
        const Vec2 home = slot(1).object().position();
        drag_slot(1, {900, 300});
        EXPECT_EQ(slot(1).object().position(), home);
        EXPECT_EQ(shown(c.close_up), c.release_opens);
        run("Zoom_Window_Exit");
        run("StaticView_Slot_1");
        EXPECT_TRUE(shown(c.close_up));
        EXPECT_TRUE(main().Zoom_Window_Call);
    }
}

TEST_F(Items, TheTelescopeRevealsOnceAndItsSoundSourceGoes) {
    take_item("Telescope_PickUp", "Telescope_Icon");
    run("StaticView_Slot_1");
    run("Telescope_Reveal");
    EXPECT_TRUE(main().Telescop_Symbol_Reveal);
    EXPECT_FALSE(object("Telescope_Button").get<Button>()->interactable);
    EXPECT_TRUE(sound_played("telescope"));
    frames(60 * 5 + 10);
    EXPECT_EQ(object("Telescope_Audio").get<AudioSource>(), nullptr);
    forget_sounds();
    run("Telescope_Reveal");  // its source is gone: silent, and no harm done
    run("Telescope_Sound");
    EXPECT_FALSE(sound_played("telescope"));
}

// The disc takes the telescope out of the bar; the gem takes the disc and closes the window.
TEST_F(Items, DiscAndGemPickupsTakeItemsOutOfTheBar) {
    take_item("Ladder_Pick_Up", "Ladder_Icon");
    take_item("Telescope_PickUp", "Telescope_Icon");
    take_item("Key_Pick_Up", "Key_Icon");
    take_item("Star_Bg_Pick_Up", "Star_Bg_Icon");
    frames(1);
    EXPECT_TRUE(main().Star_Bg_Collected);
    EXPECT_FALSE(main().holds("Telescope_Icon"));
    EXPECT_EQ(slot_sprite(2), "Key_Icon");
    EXPECT_EQ(slot_sprite(3), "Star_Bg_Icon");

    run("StaticView_Slot_3");
    ASSERT_TRUE(shown("Gem_Obj"));
    tap("Gem_Obj");
    frames(1);
    EXPECT_FALSE(main().holds("Star_Bg_Icon"));
    EXPECT_FALSE(main().Zoom_Window_Call);
    EXPECT_FALSE(shown("Zoom_Window_Image"));
    EXPECT_EQ(slot_sprite(3), "Gem_Icon");
    EXPECT_EQ(text("Intract_Text"), "Gem Picked Up");
}

TEST_F(Items, TheGemOnTheDoorEndsTheLevel) {
    escape();
    EXPECT_TRUE(logged("gem_placed"));
    EXPECT_TRUE(shown("Great_Escape"));
    EXPECT_TRUE(shown("Final_Outdoor"));
    EXPECT_TRUE(shown("Gem_On_Door"));
    EXPECT_TRUE(shown("Time_Notification_Panel"));
    EXPECT_FALSE(shown("Notification_"));
    EXPECT_EQ(engine().time_scale(), 0.0f);
    EXPECT_EQ(text("Your_Best_Time"), "Your Best Time is  " + text("Time_Text"));
    EXPECT_EQ(object("Time_Text").get<TextLabel>()->color, (Color{1, 0.9215686f, 0.0156863f, 1}));
    // Every slot stops taking taps and drags.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FALSE(slot(n).object().get<PointerRelay>()->enabled) << n;
        EXPECT_FALSE(slot(n).object().find_in_children<Button>()->interactable) << n;
    }
    const std::string frozen = text("Time_Text");
    frames(120);
    EXPECT_EQ(text("Time_Text"), frozen);
}

// Behind the escape banner the room takes no press; the banner's own button and the in-level
// menu still do.
TEST_F(Items, AfterTheFinishOnlyTheBannerButtonAndTheMenuTakePresses) {
    escape();
    ASSERT_TRUE(shown("Great_Escape"));
    for (const char* behind :
         {"BG_4_Left", "BG_4_Right", "Fish_Locker_Button", "Sword_3_Obj", "slot_2", "Time_Text"}) {
        SCOPED_TRACE(behind);
        EXPECT_EQ(engine().hit_test(object(behind).position()), &object("Great_Escape"));
    }
    tap("BG_4_Left");
    tap("Sword_3_Obj");
    frames(1);
    EXPECT_TRUE(shown("BG_4"));
    EXPECT_FALSE(shown("BG_3"));
    EXPECT_TRUE(shown("Sword_3_Obj"));

    for (const char* above : {"Menu_Back_To_Level_Select", "Menu_Pause"}) {
        SCOPED_TRACE(above);
        EXPECT_EQ(engine().hit_test(object(above).position()), &object(above));
    }
    tap("Menu_Pause");
    EXPECT_TRUE(shown("Menu_Pause_Window"));
}

// The castle's pointer shows over the level; a press brings the system cursor back at once.
TEST_F(Items, HoveringTheLevelShowsTheCastleCursor) {
    engine().pointer_move({700, 500});
    frames(1);
    ASSERT_FALSE(engine().headless_host().requests.empty());
    EXPECT_EQ(engine().headless_host().requests.back(), "cursor Castle_Cursor 6,4 auto");
    engine().pointer_down({700, 500});
    EXPECT_EQ(engine().headless_host().requests.back(), "cursor default 0,0 auto");
    engine().pointer_up({700, 500});
}

// Every slot that shows an item can be dragged: the barrel works from slot 5 too.
TEST_F(Items, AnItemInTheLastSlotsCanBeUsed) {
    take_item("Ladder_Pick_Up", "Ladder_Icon");
    take_item("Key_Pick_Up", "Key_Icon");
    take_item("Telescope_PickUp", "Telescope_Icon");
    take({"Sword_1_Pickup"});
    take_item("Barrel_Pick_Up", "Barrel_Icon");
    ASSERT_EQ(slot_of("Barrel_Icon"), 5);
    run("Goto_3rd_BG");
    drag_slot_to(5, "ph_1");
    EXPECT_TRUE(logged("Barrel_placed"));
    EXPECT_TRUE(main().Light_Reveal);
}

// A dragged slot goes back in its place among its cell's children, under its count labels.
TEST_F(Items, ADraggedSlotReturnsUnderItsCountLabels) {
    take_item("Barrel_Pick_Up", "Barrel_Icon");
    SceneObject& cell = object("slot_1_parent");
    const std::vector<SceneObject*> before = cell.children();
    drag_slot(1, {960, 300});  // nowhere
    frames(1);
    EXPECT_EQ(cell.children(), before);
}

}  // namespace
}  // namespace ge::testing
