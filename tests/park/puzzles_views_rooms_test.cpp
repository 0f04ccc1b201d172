// The park level's mailbox and wooden box, its close-ups, its seven places and what lies
// where, and the way in from the level select.

#include "tests/park/park_level.h"

namespace ge::testing {
namespace {

using Puzzles = ParkLevel;
using Views = ParkLevel;
using Places = ParkLevel;

TEST_F(Puzzles, TheMailboxOpensOnlyOnItsSequenceFromTheStart) {
    struct Case {
        const char* presses;  // 1 for mail_b1, 2 for mail_b2
        int state;
    };
    const Case cases[] = {
        {"1221211", 7}, {"12212111", 0}, {"12212112", 0}, {"11", 0},        {"1", 1},
        {"12", 2},      {"121", 0},      {"2", 0},        {"111221211", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.presses);
        SetUp();
        tap("Nav_Entrance");
        tap("Mail_Box");
        for (const char* p = c.presses; *p; ++p) tap(*p == '1' ? "Mail_Button_1" : "Mail_Button_2");
        EXPECT_EQ(park().Flower_Order, c.state);
        forget_sounds();
        tap("Mail_Check_Button");
        EXPECT_EQ(shown("Mail_Open"), c.state == 7);
        EXPECT_EQ(sound_played("wrong"), c.state != 7);
        EXPECT_EQ(park().Flower_Order, c.state);  // the check keeps the state
    }
}

TEST_F(Puzzles, TheFirstMailButtonLogsItsPress) {
    tap("Nav_Entrance");
    tap("Mail_Box");
    tap("Mail_Button_1");
    EXPECT_TRUE(logged("call avuthu"));
}

TEST_F(Puzzles, TheWoodenBoxOpensOnYellowRedVioletGreenBlue) {
    struct Case {
        std::vector<std::string> colours;
        bool opens;
    };
    const Case cases[] = {
        {{"yellow", "red", "Voilet", "green", "blue"}, true},
        {{"yellow", "red", "Voilet", "green", "red"}, false},
        {{"red", "red", "Voilet", "green", "blue"}, false},
        {{"blue", "green", "Voilet", "red", "yellow"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours[0] + " ... " + c.colours[4]);
        SetUp();
        tap("Nav_Anil");
        tap("Wooden_Box");
        set_box_colours(c.colours);
        forget_sounds();
        tap("Wooden_Box_Check_Button");
        EXPECT_EQ(shown("Wooden_Boz_Zoom_Open"), c.opens);
        EXPECT_EQ(sound_played("wrong"), !c.opens);
    }
}

// The box's colour images carry sprites named like the palette's fields, each colour marked by
// its own shape, and the five books tell their order.
TEST_F(Puzzles, TheBooksNumberTheBoxColours) {
    const std::pair<const char*, const char*> books[] = {
        {"Yellow_Book", "1"}, {"Red_Book", "2"},  {"Voilet_Book", "3"},
        {"Green_Book", "4"},  {"Blue_Book", "5"},
    };
    const char* palette[] = {"yellow", "red", "Voilet", "green", "blue"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sprite_of(palette[i]), palette[i]);
        EXPECT_EQ(text(std::string(books[i].first) + "_Number"), books[i].second);
    }
}

TEST_F(Views, OnlyOneCloseUpOpensAtATimeAndTheRedBookAlwaysLogs) {
    tap("Nav_Book_Stall");
    run("Yellow_Book_View");
    EXPECT_TRUE(shown("Yellow_Book"));
    EXPECT_TRUE(park().Zoom_Window_Call);
    run("Red_Book_View");
    run("Dustbin_View");
    EXPECT_FALSE(shown("Red_Book"));
    EXPECT_FALSE(shown("Dustbin"));
    EXPECT_TRUE(logged("click"));
    tap("zoom_Wondow_Exit_Button");
    EXPECT_FALSE(shown("Zoom_Window_Image"));
    EXPECT_FALSE(shown("Yellow_Book"));
    tap("Red_Book_On_Stall");
    EXPECT_TRUE(shown("Red_Book"));
}

// The box view hides Anil; closing a view brings him back only while he has not been sent away,
// and the open box goes with its close-up.
TEST_F(Views, ClosingAViewBringsBackOnlyAnAnilWhoHasNotLeft) {
    open_box();
    EXPECT_FALSE(object("Anil_Anim").active_self());
    EXPECT_TRUE(shown("Wooden_Boz_Zoom_Open"));
    tap("Grease_OBJ");
    tap("zoom_Wondow_Exit_Button");
    EXPECT_TRUE(shown("Anil_Anim"));
    EXPECT_FALSE(shown("Wooden_Boz_Zoom_Open"));

    take_waste_paper();
    tap("Nav_Anil");
    drag_item_to("Waste_Paper", "Anil_PH");
    EXPECT_FALSE(shown("Anil_Anim"));
    tap("Wooden_Box");
    tap("zoom_Wondow_Exit_Button");
    EXPECT_FALSE(object("Anil_Anim").active_self());
    EXPECT_FALSE(object("Anil_Dummy").active_self());
}

// Closing the window hides the mailbox open or shut; a solved one is open again when looked at
// again, before and after its tap wheel is taken, with no "Open" left to press.
TEST_F(Views, ASolvedMailboxStaysOpenWhenLookedAtAgain) {
    open_mailbox();
    EXPECT_TRUE(shown("Mail_Open"));
    EXPECT_FALSE(shown("Mail_Check_Button"));
    tap("zoom_Wondow_Exit_Button");
    EXPECT_FALSE(object("Mail_Open").active_self());
    EXPECT_FALSE(shown("Mail_Close"));
    tap("Mail_Box");
    EXPECT_TRUE(shown("Mail_Open"));
    tap("Tap_Wheel_Obj");
    tap("zoom_Wondow_Exit_Button");
    tap("Mail_Box");
    EXPECT_TRUE(shown("Mail_Open"));
    EXPECT_FALSE(shown("Tap_Wheel_Obj"));
    EXPECT_FALSE(shown("Mail_Check_Button"));
}

// The room under an open close-up takes no drop: with the mailbox view open over the fountain
// the tap wheel comes back; with the window closed it fits.
TEST_F(Views, NoPlacementUnderAnOpenCloseUp) {
    take_tap_wheel();
    tap("Nav_Fountain");
    run("Mail_Box_View");
    drag_item_to("wheel", "Tap_Valve_PH");
    EXPECT_FALSE(logged("tap fixed"));
    EXPECT_FALSE(object("Tap_Valve_On_Fountain").active_self());
    run("Zoom_Window_Exit");
    drag_item_to("wheel", "Tap_Valve_PH");
    EXPECT_TRUE(logged("tap fixed"));
    EXPECT_TRUE(object("Tap_Valve_On_Fountain").active_self());
}

// Each switch shows its own place and placeholder only, and moves the running fountain's
// drawing where the place says (the book stall and the car leave it where it was).
TEST_F(Places, EachSwitchShowsItsPlaceAndItsPlaceholderOnly) {
    struct Case {
        const char* nav;
        const char* background;
        const char* placeholder;
        const char* layer;
        int order;
    };
    const Case cases[] = {
        {"Nav_Fountain", "Fountain_Bg", "Tap_Valve_PH", "MG", 1},
        {"Nav_Book_Stall", "Book_Stall_Bg", nullptr, "MG", 1},
        {"Nav_Car", "Car_Bg", "Driver_PH", "MG", 1},
        {"Nav_Anil", "Anil_Bg", "Anil_PH", "Default", 0},
        {"Nav_Fountain", "Fountain_Bg", "Tap_Valve_PH", "MG", 1},
        {"Nav_Electrician", "Electritian_Bg", "Key_PH", "Default", 0},
        {"Nav_Giant_Wheel", "Giant_Wheel_Bg", "Giant_PH", "Default", 0},
        {"Nav_Entrance", "Entrance_Bg", "Laddar_PH", "Default", 0},
    };
    const char* backgrounds[] = {"Entrance_Bg", "Book_Stall_Bg",  "Car_Bg",        "Fountain_Bg",
                                 "Anil_Bg",     "Electritian_Bg", "Giant_Wheel_Bg"};
    const char* placeholders[] = {"Giant_PH",  "Anil_PH",      "Key_PH",
                                  "Laddar_PH", "Tap_Valve_PH", "Driver_PH"};
    const SceneSprite& fountain = *object("Fountain_Anim").get<SceneSprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nav);
        tap(c.nav);
        for (const char* b : backgrounds) EXPECT_EQ(shown(b), std::string(b) == c.background) << b;
        for (const char* p : placeholders)
            EXPECT_EQ(shown(p), c.placeholder && std::string(p) == c.placeholder) << p;
        EXPECT_EQ(fountain.layer, c.layer);
        EXPECT_EQ(fountain.order, c.order);
    }
}

