// Every move in the house answered: drops land where a player aims at the thing, in the
// close-up or in the room; refused drops and wrong codes say so.

#include "house_level.h"
#include "levels/house/lines.h"

namespace ge::testing {
namespace {

// Prepares a drop in three steps: hold() puts an item in the bar, open() brings up the view it is
// dropped in, and drop_on() drags it there. Icons and sprites go by different names, so take() is
// given the icon, such as "Soap_Icn", while slot_of() looks for the sprite, such as "Soap_Icon".
class HouseDrops : public HouseLevel {
  protected:
    // Each item in the bar, each close-up ready for it.
    void hold(std::string_view item) {
        const std::pair<const char*, const char*> takes[] = {
            {"Hammar_Picked_Up", "hammer_Icon"}, {"Coin_Picked_Up", "Coin"},
            {"Sack_Picked_up", "Sack_Icon"},     {"Knife_Picked_Up", "knife"},
            {"Lever_Picked_Up", "Lever_Icon"},   {"Paper_Picked_Up", "paper_Clue_Icon"},
        };
        // An icon missing from the table takes nothing and reports nothing here; the mistake
        // surfaces in drop_on, where the item has no slot.
        for (const auto& [handler, icon] : takes)
            if (item == icon) take(handler, icon);
    }
    // An empty view stays in the room, a few words stand for set-ups that need several steps, and
    // anything else is run as the name of an operation. The "in bar" variants stop once the item
    // is in its slot, while "soap" and "frame" also tap that slot to open the close-up.
    void open(std::string_view view) {
        if (view.empty()) return;
        if (view == "soap") {
            object("Soap_Obj").set_active(true);
            take("Soap_Picked_Up", "Soap_Icn");
            game.tap(slot(slot_of("Soap_Icon")).object().position());
        } else if (view == "paper in bar") {
            take("Paper_Picked_Up", "paper_Clue_Icon");
        } else if (view == "soap in bar") {
            object("Soap_Obj").set_active(true);
            take("Soap_Picked_Up", "Soap_Icn");
        } else if (view == "frame") {
            photo_frame_in_bar();
            game.tap(slot(slot_of("Photo_Frame_Icon")).object().position());
        } else if (view == "frame in bar") {
            photo_frame_in_bar();
        } else {
            run(view);
        }
    }
    // Released at a corner of `target`'s drawn area, a tenth of its size in from the edge (or
    // `in` of it: a half is its middle); a target "bar:SPRITE" is the cell of the slot showing
    // that item.
    void drop_on(std::string_view sprite, std::string_view target, float in = 0.1f) {
        const bool in_bar = target.starts_with("bar:");
        // The rectangle is read after the view is open, since the target may lie in the close-up.
        // A target 50 wide at x = 100 gives a release at x = 105 for `in` = 0.1 and at x = 125 for
        // 0.5.
        const Rect r = in_bar ? slot_parent_of(target.substr(4)).rect() : object(target).rect();
        const Vec2 corner{r.x + r.w * in, r.y + r.h * in};
        // slot_of gives 0 when no slot shows the sprite, and the assertion returns from this
        // helper before slot(0) is asked for. It does not end the calling test, whose later checks
        // still run.
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite;
        game.drag(slot(n).object().position(), corner);
        frames(1);
    }
    // The parent is the fixed cell around the slot's draggable image. The sprite must be in the
    // bar, as no check is made here.
    SceneObject& slot_parent_of(std::string_view sprite) {
        return *slot(slot_of(sprite)).object().parent();
    }
};

TEST_F(HouseDrops, AnItemLandsOnTheThingAPlayerAimsAtInItsCloseUpOrInTheRoom) {
    struct Case {
        const char* icon;
        const char* sprite;
        const char* view;  // opened first, or empty for the room
        const char* target;
        const char* placed;  // the log line of the placement
        const char* shown;   // what it shows then
    };
    const Case cases[] = {
        {"hammer_Icon", "hammer_icon", "Wodden_Box_Button", "Wood_Over", "Hammar_placed",
         "Wooden_Box_Animation"},
        {"hammer_Icon", "hammer_icon", "", "Wood_Box_Obj", "Hammar_placed", "Wooden_Box_Animation"},
        {"Sack_Icon", "sack_icon", "Weight_Machine_View", "Weight_Machine", "Sack_Placed",
         "Sack_On_Machine"},
        {"Sack_Icon", "sack_icon", "", "Weight_Machine_Button", "Sack_Placed", "Sack_On_Machine"},
        {"knife", "knife_icon", "soap", "Soap_Half_Right", "Knife_Placed", "Soap_Anim_Controler"},
        {"Lever_Icon", "Lever__Icon", "Lever_View_Button", "Lever_Panel", "Lever_Placed",
         "Lever_B2"},
        {"Lever_Icon", "Lever__Icon", "", "Lever_Button", "Lever_Placed", "Lever_B2"},
        {"Coin", "coin_icon", "frame", "Photo_Frame_Screw", "coin_placed",
         "Photo_Frame_Anim_Controler"},
        {"Coin", "coin_icon", "frame in bar", "bar:Photo_Frame_Icon", "coin_placed",
         "Photo_Frame_Anim_Controler"},
        {"knife", "knife_icon", "soap in bar", "bar:Soap_Icon", "Knife_Placed",
         "Soap_Anim_Controler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " on " + c.target);
        // Called by hand for each case, so that items, placements and open views of the previous
        // case do not carry over.
        SetUp();
        if (std::string_view(c.icon) == "Sack_Icon") object("Sack_Obj").set_active(true);
        hold(c.icon);
        open(c.view);
        // Cleared only after the item is held and the view is open, so the log and the sounds
        // checked below come from the drop alone.
        game.engine.log().clear();
        forget_sounds();
        drop_on(c.sprite, c.target, 0.5f);
        EXPECT_TRUE(logged(c.placed));
        // Slot 0 means that no slot shows the sprite any more: the placement has used the item up.
        EXPECT_EQ(slot_of(c.sprite), 0);
        EXPECT_TRUE(shown(c.shown));
        EXPECT_FALSE(sound_played("Refuse"));
    }
}

TEST_F(HouseDrops, AMissOrTheWrongPlaceIsRefusedWithTheRefusalSound) {
    struct Case {
        const char* icon;
        const char* sprite;
        const char* view;
        const char* target;
    };
    const Case cases[] = {
        {"hammer_Icon", "hammer_icon", "", "Large_Safe_Button"},  // the safe is not nailed shut
        {"hammer_Icon", "hammer_icon", "Drawer_1_View", "Yellow_Button1"},
        {"Sack_Icon", "sack_icon", "", "ph_3"},  // the chest, under the closed window
        {"Sack_Icon", "sack_icon", "Drawer_1_View", "Drawer_1_Close"},
        {"Coin", "coin_icon", "", "Large_Safe_Button"},
        {"Coin", "coin_icon", "frame", "Photo_Frame_Digit_4"},  // the frame's corner, not the screw
        {"knife", "knife_icon", "", "Large_Safe_Button"},
        {"Lever_Icon", "Lever__Icon", "Drawer_1_View", "Drawer_1_Close"},
        {"paper_Clue_Icon", "paper_Clue_Icon", "", "Drawer_2_Button"},
        {"knife", "knife_icon", "paper in bar", "bar:paper_Clue_Icon"},  // nothing to cut
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " on " + c.target);
        SetUp();
        if (std::string_view(c.icon) == "Sack_Icon") object("Sack_Obj").set_active(true);
        hold(c.icon);
        open(c.view);
        game.engine.log().clear();
        // Remembered before the drag, because a refused item must return to the very slot it came
        // from and not merely remain somewhere in the bar.
        const int n = slot_of(c.sprite);
        forget_sounds();
        drop_on(c.sprite, c.target, 0.5f);
        EXPECT_EQ(slot_of(c.sprite), n);
        EXPECT_TRUE(sound_played("Refuse"));
        // None of the five placement lines may appear, whichever item was dropped, so a drop that
        // triggers another item's placement fails too.
        for (const char* placed :
             {"Hammar_placed", "Sack_Placed", "coin_placed", "Knife_Placed", "Lever_Placed"})
            EXPECT_FALSE(logged(placed));
    }
}

using HouseRefusals = HouseLevel;

TEST_F(HouseRefusals,
       AWrongCodeShakesItsLockAndSaysSoAndARightCodeWithoutItsClueSaysWhatIsMissing) {
    run("Large_Safe");
    // The shake moves the close-up itself, so its resting position is noted before the first try.
    // Three frames later it must be displaced, and after another half second it must be back
    // exactly.
    const Vec2 home = object("Large_Safe_Close").local_position();
    forget_sounds();
    game.tap("Large_Safe_Check");  // 0 0 0 0
    EXPECT_TRUE(sound_played("wrong"));
    EXPECT_EQ(text("Intract_Text"), "It doesn't open.");
    EXPECT_TRUE(shown("Notification_"));
    frames(3);
    EXPECT_NE(object("Large_Safe_Close").local_position(), home);
    game.seconds(0.5);
    EXPECT_EQ(object("Large_Safe_Close").local_position(), home);

    for (const auto& [dial, digit] : {std::pair{"Number_Safe_B1", "6"},
                                      {"Number_Safe_B2", "2"},
                                      {"Number_Safe_B3", "9"},
                                      {"Number_Safe_B4", "4"}})
        set_dial(dial, digit);
    // Forgotten again, so that the second "wrong" belongs to the right code refused for want of
    // its clue and not to the first try.
    forget_sounds();
    game.tap("Large_Safe_Check");  // the frame's clue has not been found
    EXPECT_TRUE(sound_played("wrong"));
    EXPECT_EQ(text("Intract_Text"), "The code fits, but something is still missing.");
    EXPECT_FALSE(shown("Large_Safe_Open"));
}

TEST_F(HouseRefusals, EveryLockAnswersAWrongTryAndTheLockedDoorSaysItIsLocked) {
    const std::tuple<const char*, const char*, const char*> locks[] = {
        {"Drawer_1_View", "Drawer_1_Check", "It doesn't open."},
        {"Drawer_2_View", "Drawer_2_Check", "It doesn't open."},
        {"Drawer_3_View", "Drawer_3_Check", "It doesn't open."},
        {"Drawer_4_View", "Drawer_4_Check", "It doesn't open."},
        {"Lever_View_Button", "Lever_Check", "The door stays locked."},
    };
    for (const auto& [view, check, line] : locks) {
        SCOPED_TRACE(view);
        run(view);
        forget_sounds();
        game.tap(check);
        EXPECT_TRUE(sound_played("wrong"));
        EXPECT_EQ(text("Intract_Text"), line);
        run("Zoom_Window_Exit");
    }
    game.tap("Front_Door");
    EXPECT_EQ(text("Intract_Text"), "The door is locked.");
    EXPECT_TRUE(shown("Notification_"));
}

// A line said shows a speech bubble in the notice's picture box, never an empty box; a pickup
// after it shows its item there again.
TEST_F(HouseRefusals, ALineSaidShowsASpeechBubbleNotAnEmptyBox) {
    run("Lever_View_Button");
    game.tap("Lever_Check");
    const UiImage& icon = *object("Intract_Item").get<UiImage>();
    EXPECT_EQ(text("Intract_Text"), "The door stays locked.");
    EXPECT_EQ(sprite_name(icon.sprite), "House_Speech");
    EXPECT_EQ(icon.color, Color::white());
    run("Zoom_Window_Exit");
    take("Coin_Picked_Up", "Coin");
    EXPECT_EQ(sprite_name(icon.sprite), "coin_icon");
}

// The clues' own parts answer a tap: the tablet's two boxes and the note inside the soap.
TEST_F(HouseRefusals, TheTabletsBoxesAndTheSoapsNoteHaveLines) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Tablet_Clue_View", "Tablet_Bee_Box",
         "How many bees? Count them in the picture on the wall."},
        {"Tablet_Clue_View", "Tablet_Hive_Box",
         "How many hives? Count them in the picture on the wall."},
        {"Soap_Large_Clue", "Soap_Note",
         "Circled on the note: the 31st of March and the 30th of June."},
    };
    for (const auto& [view, tapped, line] : cases) {
        SCOPED_TRACE(tapped);
        run("Zoom_Window");
        object(view).set_active(true);
        game.tap(tapped);
        EXPECT_EQ(text("Intract_Text"), line);
        run("Zoom_Window_Exit");
    }
}

