// Every move in the first castle answered: drops land on what a player aims at and are refused
// with a sound elsewhere, and what stays shut says so.

#include <functional>

#include "tests/castle_first/castle_level.h"

namespace ge::testing {
namespace {

// Fixture for the two table tests and the locker test below. Table entries receive it as an
// Answers&, and the using lines make the protected steps of CastleLevel callable from their
// lambdas.
class Answers : public CastleLevel {
  public:  // table cases act through these
    using CastleLevel::drag_slot_to;
    using CastleLevel::take;
    using CastleLevel::tap;
    // Covers the sounds since the last forget_sounds, so call that just before the move under
    // test.
    bool refused() { return sound_played("Refuse"); }
    std::string notice() { return text("Intract_Text"); }
    void take_swords() {
        take({"Sword_1_Pickup", "Sword_2_Pickup", "Sword_3_Pickup", "Sword_4_Pickup"});
    }
};

// Each case takes one item, goes to a room, drops the item at an offset from a target and then
// checks two things that must agree: the level's flag for that item and the refusal sound. A
// landing must be silent of "Refuse", and a miss must leave the flag unset and play it.
TEST_F(Answers, ADropLandsOnWhatAPlayerAimsAtAndIsRefusedWithASoundElsewhere) {
    struct Case {
        const char* what;
        const char* pickup;  // its handler
        const char* icon;    // the icon image of an ordinary item, or none for a stack
        const char* room;
        const char* close_up;  // opened before the drop, or none
        const char* target;
        // Added to the target's position: {80, 80} on "Sword_Ring_1" tries the ring's edge, and {}
        // the position itself.
        Vec2 offset;
        std::function<bool(const Main_Script&)> landed;
        bool lands;
    };
    auto barrel = [](const Main_Script& m) { return m.Barrel_Placed; };
    auto key = [](const Main_Script& m) { return m.KEY_Placed; };
    auto ladder = [](const Main_Script& m) { return m.Ladder_Placed; };
    auto sword = [](const Main_Script& m) { return m.Blue_Sword_Placed; };
    auto button = [](const Main_Script& m) { return m.Button_1_Placed; };
    // A gem that lands ends the level, so the finish flag stands for its placement.
    auto gem = [](const Main_Script& m) { return m.finished; };
    const Case cases[] = {
        {"barrel on the chain's top",
         "Barrel_Pick_Up",
         "Barrel_Icon",
         "Goto_3rd_BG",
         nullptr,
         "Chain",
         {0, -150},
         barrel,
         true},
        {"barrel on the globe",
         "Barrel_Pick_Up",
         "Barrel_Icon",
         "Goto_3rd_BG",
         nullptr,
         "Globe",
         {},
         barrel,
         false},
        {"key on the locker in the room",
         "Key_Pick_Up",
         "Key_Icon",
         "Goto_4th_BG",
         nullptr,
         "Fish_Locker_Button",
         {0, -100},
         key,
         true},
        {"key on the padlock in the close-up",
         "Key_Pick_Up",
         "Key_Icon",
         "Goto_4th_BG",
         "Fish_Locker_View",
         "Fish_LOCK_",
         {60, -80},
         key,
         true},
        {"key on the great door",
         "Key_Pick_Up",
         "Key_Icon",
         "Goto_4th_BG",
         nullptr,
         "Great_Door",
         {},
         key,
         false},
        {"ladder high in the hatch's beam",
         "Ladder_Pick_Up",
         "Ladder_Icon",
         "Goto_5th_BG",
         nullptr,
         "Hatch_Beam",
         {0, -250},
         ladder,
         true},
        {"ladder on the crate",
         "Ladder_Pick_Up",
         "Ladder_Icon",
         "Goto_5th_BG",
         nullptr,
         "Sword_4_Obj",
         {},
         ladder,
         false},
        {"sword on the edge of the blue ring",
         "Sword_1_Pickup",
         nullptr,
         "Goto_Upstair_BG",
         nullptr,
         "Sword_Ring_1",
         {80, 80},
         sword,
         true},
        {"sword on the shield",
         "Sword_1_Pickup",
         nullptr,
         "Goto_Upstair_BG",
         nullptr,
         "Shield_On_Wall",
         {},
         sword,
         false},
        {"sword on the ring under the shield's close-up",
         "Sword_1_Pickup",
         nullptr,
         "Goto_Upstair_BG",
         "Shield_Clue_View",
         "Sword_Ring_1",
         {},
         sword,
         false},
        {"button on the edge of the first socket",
         "Button_1_Pickup",
         nullptr,
         "Goto_3rd_BG",
         nullptr,
         "Button_1_Socket",
         {0, 75},
         button,
         true},
        {"button on the first dial",
         "Button_1_Pickup",
         nullptr,
         "Goto_3rd_BG",
         nullptr,
         "Symbol_B1",
         {},
         button,
         false},
        {"gem low on the lit door",
         "Gem_Pick_Up",
         "Gem_Icon",
         "Goto_4th_BG",
         nullptr,
         "Great_Door",
         {0, 250},
         gem,
         true},
        {"gem on the locker",
         "Gem_Pick_Up",
         "Gem_Icon",
         "Goto_4th_BG",
         nullptr,
         "Fish_Locker_Button",
         {},
         gem,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The test framework has already run SetUp once; running it again loads the level anew for
        // each case, so an item placed by one case cannot decide the next.
        SetUp();
        // Comparing with a std::string compares the characters; two plain char pointers would
        // compare addresses. light_up hangs the barrel itself, so the barrel cases, which test
        // that very drop, must start without it.
        const bool barrel_case = c.pickup == std::string("Barrel_Pick_Up");
        if (!barrel_case) light_up();  // the ladder and the gem need it
        if (c.icon)
            take_item(c.pickup, c.icon);
        else
            take({c.pickup});
        run(c.room);
        // Opened after the room, so the close-up lies over the target. The same "Sword_Ring_1"
        // that takes a sword in the open room must refuse it under the shield's close-up.
        if (c.close_up) run(c.close_up);
        // Drops the sounds of the pickup and the room change, leaving only those of the drop for
        // refused().
        forget_sounds();
        // slot_of needs the name shown in the slot, which for the ladder is "Ladder_Icon 2" and
        // not the icon object's name. Stacks have no icon in the table, so the pickup's first
        // letter decides: 'S' for swords, otherwise buttons. A third kind of stack would need its
        // own branch.
        const std::string icon =
            c.icon ? (c.icon == std::string("Ladder_Icon") ? "Ladder_Icon 2" : c.icon)
                   : (c.pickup[0] == 'S' ? "Sword_Icon" : "Button_Icon");
        drag_slot_to(slot_of(icon), c.target, c.offset);
        EXPECT_EQ(c.landed(main()), c.lands);
        EXPECT_EQ(refused(), !c.lands);
    }
}

// Each case acts on a closed thing in a freshly loaded level, then checks the exact notice line,
// that the notice is visible and, where one is named, the sound.
TEST_F(Answers, WhatStaysShutSaysSo) {
    struct Case {
        const char* what;
        std::function<void(Answers&)> act;
        const char* line;  // on the notice
        // A nullptr leaves the sound unchecked; it does not demand silence.
        const char* sound;
    };
    // Puts a sword in each of the four rings and turns them to the right code: blue twice, red
    // once, yellow three times, pink twice. The shield's close-up is never opened, so the clue is
    // the one thing still missing when the wheel is tapped.
    auto swords_right_unseen = [](Answers& a) {
        a.take_swords();
        a.run("Goto_Upstair_BG");
        for (int ring = 1; ring <= 4; ++ring)
            a.drag_slot_to(a.slot_of("Sword_Icon"), "Sword_Ring_" + std::to_string(ring));
        for (const char* turn :
             {"Blue_Sword_Rotation", "Blue_Sword_Rotation", "Red_Sword_Rotation",
              "Yellow_Sword_Rotation", "Yellow_Sword_Rotation", "Yellow_Sword_Rotation",
              "Pink_Sword_Rotation", "Pink_Sword_Rotation"})
            a.run(turn);
        // The drops and turns may have made sounds of their own; only the wheel's answer should
        // count.
        a.forget_sounds();
        a.tap("Ship_Sheel_Button");
    };
    const Case cases[] = {
        {"the wheel with the swords wrong",
         [](Answers& a) {
             // No sword has been placed at all, which the wheel answers in the same way as a wrong
             // code.
             a.run("Goto_5th_BG");
             a.run("Goto_Upstair_BG");
             a.tap("Ship_Sheel_Button");
         },
         "It doesn't open.", "wrong"},
        {"the wheel with the swords right but the shield unseen", swords_right_unseen,
         "The code fits, but something is still missing.", "wrong"},
        {"the great door",
         [](Answers& a) {
             a.run("Goto_4th_BG");
             a.tap("Great_Door");
         },
         "It is locked.", "Refuse"},
        {"the hatch out of reach",
         [](Answers& a) {
             a.run("Goto_5th_BG");
             a.tap("Hatch_Beam");
         },
         "It is too high to reach.", nullptr},
        {"the padlock in the close-up",
         [](Answers& a) {
             a.run("Goto_4th_BG");
             a.run("Fish_Locker_View");
             a.tap("Fish_LOCK_");
         },
         "It is locked. It needs a key.", "Refuse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        forget_sounds();
        c.act(*this);
        frames(10);
        EXPECT_EQ(notice(), c.line);
        EXPECT_TRUE(shown("Notification_"));
        if (c.sound) EXPECT_TRUE(sound_played(c.sound)) << c.sound;
    }
}

// The opened locker shows the telescope in its close-up, taken from there as from the room.
TEST_F(Answers, TheOpenedLockerHoldsTheTelescopeUntilItIsTaken) {
    take_item("Key_Pick_Up", "Key_Icon");
    run("Goto_4th_BG");
    run("Fish_Locker_View");
    drag_slot_to(slot_of("Key_Icon"), "ph_3");
    // Everything after this depends on the key having landed, so the test stops here if it did
    // not.
    ASSERT_TRUE(main().KEY_Placed);
    EXPECT_FALSE(shown("Locker_Telescope"));  // not over the turning key
    // KEY_Placed is set at the drop, but the telescope appears only later, once the key has had
    // time to turn.
    seconds(3.5);
    EXPECT_TRUE(shown("Locker_Telescope"));
    EXPECT_TRUE(shown("Fish_Locker_Zoom_Open"));  // open in its close-up
    EXPECT_TRUE(shown("Fish_Locker_Open"));       // and in the room
    EXPECT_FALSE(shown("Fish_Locker_Lock"));
    // A tap at the telescope's place, not a direct call of its handler, so this also proves that
    // it can be reached within the close-up.
    tap("Locker_Telescope");
    frames(2);
    // Slots are numbered from 1; 0 means that no slot holds the item.
    EXPECT_NE(slot_of("telescope_Icon"), 0);
    EXPECT_FALSE(shown("Locker_Telescope"));
    run("Zoom_Window_Exit");
    EXPECT_FALSE(shown("Telescope_Obj"));  // taken: its place in the room is empty too
    // Opening the close-up a second time must show the state reached, not the initial one: locker
    // open, with lock, key and telescope all gone.
    run("Fish_Locker_View");
    EXPECT_FALSE(shown("Locker_Telescope"));
    EXPECT_FALSE(shown("Fish_LOCK_"));
    EXPECT_FALSE(shown("Key_Open_Anim"));  // the key has gone with the lock
    EXPECT_TRUE(shown("Fish_Locker_Zoom_Open"));
}

}  // namespace
}  // namespace ge::testing

namespace ge::testing {
namespace {

class NoticePlace : public CastleLevel {};

// A line said in a room goes with the room: not over the next room, nor over a close-up.
TEST_F(NoticePlace, ALineSaidInARoomDoesNotStayOverTheNextOrOverACloseUp) {
    // The two ways to leave the line behind: a change of room, and a close-up opened in the same
    // room. Each starts from a new level.
    for (const char* away : {"Goto_5th_BG", "Fish_Locker_View"}) {
        SCOPED_TRACE(away);
        SetUp();
        run("Goto_4th_BG");
        tap("Great_Door");
        frames(10);
        // Without a notice on screen first, the check after leaving would pass without proving
        // anything.
        ASSERT_TRUE(shown("Notification_"));
        run(away);
        EXPECT_FALSE(shown("Notification_"));
    }
}

}  // namespace
}  // namespace ge::testing