// The scene starts as one switch to the entrance leaves it.
TEST_F(Places, TheStartIsWhatTheEntranceSwitchGives) {
    const char* room_state[] = {"Entrance_Bg",
                                "Book_Stall_Bg",
                                "Car_Bg",
                                "Fountain_Bg",
                                "Anil_Bg",
                                "Electritian_Bg",
                                "Giant_Wheel_Bg",
                                "Giant_PH",
                                "Anil_PH",
                                "Key_PH",
                                "Laddar_PH",
                                "Tap_Valve_PH",
                                "Driver_PH",
                                "Nav_Here_Entrance",
                                "Nav_Here_Book_Stall",
                                "Nav_Here_Car",
                                "Nav_Here_Fountain",
                                "Nav_Here_Anil",
                                "Nav_Here_Electrician",
                                "Nav_Here_Giant_Wheel"};
    std::vector<bool> at_start;
    for (const char* name : room_state) at_start.push_back(object(name).active_self());
    const std::string layer = object("Fountain_Anim").get<SceneSprite>()->layer;
    run("Goto_Entrance_BG");
    for (std::size_t i = 0; i < at_start.size(); ++i)
        EXPECT_EQ(object(room_state[i]).active_self(), at_start[i]) << room_state[i];
    EXPECT_EQ(object("Fountain_Anim").get<SceneSprite>()->layer, layer);
}