TEST_F(HouseRefusals, ATapOnAnItemThatIsUsedNotLookedAtSaysWhatItIsAndToDragIt) {
    take("Paper_Picked_Up", "paper_Clue_Icon");
    take("Hammar_Picked_Up", "hammer_Icon");
    game.tap(slot(2).object().position());
    EXPECT_EQ(text("Intract_Text"), "Hammer. Drag it onto what it is used on.");
    EXPECT_FALSE(shown("Zoom_Window_Image"));
    text_of("Intract_Text") = "";
    game.tap(slot(1).object().position());  // the paper opens instead
    EXPECT_TRUE(shown("Paper_Clue_Obj"));
    EXPECT_EQ(text("Intract_Text"), "");
}

// With a close-up open, a tap in the bar still answers: an item that is looked at says its name
// and to close the view first (only one close-up opens at a time); a used one says its line.
TEST_F(HouseRefusals, ATapInTheBarWithACloseUpOpenStillAnswers) {
    take("Paper_Picked_Up", "paper_Clue_Icon");
    take("Hammar_Picked_Up", "hammer_Icon");
    run("Large_Safe");
    ASSERT_TRUE(shown("Large_Safe_Close"));
    game.tap(slot(1).object().position());
    EXPECT_EQ(text("Intract_Text"), "Paper clue. Close this view to look at it closely.");
    EXPECT_TRUE(shown("Notification_"));
    EXPECT_FALSE(shown("Paper_Clue_Obj"));
    EXPECT_TRUE(shown("Large_Safe_Close"));
    game.tap(slot(2).object().position());
    EXPECT_EQ(text("Intract_Text"), "Hammer. Drag it onto what it is used on.");
    run("Zoom_Window_Exit");
    game.tap(slot(1).object().position());  // with the view closed the paper opens
    EXPECT_TRUE(shown("Paper_Clue_Obj"));
}

