// What the first castle shows with the sound off: every drawn thing a player taps says what it
// is, a line said carries a speech bubble and not an empty box, the magic disc let go over the
// room shakes in its slot and says why, and the telescope's leaving the bar is said.

#include <functional>

#include "tests/castle_first/castle_level.h"

namespace ge::testing {
namespace {

// Puts the castle's rooms into a given state through the level's handlers, taps or drags something
// at its place on the screen, and reads back the notice the player would see. The table test works
// row by row: a fresh SetUp, the row's room, its preparation, one tap, then a check of the
// notice's text and icon and of the count of answers shown. The other tests follow the items:
// those lying on drawn things are taken, and the magic disc is dragged, tapped and collected.
// Sounds and answers pile up over a test, so they are cleared or counted just before the action
// being judged.
class Looks : public CastleLevel {
  public:  // table cases act through these
    using CastleLevel::drag_slot_to;
    using CastleLevel::run;
    using CastleLevel::seconds;
    using CastleLevel::slot_of;
    using CastleLevel::take_item;
    std::string notice() { return text("Intract_Text"); }
    std::string notice_icon() {
        return std::string(sprite_name(object("Intract_Item").get<UiImage>()->sprite));
    }
    // The magic disc out of the solved panel, in the bar.
    void take_disc() {
        // Set directly, so that no caller has to work the telescope first.
        main().Telescop_Symbol_Reveal = true;
        take_item("Telescope_PickUp", "Telescope_Icon");
        run("Goto_3rd_BG");
        run("Star_Bg_Pick_Up");
        pickup("Star_Bg_Icon");
        // Called by name on the controller; one frame then passes before a caller asks which slot
        // holds the disc.
        engine().call(main(), "add_Sprite");
        frames(1);
    }
};

TEST_F(Looks, DrawnThingsSayWhatTheyAreWithASpeechBubble) {
    struct Case {
        const char* room;
        // The row is handed the fixture instead of capturing it, so whatever it calls must be
        // public in Looks: the test's own class derives from Looks and cannot reach protected
        // members through a Looks&.
        std::function<void(Looks&)> before;
        const char* tapped;
        const char* line;
        Vec2 offset{};  // from the tapped thing's centre
    };
    // The loop calls before() on every row, and calling an empty std::function throws, so rows
    // without preparation need a real callable.
    const auto nothing = [](Looks&) {};
    const Case cases[] = {
        {"Goto_1st_BG", nothing, "Hall_Banner_Blue",
         "A blue banner with a gold diamond. Nothing behind it."},
        {"Goto_1st_BG", nothing, "Hall_Banner_Right",
         "A red banner with a gold diamond. Nothing behind it."},
        {"Goto_1st_BG", [](Looks& l) { l.take_item("Ladder_Pick_Up", "Ladder_Icon"); },
         "Hall_Banner_Left", "A red banner with a gold diamond. Nothing behind it."},
        {"Goto_1st_BG", nothing, "Hall_Window_Right",
         "A narrow window on the night. Far too small to climb."},
        {"Goto_2nd_BG", nothing, "Store_Archway", "A dark archway, walled up a few steps in."},
        {"Goto_2nd_BG", [](Looks& l) { l.run("Sword_2_Pickup"); }, "Store_Crates",
         "Old crates, nailed shut. Nothing you need."},
        {"Goto_2nd_BG", nothing, "Store_Shelves",
         "Clay pots on the shelves, every one of them empty."},
        {"Goto_3rd_BG", nothing, "Globe", "An old globe of the world on its stand."},
        {"Goto_3rd_BG", nothing, "Panel_Niche", "A small niche under the symbol panel."},
        {"Goto_3rd_BG", nothing, "Chain_Room_Window",
         "A narrow window on the night. Far too small to climb."},
        {"Goto_2nd_BG",
         [](Looks& l) {
             // The row starts in the second room to fetch the barrel, then moves on, so the tap
             // happens in the third room.
             l.take_item("Barrel_Pick_Up", "Barrel_Icon");
             l.run("Goto_3rd_BG");
             l.drag_slot_to(l.slot_of("Barrel_Icon"), "ph_1");
             l.seconds(4.5);  // the barrel has stopped swinging
         },
         "Barrel_Hang_Obj", "The barrel weighs the chain down. The lamps are lit."},
        {"Goto_5th_BG", nothing, "Stair_Hall_Window",
         "A narrow window on the night. Far too small to climb."},
        {"Goto_4th_BG", nothing, "Great_Door", "It is locked."},
        {"Goto_1st_BG",
         [](Looks& l) {
             // Nothing is taken before the telescope in this row, so slot 1 is the telescope's.
             l.take_item("Telescope_PickUp", "Telescope_Icon");
             l.run("StaticView_Slot_1");
         },
         "Telescope_Sky", "Clouds hide the stars. Press Focus to clear them."},
        {"Goto_1st_BG",
         [](Looks& l) {
             l.take_item("Telescope_PickUp", "Telescope_Icon");
             l.run("StaticView_Slot_1");
             // The same object as in the row above must now give another line, because the symbols
             // have been revealed.
             l.run("Telescope_Reveal");
             l.seconds(2);
         },
         "Telescope_Sky", "Three symbols in the stars, numbered 1 to 3."},
        {"Goto_3rd_BG",
         [](Looks& l) {
             // By now the telescope has left the bar, so slot 1 opens the disc and not the
             // telescope.
             l.take_disc();
             l.run("StaticView_Slot_1");
         },
         "Disc_Face",
         "A disc of stars, with a gem set at its heart.",
         {0, 200}},
        {"Goto_1st_BG", [](Looks& l) { l.run("Button_1_Pickup"); }, "Hall_Table",
         "A sturdy wooden table."},
        {"Goto_4th_BG", [](Looks& l) { l.run("Sword_3_Pickup"); }, "Gate_Hall_Table",
         "A sturdy wooden table."},
        {"Goto_5th_BG", [](Looks& l) { l.run("Sword_4_Pickup"); }, "Stair_Hall_Crate",
         "An old crate, nailed shut. Nothing you need."},
        {"Goto_5th_BG", [](Looks& l) { l.run("Button_2_Pickup"); }, "Stair_Hall_Steps",
         "Stone steps up to a bare wall."},
        {"Goto_3rd_BG", nothing, "Chain", "Need More Weight"},
        {"Goto_2nd_BG",
         [](Looks& l) {
             // The same preparation as for the hanging barrel, but the tap is on the chain, whose
             // line must have changed from asking for more weight.
             l.take_item("Barrel_Pick_Up", "Barrel_Icon");
             l.run("Goto_3rd_BG");
             l.drag_slot_to(l.slot_of("Barrel_Icon"), "ph_1");
             l.seconds(4.5);
         },
         "Chain", "The chain holds the barrel fast."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tapped);
        SetUp();
        run(c.room);
        c.before(*this);
        // Counted after the preparation, which may have shown answers of its own, so a rise can
        // come only from the tap.
        const auto answers = engine().answers_shown().count();
        game.tap(object(c.tapped).position() + c.offset);
        frames(10);
        EXPECT_EQ(notice(), c.line);
        EXPECT_TRUE(shown("Notification_"));
        EXPECT_EQ(notice_icon(), "Castle_Speech");
        EXPECT_GT(engine().answers_shown().count(), answers);
    }
}

// The items lying on the crates and between the shelves are still taken by a tap on them.
TEST_F(Looks, ItemsOnTheCratesAndShelvesAreTakenNotDescribed) {
    // Both items lie over things with a line of their own. If the crates or shelves took the tap,
    // the sword count would stay 0 and the key would be in no slot, which slot_of reports as 0.
    run("Goto_2nd_BG");
    tap("Sword_2_Obj");
    tap("Key_Obj");
    frames(10);
    EXPECT_EQ(main().Sword_Count, 1);
    EXPECT_NE(slot_of("Key_Icon"), 0);
    EXPECT_EQ(notice(), "key Picked Up");
    EXPECT_EQ(notice_icon(), "Key_Icon");  // an item's notice keeps its picture
}

TEST_F(Looks, TheDiscLetGoOverTheRoomShakesInItsSlotAndSaysWhy) {
    // An earlier refused drop from the same slot has glided home: the key, then used up.
    take_item("Key_Pick_Up", "Key_Icon");
    // The refused key leaves slot 1 with a finished glide behind it; once the key is used, the
    // disc takes that same slot.
    run("Goto_3rd_BG");
    drag_slot_to(1, "Globe");
    seconds(1);
    run("Goto_4th_BG");
    run("Fish_Locker_View");
    drag_slot_to(1, "ph_3");
    ASSERT_TRUE(main().KEY_Placed);
    run("Zoom_Window_Exit");
    take_disc();
    const int n = slot_of("Star_Bg_Icon");
    // With the disc in another slot, the checks below would say nothing about what the key's glide
    // left behind.
    ASSERT_EQ(n, 1);
    seconds(1);
    // The key's refused drop came earlier in this test, so its sound must not count for the disc.
    forget_sounds();
    const auto answers = engine().answers_shown().count();
    drag_slot_to(n, "Globe");
    frames(1);
    EXPECT_TRUE(sound_played("Refuse"));
    EXPECT_GT(engine().answers_shown().count(), answers);
    EXPECT_EQ(text("Intract_Text"),
              "Nothing here takes the disc. Tap it in the bar to look closer.");
    EXPECT_NE(slot(n).draw_offset.x, 0.0f);            // shaking
    EXPECT_LT(std::abs(slot(n).draw_offset.y), 1.0f);  // about its slot, not elsewhere
    // One frame after the drop the shake is under way; a second later the offset must be exactly
    // zero on both axes.
    seconds(1);
    EXPECT_EQ(slot(n).draw_offset.x, 0.0f);  // at rest in its slot
    EXPECT_EQ(slot(n).draw_offset.y, 0.0f);
    EXPECT_EQ(slot_sprite(n), "Star_Bg_Icon");
    EXPECT_FALSE(shown("Zoom_Window_Image"));
}

TEST_F(Looks, TheDiscTappedOpensItsCloseUpWithoutARefusal) {
    take_disc();
    forget_sounds();
    const int n = slot_of("Star_Bg_Icon");
    // A press and release on the slot itself must count as a tap, not as a drop that nothing
    // accepts.
    game.tap(slot(n).object().position());
    frames(2);
    EXPECT_FALSE(sound_played("Refuse"));
    EXPECT_TRUE(shown("Star_Bg"));
}

TEST_F(Looks, TakingTheDiscSaysTheTelescopeIsPutAway) {
    take_disc();
    EXPECT_EQ(slot_of("telescope_Icon"), 0);
    EXPECT_EQ(notice(), "Magic Disc Picked Up");
    // Two notices follow each other: the disc's own first, then the telescope's, which carries the
    // item's picture and not the speech bubble.
    seconds(3);
    EXPECT_EQ(notice(), "The telescope is put away: its stars are read.");
    EXPECT_EQ(notice_icon(), "telescope_Icon");
}

}  // namespace
}  // namespace ge::testing