// Every switch can be tapped from every place, the instruction panel included, while no
// close-up is open.
TEST_F(Places, EverySwitchIsUncoveredInEveryPlace) {
    const char* navs[] = {"Nav_Entrance", "Nav_Book_Stall",  "Nav_Car",        "Nav_Fountain",
                          "Nav_Anil",     "Nav_Electrician", "Nav_Giant_Wheel"};
    for (const char* n : navs) EXPECT_TRUE(topmost_at_centre(n)) << n << " at the start";
    for (const char* room : navs) {
        tap(room);
        for (const char* n : navs) EXPECT_TRUE(topmost_at_centre(n)) << n << " from " << room;
    }
    EXPECT_FALSE(shown("Instruction"));  // a signpost also closes the instruction panel
}

// What the rules name lies where its name says.
TEST_F(Places, ThingsLieWhereTheirNamesSay) {
    const std::pair<const char*, const char*> where[] = {
        {"Ladder_Obj", "Electritian_Bg"},
        {"Chain_Lock", "Electritian_Bg"},
        {"Laddar_Dummy", "Electritian_Bg"},
        {"Key_PH", "Electritian_Bg"},
        {"Man_Dull", "Car_Bg"},
        {"Man_Happy", "Car_Bg"},
        {"Car_Punture", "Car_Bg"},
        {"Car_Normal", "Car_Bg"},
        {"Car_Particle", "Car_Bg"},
        {"Fountain_Empty", "Fountain_Bg"},
        {"Fountain_Anim", "Fountain_Bg"},
        {"Anil_Particle", "Anil_Bg"},
        {"Anil_Anim", "Anil_Bg"},
        {"Laddar_Obj_Entrance", "Entrance_Bg"},
        {"Park_Button", "Entrance_Bg"},
        {"Giant_Wheel_Anim", "Giant_Wheel_Bg"},
        {"Wooden_Boz_Zoom_Open", "Wooden_Box_Zoom_Close"},
        {"Wooden_Box_Check_Button", "Wooden_Box_Zoom_Close"},
        {"Mail_Check_Button", "Mail_Close"},
        {"Tap_Button", "Tap_Valve_On_Fountain"},
    };
    for (const auto& [name, place] : where) {
        bool inside = false;
        for (SceneObject* o = object(name).parent(); o; o = o->parent())
            inside |= o->name() == place;
        EXPECT_TRUE(inside) << name << " is not in " << place;
    }
    const std::pair<const char*, const char*> checks[] = {
        {"Wooden_Box_Check_Button", "Wooden_Box_Puzzle_Check"},
        {"Mail_Check_Button", "Mail_Puzzle_Check"},
    };
    for (const auto& [button, operation] : checks)
        EXPECT_EQ(object(button).get<Button>()->on_click.at(0).operation, operation);
}

TEST_F(Places, TheLevelSelectOpensTheParkThroughTheLoadingScreen) {
    std::string error;
    Session session;
    ASSERT_TRUE(session.read_build_index(error)) << error;
    ASSERT_TRUE(session.load_start_scene("1", error)) << error;
    Engine& e = session.engine();
    SceneObject* card = e.scene()->find("Level_Park_Button");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->active_in_hierarchy());
    e.pointer_down(card->position());
    e.pointer_up(card->position());
    EXPECT_TRUE(e.scene()->find("Loading_Screen")->active_in_hierarchy());
    EXPECT_EQ(e.build_index_current(), 1);
    e.step(1.0 / 60);
    EXPECT_EQ(e.build_index_current(), 4);
    EXPECT_EQ(e.scene()->name, "park");
}

}  // namespace
}  // namespace ge::testing
