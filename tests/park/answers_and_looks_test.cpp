// The park level answers every move: drops land where a player aims at the thing, wrong moves
// are refused with a sound, a shake and a word, everyone met has a line, and the places show
// what has changed.

#include "tests/park/park_level.h"

namespace ge::testing {
namespace {

using DropAreas = ParkLevel;
using Answers = ParkLevel;
using Looks = ParkLevel;

using Reach = std::function<void(ParkLevel&)>;

// Each item dropped where its target is drawn, away from its placeholder, and dropped on things
// that only look near.
TEST_F(DropAreas, AnItemLandsOnWhatItIsForAndNowhereElse) {
    const Reach ladder = [](ParkLevel& l) { l.take_ladder(); };
    const Reach key = [](ParkLevel& l) { l.take_key(); };
    const Reach paper = [](ParkLevel& l) { l.take_waste_paper(); };
    const Reach grease = [](ParkLevel& l) { l.take_grease(); };
    const Reach wheel = [](ParkLevel& l) { l.take_tap_wheel(); };
    const Reach dollars = [](ParkLevel& l) { l.earn_three_dollars(); };
    struct Case {
        const char* icon;
        Reach take;
        const char* room;
        const char* target;
        Vec2 offset;  // from the target's centre
        bool lands;
        const char* line;  // the row's success or failure line
    };
    const Case cases[] = {
        {"Ladder_Icon 2", ladder, "Nav_Entrance", "Park_Button", {0, 0}, true, "LADDAR PLACED"},
        {"Ladder_Icon 2",
         ladder,
         "Nav_Entrance",
         "Park_Board_Stand",
         {-190, 200},
         true,
         "LADDAR PLACED"},  // the left post
        {"key", key, "Nav_Electrician", "Chain_Lock", {-100, -20}, true, "KEY GIVE"},
        {"Waste_Paper", paper, "Nav_Anil", "Anil_Dummy", {0, -180}, true, "Paper throw"},
        {"Grease", grease, "Nav_Giant_Wheel", "Giant_Wheel", {280, 0}, true, "Grease_Appplied"},
        {"wheel", wheel, "Nav_Fountain", "Valve_Pipe", {0, 80}, true, "tap fixed"},
        {"three-dollar icon", dollars, "Nav_Car", "Man_Dull", {0, 200}, true, "tap fixed"},
        {"Ladder_Icon 2", ladder, "Nav_Entrance", "Mail_Box", {0, 0}, false, "LADDAR NOT PLACED"},
        {"Ladder_Icon 2", ladder, "Nav_Entrance", "Park_Gate", {0, 0}, false, "LADDAR NOT PLACED"},
        {"key", key, "Nav_Electrician", "Electrician", {0, 0}, false, "KEY NOT GIVE"},
        {"Waste_Paper", paper, "Nav_Anil", "Wooden_Box", {0, 0}, false, "Paper not throw"},
        {"Grease",
         grease,
         "Nav_Giant_Wheel",
         "Giant_Wheel_Operate_Button",
         {0, 0},
         false,
         "gREASE-nOT APPPLIED"},
        {"wheel", wheel, "Nav_Fountain", "Fountain_Dry_Basin", {0, 0}, false, "tap NOT PLACED"},
        {"three-dollar icon", dollars, "Nav_Car", "Car_Punture", {0, 0}, false, "tap NOT PLACED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.icon) + " on " + c.target);
        SetUp();
        close_instruction();
        c.take(*this);
        tap(c.room);
        forget_sounds();
        drag_item_to(c.icon, c.target, c.offset);
        EXPECT_TRUE(logged(c.line));
        EXPECT_EQ(slot_of(c.icon) == 0, c.lands);
        EXPECT_EQ(sound_played("wrong"), !c.lands);  // a refused drop glides home with it
    }
}

// A wrong code, a tap on a locked or unreachable thing, a machine not ready: the notice says so
// with the wrong sound, and what was checked shakes and comes to rest.
TEST_F(Answers, EveryWrongMoveIsAnswered) {
    struct Case {
        const char* name;
        Reach act;
        const char* line;
        bool wrong_sound;
        const char* shaken;  // or none
    };
    const Case cases[] = {
        {"a wrong mail code",
         [](ParkLevel& l) {
             l.tap("Mail_Box");
             l.tap("Mail_Button_1");
             l.tap("Mail_Check_Button");
         },
         "It doesn't open.", true, "Mail_Close"},
        {"wrong box colours",
         [](ParkLevel& l) {
             l.tap("Nav_Anil");
             l.tap("Wooden_Box");
             l.set_box_colours({"yellow", "red", "Voilet", "green", "red"});
             l.tap("Wooden_Box_Check_Button");
         },
         "It doesn't open.", true, "Wooden_Box_Zoom_Close"},
        {"the chained ladder",
         [](ParkLevel& l) {
             l.tap("Nav_Electrician");
             l.tap("Laddar_Dummy");
         },
         "Ladder is locked", true, "Chain_Lock"},
        {"the board out of reach", [](ParkLevel& l) { l.tap("Park_Button"); },
         "It hangs too high to reach.", true, "Park_Button"},
        {"the gate", [](ParkLevel& l) { l.tap("Park_Gate"); }, "Locked. Ride out with the driver!",
         true, nullptr},
        {"the wheel without grease",
         [](ParkLevel& l) {
             l.tap("Nav_Giant_Wheel");
             l.tap("Giant_Wheel_Operate_Button");
         },
         "Need some Lubricant", true, nullptr},
        {"the exit before the car runs",
         [](ParkLevel& l) {
             l.tap("Nav_Car");
             l.tap("Final_Outdoor");
         },
         "The way out, once the car runs.", true, "Final_Outdoor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        close_instruction();
        forget_sounds();
        const Vec2 rest = c.shaken ? object(c.shaken).position() : Vec2{};
        c.act(*this);
        frames(1);
        EXPECT_TRUE(shown("Notification_"));
        EXPECT_EQ(text("Intract_Text"), c.line);
        EXPECT_EQ(sound_played("wrong"), c.wrong_sound);
        if (!c.shaken) continue;
        frames(3);
        EXPECT_NE(object(c.shaken).position(), rest);
        seconds(0.5);
        EXPECT_EQ(object(c.shaken).position(), rest);
    }
}

// The mailbox's row shows each correct press as its flower; a wrong press empties it with a
// shake and says so.
TEST_F(Answers, TheMailboxShowsTheFlowersPressedSoFar) {
    struct Case {
        const char* presses;  // 1 tulip, 2 daisy
        int flowers;
    };
    const Case cases[] = {{"1", 1}, {"122", 3}, {"1221211", 7}, {"1222", 0}, {"2", 0}, {"11", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        SetUp();
        close_instruction();
        tap("Mail_Box");
        const Vec2 rest = object("Mail_Pressed_Row").position();
        for (const char* p = c.presses; *p; ++p) tap(*p == '1' ? "Mail_Button_1" : "Mail_Button_2");
        for (int i = 1; i <= 7; ++i)
            EXPECT_EQ(shown("Mail_Pressed_" + std::to_string(i)), i <= c.flowers) << i;
        frames(3);
        EXPECT_EQ(object("Mail_Pressed_Row").position() != rest, c.flowers == 0);
        EXPECT_EQ(shown("Notification_"), c.flowers == 0);
        if (c.flowers == 0)
            EXPECT_EQ(text("Intract_Text"), "Not that flower. The row starts again.");
    }
    EXPECT_EQ(sprite_of("Mail_Pressed_1"), "Park_Tulip_Button");
    EXPECT_EQ(sprite_of("Mail_Pressed_2"), "Park_Daisy_Button");
}

// Everyone and everything a player can meet answers a tap with a line of its own.
TEST_F(Answers, EveryoneMetHasALine) {
    struct Case {
        const char* room;
        const char* tapped;
        const char* line;
    };
    const Case cases[] = {
        {"Nav_Anil", "Anil_Dummy", "Don't distrub me"},
        {"Nav_Car", "Man_Dull", "I need 3 Dollar"},
        {"Nav_Electrician", "Electrician", "Anil sat on my key. He hates litter!"},
        {"Nav_Book_Stall", "Bookseller", "Match my books to Anil's box."},
        {"Nav_Car", "Car_Punture", "The tyre is flat."},
        {"Nav_Fountain", "Fountain_Dry_Basin", "The fountain is dry."},
        {"Nav_Fountain", "Valve_Pipe_Bare", "The pipe has no wheel to turn."},
        {"Nav_Electrician", "Fuse_Box", "The fuse box hums. Best left to the electrician."},
        {"Nav_Electrician", "Electrician_Hut", "The electrician's hut is shut."},
        {"Nav_Giant_Wheel", "Rides_Booth", "Nobody sells tickets today."},
    };
    close_instruction();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        tap(c.room);
        EXPECT_TRUE(topmost_at_centre(c.tapped));
        tap(c.tapped);
        EXPECT_EQ(text("Intract_Text"), c.line);
        EXPECT_EQ(sprite_of("Intract_Item"), "Park_Speech");
    }
}

TEST_F(Answers, TheElectricianFollowsTheLaddersStory) {
    close_instruction();
    take_key();
    tap("Nav_Electrician");
    tap("Electrician");
    EXPECT_EQ(text("Intract_Text"), "My key! Try it on the padlock.");
    drag_item_to("key", "Key_PH");
    tap("Electrician");
    EXPECT_EQ(text("Intract_Text"), "Take the ladder: the board needs it.");
}

// Each container looks open in its place and its close-up once opened, and empty once its item
// is taken; its "Open" button goes with the lock.
TEST_F(Looks, OpenedContainersLookOpenAndEmptied) {
    close_instruction();
    tap("Mail_Box");
    EXPECT_TRUE(shown("Mail_Check_Button"));
    EXPECT_FALSE(object("Mail_Box_Open_Look").active_self());
    open_mailbox();
    EXPECT_FALSE(shown("Mail_Check_Button"));
    EXPECT_TRUE(object("Mail_Box_Open_Look").active_self());

    tap("zoom_Wondow_Exit_Button");
    tap("Nav_Anil");
    tap("Wooden_Box");
    EXPECT_TRUE(shown("Wooden_Box_Check_Button"));
    set_box_colours({"yellow", "red", "Voilet", "green", "blue"});
    tap("Wooden_Box_Check_Button");
    EXPECT_FALSE(shown("Wooden_Box_Check_Button"));
    tap("zoom_Wondow_Exit_Button");
    EXPECT_FALSE(shown("Wooden_Box_Shut_Look"));
    EXPECT_TRUE(shown("Wooden_Box_Open_Look"));
    EXPECT_TRUE(shown("Wooden_Box_Grease_Look"));
    const char* colours[] = {"yellow", "red", "Voilet", "green", "blue"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sprite_of("Wooden_Box_Dot_" + std::to_string(i + 1)), colours[i]);
    tap("Wooden_Box");
    EXPECT_TRUE(shown("Wooden_Boz_Zoom_Open"));
    tap("Grease_OBJ");
    tap("zoom_Wondow_Exit_Button");
    EXPECT_FALSE(shown("Wooden_Box_Grease_Look"));

    tap("Nav_Book_Stall");
    EXPECT_TRUE(shown("Dustbin_Paper_Look"));
    take_waste_paper();
    EXPECT_FALSE(shown("Dustbin_Paper_Look"));
}

// Mended things stop answering as broken ones: the board within reach, the pipe with its
// wheel, the running fountain; Anil's smoke clears.
TEST_F(Looks, MendedThingsLookMended) {
    close_instruction();
    take_waste_paper();
    tap("Nav_Anil");
    drag_item_to("Waste_Paper", "Anil_PH");
    seconds(1.1);
    EXPECT_TRUE(shown("Key_Obj"));
    EXPECT_TRUE(shown("Anil_Particle"));  // the key shows through the smoke
    seconds(0.6);
    EXPECT_FALSE(shown("Anil_Particle"));

    SetUp();
    close_instruction();
    take_tap_wheel();
    stand_ladder_at_entrance();
    EXPECT_FALSE(shown("Park_Board_Reach"));
    EXPECT_TRUE(topmost_at_centre("Park_Button"));

    fit_tap_wheel();
    EXPECT_FALSE(shown("Valve_Pipe_Bare"));
    tap("Tap_Button");
    EXPECT_FALSE(shown("Fountain_Dry_Basin"));
}

// The opened mailbox keeps its code in view after the valve is taken, and its letters answer.
TEST_F(Looks, TheOpenedMailboxKeepsItsRow) {
    close_instruction();
    open_mailbox();
    tap("Tap_Wheel_Obj");
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(shown("Mail_Pressed_" + std::to_string(i))) << i;
    tap("zoom_Wondow_Exit_Button");
    tap("Mail_Box");
    EXPECT_TRUE(shown("Mail_Open"));
    EXPECT_TRUE(shown("Mail_Pressed_7"));
    tap("Mail_Open");
    EXPECT_EQ(text("Intract_Text"), "Only old letters. None for the driver.");
}

// The fitted wheel asks to be turned, with a line and an arrow that go once it is turned.
TEST_F(Looks, TheFittedWheelAsksToBeTurned) {
    close_instruction();
    take_tap_wheel();
    fit_tap_wheel();
    EXPECT_EQ(text("Intract_Text"), "The wheel fits. Turn it to open the tap.");
    EXPECT_TRUE(shown("Tap_Turn_Arrow"));
    tap("Tap_Button");
    EXPECT_FALSE(shown("Tap_Turn_Arrow"));
}

// An offered note says how to take it, in words that stay while it waits, and its number reads
// on the note.
TEST_F(Looks, AnOfferedNoteSaysHowToTakeIt) {
    close_instruction();
    stand_ladder_at_entrance();
    tap("Park_Button");
    seconds(2.1);
    ASSERT_TRUE(shown("Dollar_1"));
    seconds(6);
    EXPECT_TRUE(shown("Dollar_1_Caption_Text"));
    EXPECT_EQ(text("Dollar_1_Caption_Text"), "Tap the note to take it.");
    EXPECT_EQ(sprite_of("Dollar_1"), "Park_Dollar_Note_1");
}

// After the escape the park rests behind the result: a tap on what was tappable puts no line
// over it. The bar stays above, so slots 3 and 4 keep their drags.
TEST_F(Looks, NothingSpeaksOverTheEscape) {
    close_instruction();
    earn_three_dollars();
    tap("Nav_Car");
    drag_item_to("three-dollar icon", "Driver_PH");
    seconds(4.5);
    ASSERT_TRUE(shown("Time_Notification_Panel"));
    EXPECT_TRUE(shown("Escape_Backdrop"));
    tap("Final_Outdoor");
    frames(2);
    EXPECT_FALSE(shown("Notification_"));
    EXPECT_TRUE(topmost_at_centre("slot_3"));
}

// A line said in one place or close-up is not left fading over the next.
TEST_F(Looks, TheNoticeStaysWithThePlaceItWasSaidIn) {
    close_instruction();
    tap("Nav_Anil");
    tap("Anil_Dummy");
    EXPECT_TRUE(shown("Notification_"));
    tap("Nav_Car");
    EXPECT_FALSE(shown("Notification_"));
    tap("Nav_Entrance");
    tap("Park_Button");
    EXPECT_TRUE(shown("Notification_"));
    tap("Mail_Box");
    EXPECT_FALSE(shown("Notification_"));
    tap("Mail_Check_Button");
    EXPECT_TRUE(shown("Notification_"));
    tap("zoom_Wondow_Exit_Button");
    EXPECT_FALSE(shown("Notification_"));
}

// Every close-up's art, open or shut, lies inside the window's frame.
TEST_F(Looks, CloseUpArtStaysInsideTheFrame) {
    const Rect frame = object("Zoom_Frame").rect();
    std::vector<SceneObject*> open{&object("Zoom_Window_Image")};
    int drawn = 0;
    while (!open.empty()) {
        SceneObject* o = open.back();
        open.pop_back();
        for (SceneObject* child : o->children())
            if (child->name() != "zoom_Wondow_Exit_Button") open.push_back(child);
        if (o->name() == "Zoom_Window_Image" || o->name() == "Zoom_Frame" || !o->get<UiImage>())
            continue;
        ++drawn;
        const Rect r = o->rect();
        EXPECT_GE(r.x, frame.x) << o->name();
        EXPECT_GE(r.y, frame.y) << o->name();
        EXPECT_LE(r.x + r.w, frame.x + frame.w) << o->name();
        EXPECT_LE(r.y + r.h, frame.y + frame.h) << o->name();
    }
    EXPECT_GT(drawn, 0);
}

}  // namespace
}  // namespace ge::testing
