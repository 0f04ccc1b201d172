// What the house shows after each move: opened locks in their close-ups and in the room, the
// places items are taken from left empty, the lever box as its close-up left it, the jar.

#include "house_level.h"

namespace ge::testing {
namespace {

using HouseRooms = HouseLevel;

// Runs five locks through one shared level, so clue flags, opened locks and taken items carry over
// from one case to the next. Each pass opens the lock, closes the window, looks at the room, views
// the lock again, takes the item and looks at the room once more.
TEST_F(HouseRooms, AnOpenedLockLooksOpenInTheRoomAndStaysOpenUntilItsItemIsTaken) {
    // The strings reach the level in different ways: view goes to run, item_handler and icon to
    // take, check to a tap, and the rest are object names that are only looked up.
    struct Case {
        const char* view;
        std::vector<std::pair<const char*, const char*>> code;
        const char* check;
        const char* opened;  // in the close-up
        const char* room_open;
        const char* item;
        const char* item_handler;
        const char* icon;
        const char* room_item;
    };
    const Case cases[] = {
        {"Large_Safe",
         {{"Number_Safe_B1", "6"},
          {"Number_Safe_B2", "2"},
          {"Number_Safe_B3", "9"},
          {"Number_Safe_B4", "4"}},
         "Large_Safe_Check",
         "Large_Safe_Open",
         "Large_Safe_Room_Open",
         "Sack_Obj",
         "Sack_Picked_up",
         "Sack_Icon",
         "Large_Safe_Room_Sack"},
        {"Drawer_1_View",
         {{"Yellow_Button1", "3"},
          {"Yellow_Button2", "2"},
          {"Yellow_Button3", "4"},
          {"Yellow_Button4", "7"}},
         "Drawer_1_Check",
         "Drawer_1_Open",
         "Drawer_1_Room_Open",
         "Tablet_Obj",
         "Tablet_Picked_Up",
         "Tablet_Icon",
         "Drawer_1_Room_Item"},
        {"Drawer_2_View",
         {{"C_B1", "F"},
          {"C_B2", "G"},
          {"C_B3", "Q"},
          {"C_B4", "J"},
          {"N_B1", "Q"},
          {"N_B2", "G"},
          {"N_B3", "J"},
          {"N_B4", "F"},
          {"L_B1", "G"},
          {"L_B2", "F"},
          {"L_B3", "Q"},
          {"L_B4", "J"}},
         "Drawer_2_Check",
         "Drawer_2_Open",
         "Drawer_2_Room_Open",
         "Soap_Obj",
         "Soap_Picked_Up",
         "Soap_Icn",
         "Drawer_2_Room_Item"},
        {"Drawer_3_View",
         {{"Drawer_3_B1", "2"}, {"Drawer_3_B2", "1"}},
         "Drawer_3_Check",
         "Drawer_3_Open",
         "Drawer_3_Room_Open",
         "Lever_Obj",
         "Lever_Picked_Up",
         "Lever_Icon",
         "Drawer_3_Room_Item"},
        {"Drawer_4_View",
         {{"March_B1", "3"}, {"March_B2", "1"}, {"June_B1", "3"}, {"June_B2", "0"}},
         "Drawer_4_Check",
         "Drawer_4_Open",
         "Drawer_4_Room_Open",
         "Blade_Obj",
         "Blade_Picked_Up",
         "Blade_Icon",
         "Drawer_4_Room_Item"},
    };
    // The six clue flags are set by hand, once for all cases, so no clue has to be opened on the
    // way to a lock.
    level().Photo_Frame_Viewed = level().Weight_Clue_Viewed = level().Paper_Clue_Viewed = true;
    level().Tablet_Viewed = level().Honey_Bee_Clue_Viewed = level().Soap_Clue_Viewed = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // Must hold before the dials are touched, or the same name being shown later would prove
        // nothing.
        EXPECT_FALSE(shown(c.room_open));
        run(c.view);
        // Every dial is set before the single check tap; for the first case they end at 6, 2, 9
        // and 4.
        for (const auto& [dial, digit] : c.code) set_dial(dial, digit);
        game.tap(c.check);
        EXPECT_TRUE(shown(c.opened));
        EXPECT_TRUE(shown(c.item));
        EXPECT_FALSE(shown(c.check));
        game.tap("Zoom_Window_Close");
        EXPECT_TRUE(shown(c.room_open));
        EXPECT_TRUE(shown(c.room_item));

        run(c.view);  // viewed again before its item is taken: still open, item and all
        EXPECT_TRUE(shown(c.opened));
        EXPECT_TRUE(shown(c.item));
        EXPECT_FALSE(shown(c.check));
        // The item is taken with the close-up still open, so the room checks after closing tell an
        // emptied lock from one that has shut again.
        take(c.item_handler, c.icon);
        game.tap("Zoom_Window_Close");
        EXPECT_TRUE(shown(c.room_open));
        EXPECT_FALSE(shown(c.room_item));
    }
}

TEST_F(HouseRooms, TheBoxStandsOpenWithItsFrameAndTheScaleCarriesTheSack) {
    take("Hammar_Picked_Up", "hammer_Icon");
    run("Wodden_Box_Button");
    drag_to("hammer_icon", "ph_1");
    // The room shows the box open, with the frame in it, only once the frame is there.
    for (double t = 0; t < 2.5; t += 0.1) {
        // Time moves before the comparison, so the t printed on a failure is the start of the
        // failing step, not its end.
        game.seconds(0.1);
        // Compares the two states rather than fixing a moment: both may be hidden or both shown,
        // but neither may change a step ahead of the other.
        EXPECT_EQ(shown("Wood_Box_Room_Frame"), object("Photo_Frame_Obj").active_self()) << t;
    }
    run("Zoom_Window_Exit");
    EXPECT_TRUE(shown("Wood_Box_Room_Open"));
    EXPECT_TRUE(shown("Wood_Box_Room_Frame"));
    run("Wodden_Box_Button");
    take("Photo_Frame_Picked_Up", "Photo_Frame_Icn");
    run("Zoom_Window_Exit");
    EXPECT_FALSE(shown("Wood_Box_Room_Frame"));

    // Turned on directly, which spares this test from opening the safe first.
    object("Sack_Obj").set_active(true);
    take("Sack_Picked_up", "Sack_Icon");
    // Having the sack in the bar is not enough; the scale shows it only after the drop on ph_3.
    EXPECT_FALSE(shown("Weight_Machine_Room_Sack"));
    run("Weight_Machine_View");
    drag_to("sack_icon", "ph_3");
    run("Zoom_Window_Exit");
    EXPECT_TRUE(shown("Weight_Machine_Room_Sack"));
}

TEST_F(HouseRooms, TheLeverBoxInTheRoomShowsTheLeversItsCloseUpWasLeftWith) {
    const char* levers[] = {"Lever_B1", "Lever_B2", "Lever_B3", "Lever_B4", "Lever_B5"};
    // Compares room and close-up lever by lever, then the cover with the panel. It dereferences
    // each image unchecked, so all ten lever objects need a UiImage.
    auto room_matches = [&] {
        for (int i = 0; i < 5; ++i) {
            // Room levers count from 1 and the array from 0, so index 0 pairs Lever_Box_Lever_1
            // with Lever_B1.
            const std::string room = "Lever_Box_Lever_" + std::to_string(i + 1);
            SCOPED_TRACE(room);
            // active_self reads the object's own flag, so the close-up's levers can be compared
            // while their window is closed.
            EXPECT_EQ(object(room).active_self(), object(levers[i]).active_self());
            EXPECT_EQ(object(room).get<UiImage>()->sprite,
                      object(levers[i]).get<UiImage>()->sprite);
        }
        EXPECT_EQ(object("Lever_Box_Cover").active_self(), object("Lever_Panel").active_self());
    };
    room_matches();
    take("Lever_Picked_Up", "Lever_Icon");
    run("Lever_View_Button");
    drag_to("Lever__Icon", "ph_5");
    set_lever("Lever_B1", "Lever_Down");
    set_lever("Lever_B5", "Lever_Up");
    game.tap("Zoom_Window_Close");
    // room_matches would also pass if both sides were wrong in the same way, so these two lines
    // pin the actual result.
    EXPECT_FALSE(shown("Lever_Box_Cover"));
    EXPECT_TRUE(shown("Lever_Box_Lever_2"));
    room_matches();
}

TEST_F(HouseRooms, TheJarsTapAfterTheTrayOpensItAndTheTrayPutsItBackOnlyOnce) {
    Animator& jar = *object("Jadi").get<Animator>();
    game.tap("Jadi_Obj");
    game.seconds(1);
    game.tap("Jadi_Tray");
    game.seconds(1);
    // An assertion, because the clip time read below means something only if this clip is the
    // current one.
    ASSERT_EQ(jar.current_state(), "Jadi_Anim_Back_Clip");
    run("Jadi_Anim_Back");  // already back: nothing to replay
    // A replay would put the clip's time back near zero, so 0.8 or more shows that the second call
    // left it alone.
    EXPECT_GE(jar.state_time(), 0.8);
    game.tap("Jadi_Obj");
    EXPECT_EQ(jar.current_state(), "Jadi_Anim_Clip");
    EXPECT_TRUE(level().Jadi_reveal);
    game.seconds(1);
    // Compares addresses: the topmost object at the knife's position must be the knife itself, not
    // something lying over it.
    EXPECT_EQ(game.engine.hit_test(object("Knife_Obj").position()), &object("Knife_Obj"));
}

// Every shown picture and caption of the open close-up lies inside the window's frame (the close
// control sits on its corner), while the lid, the screw and board, and the knife move.
TEST_F(HouseRooms, CloseUpArtStaysInsideTheWindowWhileItMoves) {
    // Measured once, so every later sample is held against the frame's starting place.
    const Rect frame = object("Zoom_Frame").rect();
    std::vector<std::string> outside;
    // A std::function because the lambda calls itself for the children.
    std::function<void(const SceneObject&)> look = [&](const SceneObject& o) {
        // A hidden object ends its whole branch, since nothing beneath it can be showing.
        if (!o.active_in_hierarchy()) return;
        const Rect r = o.rect();
        const bool drawn = o.get<UiImage>() || o.get<TextLabel>();
        // Allows one unit of slack on each side: with a frame from 100 to 500, art may span 99 to
        // 501.
        if (drawn && (r.x < frame.x - 1 || r.y < frame.y - 1 || r.x + r.w > frame.x + frame.w + 1 ||
                      r.y + r.h > frame.y + frame.h + 1))
            outside.push_back(o.name());
        for (const SceneObject* child : o.children()) look(*child);
    };
    // Samples every 0.05 seconds, about 52 times for 2.6, so art that strays only in mid-movement
    // is caught too.
    auto watch = [&](double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            game.seconds(0.05);
            for (const SceneObject* child : object("Zoom_Window_Image").children())
                if (child->name() != "Zoom_Frame" && child->name() != "Zoom_Window_Close")
                    look(*child);
        }
    };
    // All three tools are taken before any window opens, ready for the drags below.
    take("Coin_Picked_Up", "Coin");
    take("Hammar_Picked_Up", "hammer_Icon");
    take("Knife_Picked_Up", "knife");
    run("Wodden_Box_Button");
    drag_to("hammer_icon", "ph_1");
    watch(2.6);
    take("Photo_Frame_Picked_Up", "Photo_Frame_Icn");
    run("Zoom_Window_Exit");
    // The bar is searched for Photo_Frame_Icon, although the item was taken with Photo_Frame_Icn;
    // the soap's two names differ likewise.
    game.tap(slot(slot_of("Photo_Frame_Icon")).object().position());
    drag_to("coin_icon", "ph_2");
    watch(2.4);
    run("Zoom_Window_Exit");
    object("Soap_Obj").set_active(true);
    take("Soap_Picked_Up", "Soap_Icn");
    game.tap(slot(slot_of("Soap_Icon")).object().position());
    drag_to("knife_icon", "ph_4");
    watch(1.5);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(outside.empty()) << outside.front();
}

}  // namespace
}  // namespace ge::testing