// An item let go on another in the bar: the knife cuts the soap there with no window open or
// with the soap's own close-up open; another close-up open, or any other pair, is refused with
// a shake in sight and a line saying why.
TEST_F(HouseRefusals, AnItemOnAnotherInTheBarIsUsedOrToldWhyNot) {
    struct Case {
        const char* opened;  // a close-up open first, or none
        const char* onto;    // the sprite it is let go on
        const char* line;    // what the notice says when refused, or none
    };
    const Case cases[] = {
        {nullptr, "Soap_Icon", nullptr},
        {"soap", "Soap_Icon", nullptr},
        {"Drawer_4_View", "Soap_Icon", "Close this view first, then drop it there."},
        {nullptr, "sack_icon", "Knife and sack don't go together."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.opened ? c.opened : "none") + " " + c.onto);
        SetUp();
        take("Knife_Picked_Up", "knife");
        take("Sack_Picked_up", "Sack_Icon");
        take("Soap_Picked_Up", "Soap_Icn");
        if (c.opened && std::string(c.opened) == "soap")
            game.tap(slot(slot_of("Soap_Icon")).object().position());
        else if (c.opened)
            run(c.opened);
        const int onto = slot_of(c.onto);
        ASSERT_NE(onto, 0);
        const std::uint64_t answers = game.engine.answers_shown().count();
        game.drag(slot(slot_of("knife_icon")).object().position(),
                  level().slot_parent[onto - 1]->position());
        frames(1);
        EXPECT_EQ(level().holds("knife"), c.line != nullptr);  // a knife used leaves the bar
        if (c.line) {
            EXPECT_EQ(text("Intract_Text"), c.line);
            EXPECT_GT(game.engine.answers_shown().count(), answers + 1);  // shake and line
        }
    }
}

