// The park level's start, items, characters, dollars, placements and drive-away.

#include "tests/park/park_level.h"

namespace ge::testing {
namespace {

using StartAndItems = ParkLevel;
using Dollars = ParkLevel;
using Placements = ParkLevel;

// Most of the kept objects lie in places that are not on display at the start: Car_Punture is in
// the car's place while the entrance is showing. The checks therefore read each object's own
// active flag, which does not depend on whether its parents are showing.
TEST_F(StartAndItems, TheLevelStartsWithWhatTheRulesHide) {
    const char* hidden[] = {"Key_Obj",
                            "Wooden_Boz_Zoom_Open",
                            "Mail_Open",
                            "Dollar_1",
                            "Dollar_2",
                            "Dollar_3",
                            "Man_Happy",
                            "Car_Normal",
                            "Tap_Valve_On_Fountain",
                            "Laddar_Obj_Entrance",
                            "Time_Notification_Panel",
                            "Notification_",
                            "Zoom_Window_Image",
                            "Transparency_Bg"};
    for (const char* name : hidden) EXPECT_FALSE(object(name).active_self()) << name;
    const char* kept[] = {"Ladder_Obj", "Chain_Lock",   "Fountain_Empty", "Car_Punture",
                          "Man_Dull",   "Laddar_Dummy", "Anil_Anim",      "Instruction"};
    for (const char* name : kept) EXPECT_TRUE(object(name).active_self()) << name;
    EXPECT_TRUE(park().Laddar_Locked);
    EXPECT_FALSE(interactable("Park_Button"));
    EXPECT_FALSE(interactable("Laddar_Button"));
    EXPECT_TRUE(bar().empty());
}

// Each item's tap in the scene is its pickup, then `pickup` with its icon, then a refill; the
// later dollars' taps are theirs alone.
TEST_F(StartAndItems, EachTapIsBoundToItsOperationsInOrder) {
    struct Case {
        const char* object;
        std::vector<std::string> operations;
    };
    // Laddar_Button and Laddar_Dummy share the handler Laddar_Pick_Up, but the dummy has neither
    // pickup nor add_Sprite bound after it. That is why tapping the chained ladder can post a
    // notice without a pickup sound or an icon in the bar.
    const Case cases[] = {
        {"Grease_OBJ", {"Grease_Pick_Up", "pickup", "add_Sprite"}},
        {"Waste_Paper_Obj", {"Waste_Paper_Pick_Up", "pickup", "add_Sprite"}},
        {"Tap_Wheel_Obj", {"Tap_Wheel_Pick_Up", "pickup", "add_Sprite"}},
        {"Key_Obj", {"Key_Pick_Up", "pickup", "add_Sprite"}},
        {"Laddar_Button", {"Laddar_Pick_Up", "pickup", "add_Sprite"}},
        {"Dollar_1", {"Dollar_1_Pickup", "pickup", "add_Sprite"}},
        {"Dollar_2", {"Dollar_2_Pickup"}},
        {"Dollar_3", {"Dollar_3_Pickup"}},
        {"Laddar_Dummy", {"Laddar_Pick_Up"}},
        {"Anil_Dummy", {"Anil_Distrub"}},
        {"Man_Dull", {"Driver_Need_Dollar"}},
    };
    // Nothing is tapped here; the bindings are read from the scene as data. Comparing whole
    // vectors pins both order and length, so a swapped pair or one extra operation fails as well
    // as a missing one.
    for (const Case& c : cases) {
        std::vector<std::string> bound;
        for (const Binding& b : object(c.object).get<Button>()->on_click)
            bound.push_back(b.operation);
        EXPECT_EQ(bound, c.operations) << c.object;
    }
}

TEST_F(StartAndItems, TakingAnItemHidesItPostsItsNoticeAndPlaysThePickupSound) {
    struct Case {
        const char* object;
        std::function<void(ParkLevel&)> reach;
        const char* message;
        const char* icon;
    };
    // The reach step leaves the item's close-up open, because the item is tapped inside it. The
    // shared take_ helpers would not do here: they also tap the item and close the window, leaving
    // nothing to observe.
    const Case cases[] = {
        {"Grease_OBJ", [](ParkLevel& l) { l.open_box(); }, "Grease Picked Up", "Grease"},
        {"Tap_Wheel_Obj", [](ParkLevel& l) { l.open_mailbox(); }, "Pipe Valve Picked Up", "wheel"},
        {"Waste_Paper_Obj",
         [](ParkLevel& l) {
             l.tap("Nav_Book_Stall");
             l.tap("Dustbin_In_Room");
         },
         "Paper Picked Up", "Waste_Paper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // The level is loaded afresh for each row, in addition to the load the test framework does
        // before the body. Without it the second row would still hold Grease, and the comparison
        // with a one-icon bar would fail.
        SetUp();
        c.reach(*this);
        // Reaching the item takes several taps of its own, so the record is cleared to make sure
        // that a pickup sound found below comes from the item's tap.
        forget_sounds();
        tap(c.object);
        EXPECT_FALSE(object(c.object).active_self());
        EXPECT_TRUE(shown("Notification_"));
        EXPECT_EQ(text("Intract_Text"), c.message);
        EXPECT_EQ(sprite_of("Intract_Item"), c.icon);
        EXPECT_TRUE(sound_played("pickup"));
        frames(1);
        EXPECT_EQ(bar(), std::vector<std::string>{c.icon});
    }
}

TEST_F(StartAndItems, TakingTheGreaseOrTheTapWheelEndsItsPuzzle) {
    take_grease();
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(interactable("Button_" + std::to_string(i)));
    open_mailbox();
    // The 7 is the state after the seven presses in open_mailbox (1, 2, 2, 1, 2, 1, 1). The check
    // button leaves it alone; it is taking the wheel that sets it back to 0 and switches both mail
    // buttons off.
    EXPECT_EQ(park().Flower_Order, 7);
    tap("Tap_Wheel_Obj");
    EXPECT_EQ(park().Flower_Order, 0);
    EXPECT_TRUE(park().Tap_Wheel_Picked);
    EXPECT_FALSE(interactable("Mail_Button_1"));
    EXPECT_FALSE(interactable("Mail_Button_2"));
}

TEST_F(StartAndItems, TheChainedLadderOnlySaysSoAndTheKeyFreesIt) {
    close_instruction();
    tap("Nav_Electrician");
    // Hit testing decides which of two objects answers at the ladder. While the chain is on, the
    // dummy must be on top; after the key is used, Laddar_Button must be, or the ladder could not
    // be taken.
    EXPECT_TRUE(topmost_at_centre("Laddar_Dummy"));
    forget_sounds();
    tap("Laddar_Dummy");
    EXPECT_EQ(text("Intract_Text"), "Ladder is locked");
    EXPECT_EQ(sprite_of("Intract_Item"), "Ladder_Icon 2");
    EXPECT_FALSE(sound_played("pickup"));
    EXPECT_TRUE(shown("Ladder_Obj"));
    frames(1);
    EXPECT_TRUE(bar().empty());

    // Getting the key leads through the book stall and Anil's place, so the test has to walk back
    // to the electrician before the drop; a placeholder is shown only in its own place.
    take_key();
    tap("Nav_Electrician");
    drag_item_to("key", "Key_PH");
    EXPECT_TRUE(logged("KEY GIVE"));
    EXPECT_EQ(text("Intract_Text"), "Laddar Unlocked");
    EXPECT_FALSE(shown("Chain_Lock"));
    EXPECT_TRUE(topmost_at_centre("Laddar_Button"));
    tap("Laddar_Button");
    EXPECT_EQ(text("Intract_Text"), "Laddar Picked Up");
    EXPECT_FALSE(shown("Ladder_Obj"));
    frames(1);
    EXPECT_EQ(bar(), std::vector<std::string>{"Ladder_Icon 2"});
}

// Anil, the driver and the dry wheel answer with the blank icon, and take nothing.
TEST_F(StartAndItems, CharactersAndTheDryWheelAnswerWithTheBlankIcon) {
    struct Case {
        const char* room;
        const char* tapped;
        const char* message;
        bool wrong_sound;
    };
    const Case cases[] = {
        {"Nav_Anil", "Anil_Dummy", "Don't distrub me", false},
        {"Nav_Car", "Man_Dull", "I need 3 Dollar", false},
        {"Nav_Giant_Wheel", "Giant_Wheel_Operate_Button", "Need some Lubricant", true},
    };
    close_instruction();
    // The rows share one level, with no reload between them. The checks after the loop rely on
    // this: they look at what all three refusals together have left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        tap(c.room);
        forget_sounds();
        tap(c.tapped);
        EXPECT_EQ(text("Intract_Text"), c.message);
        EXPECT_EQ(sprite_of("Intract_Item"), "Park_Speech");
        EXPECT_EQ(sound_played("wrong"), c.wrong_sound);
        EXPECT_FALSE(sound_played("pickup"));
    }
    EXPECT_EQ(object("Giant_Wheel_Anim").get<Animator>()->current_state(),
              "Giant_Wheel_Rotation_Jerk");
    // The refused start must leave the button usable, since the player has to press it again once
    // the wheel is greased.
    EXPECT_TRUE(interactable("Giant_Wheel_Operate_Button"));
    // The wait is longer than the 2.1 seconds the other tests allow for a dollar and the 1.1
    // seconds take_key allows for the key, so a reward wrongly started by one of these taps would
    // have appeared by now.
    seconds(2.5);
    EXPECT_FALSE(object("Dollar_1").active_self());
    EXPECT_FALSE(object("Key_Obj").active_self());
}

// Whatever the order of the repairs, each offer shows the next dollar, so the bar goes from the
// one-dollar to the two- and three-dollar icon and holds nothing else at the end.
TEST_F(Dollars, EachRepairOffersTheNextDollarWhateverTheOrder) {
    using Repair = std::function<void(ParkLevel&)>;
    // Each repair is cut down to its last tap. The preparation in the loop has already used every
    // item, which leaves the three free to run in any order.
    const Repair board = [](ParkLevel& l) {
        l.tap("Nav_Entrance");
        l.tap("Park_Button");
    };
    const Repair wheel = [](ParkLevel& l) {
        l.tap("Nav_Giant_Wheel");
        l.tap("Giant_Wheel_Operate_Button");
    };
    const Repair tap_open = [](ParkLevel& l) {
        l.tap("Nav_Fountain");
        l.tap("Tap_Button");
    };
    struct Case {
        const char* name;
        std::vector<Repair> repairs;
    };
    const Case cases[] = {
        {"board, wheel, tap", {board, wheel, tap_open}},
        {"tap, wheel, board", {tap_open, wheel, board}},
        {"wheel, board, tap", {wheel, board, tap_open}},
    };
    const char* dollars[] = {"Dollar_1", "Dollar_2", "Dollar_3"};
    const char* icons[] = {"One_Dollar_Icon", "Two_Dollar_Icon", "three-dollar icon"};
    const char* messages[] = {"You got one Dollar", "You got two Dollar", "You got three Dollar"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        close_instruction();
        take_grease();
        take_tap_wheel();
        stand_ladder_at_entrance();
        grease_the_wheel();  // counted now, offered when the wheel starts
        fit_tap_wheel();
        tap("Nav_Entrance");
        // The paper, key, ladder, grease and tap wheel have all been used by now. Starting from an
        // empty bar lets the later checks expect exactly one icon.
        EXPECT_TRUE(bar().empty());
        for (int i = 0; i < 3; ++i) {
            c.repairs[i](*this);
            seconds(2.1);
            EXPECT_EQ(text("Intract_Text"), messages[i]);
            // Dollars follow the order of the offers and are not tied to a repair. In the row that
            // begins with the tap, the first round still shows Dollar_1, and Dollar_2 and Dollar_3
            // stay hidden.
            for (int d = 0; d < 3; ++d) EXPECT_EQ(shown(dollars[d]), d == i) << dollars[d];
            forget_sounds();
            take_offered_dollar(dollars[i]);
            // The later dollars' sound follows the refill, which ends their handler while the
            // bar is not full.
            EXPECT_EQ(sound_played("pickup"), i == 0) << dollars[i];
            EXPECT_FALSE(shown("Transparency_Bg"));
            // A new note replaces the one before it: after the second round the bar is just
            // Two_Dollar_Icon, with no One_Dollar_Icon beside it.
            EXPECT_EQ(bar(), std::vector<std::string>{icons[i]});
        }
        EXPECT_EQ(park().Dollar_Order, 3);
    }
}

// Two repairs within two seconds: both offers come, the first dollar on top and named by the
// notice, the backdrop stays until both are taken, and taking them in turn still leaves only
// the next note in the bar.
TEST_F(Dollars, OffersThatComeTogetherAreTakenInTurn) {
    close_instruction();
    take_grease();
    stand_ladder_at_entrance();
    grease_the_wheel();
    tap("Nav_Entrance");
    // No wait stands between this tap and the wheel's start, so the two delays overlap and the
    // single 2.1 seconds below covers both. A wait of that length here would bring the offers one
    // after the other.
    tap("Park_Button");
    tap("Nav_Giant_Wheel");
    tap("Giant_Wheel_Operate_Button");
    seconds(2.1);
    EXPECT_TRUE(shown("Dollar_1"));
    EXPECT_TRUE(shown("Dollar_2"));
    EXPECT_TRUE(topmost_at_centre("Dollar_1"));
    EXPECT_EQ(text("Intract_Text"), "You got one Dollar");  // the note on top
    take_offered_dollar("Dollar_1");
    EXPECT_TRUE(topmost_at_centre("Dollar_2"));
    EXPECT_EQ(text("Intract_Text"), "You got two Dollar");
    EXPECT_TRUE(shown("Transparency_Bg"));  // until the last note is taken
    EXPECT_TRUE(shown("PaperBlast_Anim"));
    take_offered_dollar("Dollar_2");
    EXPECT_FALSE(shown("Transparency_Bg"));
    EXPECT_FALSE(shown("PaperBlast_Anim"));
    EXPECT_EQ(bar(), std::vector<std::string>{"Two_Dollar_Icon"});
}

TEST_F(Dollars, TheBurstAroundAnOfferedDollarFlashesWhenTapped) {
    close_instruction();
    stand_ladder_at_entrance();
    tap("Park_Button");
    seconds(2.1);
    // The fixture's tap aims at an object's centre, which would take the note. The finger is
    // therefore sent by hand to a point 200 units from it, off the note but still on the burst.
    const Vec2 beside_the_note = object("Dollar_1").position() + Vec2{0, 200};
    engine().pointer_down(beside_the_note);
    engine().pointer_up(beside_the_note);
    EXPECT_EQ(object("PaperBlast_Anim").get<Animator>()->current_state(), "Conflict");
    EXPECT_TRUE(shown("Dollar_1"));
}

// Each row's item fits only at its own place in its own room; elsewhere the failure line is
// printed and the icon goes home.
TEST_F(Placements, EachItemFitsOnlyAtItsPlaceInItsRoom) {
    struct Case {
        const char* icon;
        std::function<void(ParkLevel&)> take;
        const char* wrong_room;
        const char* room;
        const char* placeholder;
        const char* failure;
        const char* success;
        const char* shown_after;
    };
    const Case cases[] = {
        {"Grease", [](ParkLevel& l) { l.take_grease(); }, "Nav_Fountain", "Nav_Giant_Wheel",
         "Giant_PH", "gREASE-nOT APPPLIED", "Grease_Appplied", nullptr},
        {"Waste_Paper", [](ParkLevel& l) { l.take_waste_paper(); }, "Nav_Electrician", "Nav_Anil",
         "Anil_PH", "Paper not throw", "Paper throw", "Anil_Particle"},
        {"wheel", [](ParkLevel& l) { l.take_tap_wheel(); }, "Nav_Giant_Wheel", "Nav_Fountain",
         "Tap_Valve_PH", "tap NOT PLACED", "tap fixed", "Tap_Valve_On_Fountain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        SetUp();
        close_instruction();
        c.take(*this);
        tap(c.wrong_room);
        // The placeholder's position can be read although its place is not showing, so the drop
        // lands on the same point as the later, successful one. Only the room differs between the
        // two attempts.
        drag_item_to(c.icon, c.placeholder);
        EXPECT_TRUE(logged(c.failure));
        EXPECT_FALSE(logged(c.success));
        // A result of 0 means the icon is in no slot; slots count from 1. The test stops there,
        // because the number is used to look up the slot and its home position.
        const int n = slot_of(c.icon);
        ASSERT_NE(n, 0);
        EXPECT_EQ(slot(n).object().position(),
                  object("Slot_" + std::to_string(n) + "_Child").position());
        tap(c.room);
        drag_item_to(c.icon, c.placeholder);
        EXPECT_TRUE(logged(c.success));
        EXPECT_EQ(slot_of(c.icon), 0);
        if (c.shown_after) {
            EXPECT_TRUE(shown(c.shown_after));
        }
    }
}

// A dollar that no row takes goes back to its slot, also from a slot past the first.
TEST_F(Placements, AnUnusableDollarComesBackToItsSlot) {
    close_instruction();
    take_tap_wheel();
    take_grease();
    stand_ladder_at_entrance();  // the waste paper and key are used; the board can be mended
    tap("Park_Button");
    seconds(2.1);
    take_offered_dollar("Dollar_1");
    // The order matters as well as the contents, since the checks below address slot 3 directly.
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    ASSERT_EQ(bar(), (std::vector<std::string>{"wheel", "Grease", "One_Dollar_Icon"}));
    tap("Nav_Car");
    // This is the right room and the right placeholder, the same drop that succeeds with the
    // three-dollar icon, so the refusal depends on the note alone.
    drag_item_to("One_Dollar_Icon", "Driver_PH");
    frames(20);
    EXPECT_EQ(slot(3).object().position(), object("Slot_3_Child").position());
    // The position alone would not prove the return, as an icon can lie in the right spot under a
    // different parent. Comparing addresses checks that it hangs under that very object again.
    EXPECT_EQ(slot(3).object().parent(), &object("slot_3_parent"));
    EXPECT_TRUE(shown("Man_Dull"));
    EXPECT_EQ(bar(), (std::vector<std::string>{"wheel", "Grease", "One_Dollar_Icon"}));
}

// The three dollars: the driver is happy at once, the car mended a second later, the driver
// walks a second after that, the car drives off, and the finish comes four seconds in.
TEST_F(Placements, ThreeDollarsBringTheDriveAwayAndTheFinish) {
    close_instruction();
    earn_three_dollars();
    tap("Nav_Car");
    drag_item_to("three-dollar icon", "Driver_PH");
    EXPECT_TRUE(logged("tap fixed"));
    EXPECT_FALSE(shown("Man_Dull"));
    EXPECT_TRUE(shown("Man_Happy"));
    EXPECT_EQ(text("Intract_Text"), "Thank You My Dear");
    EXPECT_TRUE(bar().empty());
    // The extra 0.05 puts the checks just past each mark, at about 1.05, 2.05, 3.05 and 4.05
    // seconds after the drop. The finish panel is thus seen to be absent at 3.05 and present at
    // 4.05.
    seconds(1.05);
    EXPECT_TRUE(shown("Car_Normal"));
    EXPECT_FALSE(shown("Car_Punture"));
    EXPECT_TRUE(shown("Car_Particle"));
    seconds(1.0);
    EXPECT_EQ(object("Man_Happy").get<Animator>()->current_state(), "driver-Anim");
    seconds(1.0);
    EXPECT_FALSE(shown("Man_Happy"));
    EXPECT_FALSE(shown("Car_Particle"));  // the sparkle goes with the car
    EXPECT_EQ(object("Car_Normal").get<Animator>()->current_state(), "Car-Anim");
    EXPECT_FALSE(shown("Time_Notification_Panel"));
    seconds(1.0);
    EXPECT_TRUE(shown("Time_Notification_Panel"));
    EXPECT_EQ(engine().time_scale(), 0.0f);
    // The expected time is taken from the clock label, since the run's length depends on the steps
    // played before. The two spaces after "is" are part of the compared text.
    EXPECT_EQ(text("Your_Best_Time"), "Your Best Time is  " + text("Time_Text"));
    EXPECT_FALSE(shown("Notification_"));
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(slot(n).object().get<Button>()->interactable) << n;
}

}  // namespace
}  // namespace ge::testing