// A clue dropped on the lock it opens, in the room, is told how the lock opens, shakes and goes
// back to the bar; the lock's close-up does not open.
TEST_F(HouseRefusals, AClueDroppedOnItsLockSaysTheLockOpensWithItsCode) {
    take("Photo_Frame_Picked_Up", "Photo_Frame_Icn");
    take("Paper_Picked_Up", "paper_Clue_Icon");
    take("Tablet_Picked_Up", "Tablet_Icon");
    take("Soap_Picked_Up", "Soap_Icn");
    for (const DropLine& said : house_drop_lines()) {
        SCOPED_TRACE(said.icon);
        const std::uint64_t answers = game.engine.answers_shown().count();
        drag_to(said.icon, said.target);
        EXPECT_EQ(text("Intract_Text"), said.line);
        EXPECT_GT(game.engine.answers_shown().count(), answers + 1);  // shake and line
        EXPECT_FALSE(shown("Zoom_Window_Image"));
        frames(30);
        EXPECT_NE(slot_of(said.icon), 0);
    }
}

TEST_F(HouseRefusals, TheLeversOpenOnTheFirstPullOnceTheBladeHasBeenLookedAt) {
    object("Blade_Obj").set_active(true);
    take("Blade_Picked_Up", "Blade_Icon");
    take("Lever_Picked_Up", "Lever_Icon");
    run("Lever_View_Button");
    // Placing the item brings up Lever_B2, so this has to come before that lever can be set below.
    drag_to("Lever__Icon", "ph_5");
    set_lever("Lever_B1", "Lever_Down");
    set_lever("Lever_B2", "Lever_Down");
    for (const char* lever : {"Lever_B3", "Lever_B4", "Lever_B5"}) set_lever(lever, "Lever_Up");
    game.tap("Lever_Check");  // the blade's arrows not seen yet: told, not just refused
    EXPECT_EQ(text("Intract_Text"), "The code fits, but something is still missing.");
    run("Zoom_Window_Exit");
    // Tapping the blade in the bar is what counts as looking at it; having picked it up was not
    // enough for the first check.
    game.tap(slot(slot_of("blade_icon")).object().position());
    run("Zoom_Window_Exit");
    run("Lever_View_Button");
    // The levers are not set again after the view was closed and reopened, so their positions must
    // survive that, and a single check has to unlock the door.
    game.tap("Lever_Check");
    EXPECT_TRUE(logged("Door_Unlocked"));
}

}  // namespace
}  // namespace ge::testing
