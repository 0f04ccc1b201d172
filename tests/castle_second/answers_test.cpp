// Every move in the tower answered: drops land on what a player aims at, wrong answers are
// refused with a sound, a shake and a line, locked ways say so, and the rooms show what changed.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

// Plays the tower's puzzles from a started game and checks how each move is answered: by the
// notice, by the refusal sound, by a shake, or by what the room then shows. The table tests start
// a fresh game for each row, bring it to the row's state, act once or a few times and compare.
// Sounds are remembered until forget_sounds(), so that call has to come after any preparation that
// could make the same sound. shaking() moves the game on, so the notice and the sound are read
// before it.
class TowerAnswers : public TowerLevel {
  protected:
    // The label's text alone does not tell whether its box is up, so a hidden box gives a fixed
    // string that tests can compare with to demand silence.
    std::string notice() {
        return shown("Notification_") ? text("Intract_Text") : std::string("(no notice)");
    }
    // True for a refusal at any time since the last forget_sounds(), not just the latest move.
    bool refused() { return sound_played("Refuse"); }
    // Moved sideways from where it stood: shaking.
    bool shaking(std::string_view name) {
        // The whole local position is compared, so movement on either axis counts, and each call
        // costs three frames of game time.
        const Vec2 before = object(name).local_position();
        frames(3);
        return !(object(name).local_position() == before);
    }
};

// Where a player drops each item, and whether it must land there.
TEST_F(TowerAnswers, DropsLandOnWhatThePlayerAimsAtAndNowhereElse) {
    struct Case {
        const char* item;  // its pickup handler, or empty to list the icon alone
        const char* icon;
        // take() is given the icon and drag_to() the sprite, and the two can differ: the sword is
        // Sword_Icon to one and Sword_icon to the other, and the diamond's icon is empty.
        const char* sprite;
        const char* room;
        const char* target;  // the object aimed at
        Vec2 offset;         // from its centre
        bool lands;
        // In a row that must miss, this is what a landing would have shown, and it has to stay
        // hidden.
        const char* shows;  // what a landed drop shows
    };
    // Rows for one target mark out its drop area from inside and outside. The key let go at (-150,
    // 260) from the first door's centre must land, while at (-250, 0) it must not; the torch lands
    // at (0, 150) from the brazier and misses at (190, 0).
    const Case cases[] = {
        {"Pickup_Pot",
         "Pot_Icon",
         "Pot_Icon",
         "Goto_7th_BG",
         "Left_Basin_Back",
         {0, 0},
         true,
         "Left_Pot"},
        {"Pickup_Pot",
         "Pot_Icon",
         "Pot_Icon",
         "Goto_7th_BG",
         "Right_Basin_Front",
         {150, 20},
         true,
         "Right_Pot"},
        {"Pickup_Pot",
         "Pot_Icon",
         "Pot_Icon",
         "Goto_7th_BG",
         "Left_Stump",
         {0, 90},
         true,
         "Left_Pot"},
        {"Pickup_Pot",
         "Pot_Icon",
         "Pot_Icon",
         "Goto_7th_BG",
         "Wood_2_Obj",
         {0, 0},
         false,
         "Left_Pot"},
        {"Pickup_Sword",
         "Sword_Icon",
         "Sword_icon",
         "Goto_6th_BG",
         "Sack_Whole",
         {0, 130},
         true,
         "Sword_Sack_"},
        {"Pickup_Sword",
         "Sword_Icon",
         "Sword_icon",
         "Goto_6th_BG",
         "Sack_Rope",
         {0, -60},
         true,
         "Sword_Sack_"},
        {"Pickup_Sword",
         "Sword_Icon",
         "Sword_icon",
         "Goto_6th_BG",
         "Sack_Whole",
         {240, 0},
         false,
         "Sword_Sack_"},
        {"Pickup_Key",
         "Key_Icon",
         "Key_Icon",
         "Goto_1st_BG",
         "First_Door_Closed",
         {-150, 260},
         true,
         "Fst_Door_Open"},
        {"Pickup_Key",
         "Key_Icon",
         "Key_Icon",
         "Goto_1st_BG",
         "First_Door_Closed",
         {-250, 0},
         false,
         "Fst_Door_Open"},
        {"Pickup_FireTorch",
         "Torch_Icon",
         "Torch_Icon",
         "Goto_1st_BG",
         "Brazier_1",
         {0, 150},
         true,
         "Fire_Torch_Particle_1"},
        {"Pickup_FireTorch",
         "Torch_Icon",
         "Torch_Icon",
         "Goto_1st_BG",
         "Brazier_1",
         {190, 0},
         false,
         "Fire_Torch_Particle_1"},
        {"Pickup_Diamond_Full",
         "",
         "Diamond_Icon",
         "Goto_3rd_BG",
         "Pillar_1",
         {0, 200},
         true,
         "Diamond_Pillar_1"},
        {"Pickup_Wheel_Obj",
         "Wheel_Icon",
         "Wheel_Icon",
         "Goto_5th_BG",
         "Wheel_Socket",
         {130, 0},
         true,
         "Wheel_On_Wall"},
        {"Pickup_Garlic",
         "Garlic_Icon",
         "Garlic_Icon",
         "Goto_9th_BG",
         "Cauldron",
         {0, 130},
         true,
         "Garlic_Drop"},
        {"Pickup_Garlic",
         "Garlic_Icon",
         "Garlic_Icon",
         "Goto_9th_BG",
         "Tapestry",
         {0, 0},
         false,
         "Garlic_Drop"},
        {"Pickup_Wood_1",
         "",
         "Wood_Icon",
         "Goto_8th_BG",
         "Wood_Gap_1",
         {115, 0},
         true,
         "Wood_1_Drop"},
        {"Pickup_Key_2_",
         "Key_2_Icon",
         "Key_2_Icon",
         "Goto_10th_BG",
         "Last_Key_Door_Close",
         {0, -250},
         true,
         "Last_Key_Door_Next_Button"},
        {"",
         "Main_Gem_Icon",
         "Main_Gem_Icon",
         "Goto_12th_BG",
         "Great_Door_Closed",
         {0, 250},
         true,
         "MainGem"},
        {"",
         "Main_Gem_Icon",
         "Main_Gem_Icon",
         "Goto_12th_BG",
         "Great_Door_Closed",
         {-400, 0},
         false,
         "MainGem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " on " + c.target);
        // The framework has already run SetUp once for the test; running it again per row keeps
        // one row's items and placements out of the next.
        SetUp();
        start_playing();
        // Set for every row, though it matters to the sword: with the barrel whole, the sack
        // refuses it, as the last row of RefusedDropsSayWhatTheTargetWants checks.
        level().Barrel_Breaked = true;  // the sword's second use
        take(c.item, c.icon);
        run(c.room);
        frames(2);
        // Cleared after the pickup and the room change, so that refused() speaks of the drop
        // alone.
        forget_sounds();
        drag_to(c.sprite, c.target, c.offset);
        // Both outcomes are checked both ways: a landing shows its object without a refusal, and a
        // miss shows nothing and is refused.
        EXPECT_EQ(shown(c.shows), c.lands);
        EXPECT_EQ(refused(), !c.lands);
    }
}

// Taps and checks that do not open answer with a line; a wrong answer also with its sound.
TEST_F(TowerAnswers, LockedWaysAndWrongAnswersSaySo) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* line;
        const char* sound;  // clip asked for, or null for none
    };
    // The lambdas capture this, which stays valid because SetUp reuses the same fixture object;
    // nothing in them runs until the loop calls act().
    const Case cases[] = {
        {"the first door", [this] { tap("First_Door_Closed"); }, "The door is locked.", nullptr},
        {"the grate",
         [this] {
             run("Goto_5th_BG");
             tap("UG_Close");
         },
         "The grate is locked.", nullptr},
        {"the sack",
         [this] {
             run("Goto_6th_BG");
             tap("Sack_Whole");
         },
         "The sack is tied tight.", nullptr},
        {"the iron door",
         [this] {
             run("Goto_10th_BG");
             tap("Last_Key_Door_Close");
         },
         "The iron door is locked.", nullptr},
        {"the great door",
         [this] {
             run("Goto_12th_BG");
             tap("Great_Door_Closed");
         },
         "The great door is locked.", nullptr},
        {"the tapestry",
         [this] {
             run("Goto_9th_BG");
             tap("Tapestry");
         },
         "A tapestry of the battlement and its banners.", nullptr},
        {"the grey main gem",
         [this] {
             run("Goto_11th_BG");
             tap("Chakra_Main_Gem");
         },
         "The gem is cold and will not come loose.", "Refuse"},
        {"wrong chest symbols",
         [this] {
             run("Goto_4th_BG");
             run("Chest_View");
             // The symbols are left as the chest shows them at first, which must count as a wrong
             // answer.
             tap("Chest_Check_Button");
         },
         "It doesn't open.", "wrong"},
        {"the chest's symbols with a fire still cold",
         [this] {
             // Two of the three fires are lit and the symbols are the right ones, so the third
             // fire is all that keeps the chest shut. It still sounds wrong, but the line tells
             // the player the symbols fit.
             light_fires({1, 2});
             run("Goto_4th_BG");
             run("Chest_View");
             set_chest_symbols("sym_b5", "sym_b4", "sym_b3");
             tap("Chest_Check_Button");
         },
         "The symbols fit, but something is still missing.", "wrong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_playing();
        // The sounds are cleared before act(), since act() contains the very tap being judged.
        forget_sounds();
        c.act();
        frames(1);
        EXPECT_EQ(notice(), c.line);
        if (c.sound) EXPECT_TRUE(sound_played(c.sound));
        // This bites only in rows without a sound: a plain locked way must not play the refusal.
        // For rows that name a sound the condition is false from the start.
        EXPECT_FALSE(c.sound == nullptr && refused());
    }
}

// Things drawn to be tapped that open nothing say what they are, each its own line, in the room
// where they are drawn and as the room's progress has left them.
TEST_F(TowerAnswers, DrawnThingsSayWhatTheyAre) {
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* tapped;
        const char* line;
    };
    const Case cases[] = {
        {"the barrel", [] {}, "Barrel_Whole", "A sturdy barrel, its lid nailed shut."},
        {"a brazier", [] {}, "Brazier_Tap_2", "A cold iron brazier over a blank stone plate."},
        {"a flag stand with its flag raised",
         [this] {
             // The handler is run directly to raise a flag, so the stand is tapped with its flag
             // showing.
             run("Goto_2nd_BG");
             run("Green_Flag");
         },
         "Green_Flag_Stand", "A flag stand. Pressing its sphere raises a flag here."},
        {"the plaque, the torch taken",
         [this] {
             take("Pickup_FireTorch", "Torch_Icon");
             run("Goto_3rd_BG");
         },
         "Torch_Plaque", "A plaque: the torch lights three fires, and the fires open the chest."},
        {"the cauldron", [this] { run("Goto_9th_BG"); }, "Cauldron",
         "A cauldron of green brew, simmering over the fire."},
        {"the bottles", [this] { run("Goto_4th_BG"); }, "Bottle_Shelf",
         "Dusty bottles, every one of them empty."},
        {"the chest room's window", [this] { run("Goto_4th_BG"); }, "Chest_Room_Window",
         "Stars over the hills. Far too high to climb down."},
        {"the sphere hall's window", [this] { run("Goto_2nd_BG"); }, "Sphere_Hall_Window",
         "Stars over the hills. Far too high to climb down."},
        {"the dish before the eagle", [this] { run("Goto_4th_BG"); }, "Eagle_Dish",
         "A shallow dish on a tall stand, left out for a bird."},
        {"the dish after the eagle",
         [this] {
             // Feeding the eagle changes which object is tapped: Eagle_Dish_Fed here, where the
             // row before taps Eagle_Dish.
             take("Pickup_Seed", "Seed_Icon");
             run("Goto_4th_BG");
             drag_to("Seed_Icon", "Eagele");
         },
         "Eagle_Dish_Fed", "Husks and a feather: the eagle has eaten here."},
        {"the wheel once turned",
         [this] {
             // The turned wheel takes no more taps, as RoomsShowWhatChanged checks, so the line
             // has to come from the mount.
             take("Pickup_Wheel_Obj", "Wheel_Icon");
             run("Goto_5th_BG");
             drag_to("Wheel_Icon", "Wheel_Socket");
             tap("Wheel_On_Wall");
         },
         "Wheel_Mount", "The wheel is turned as far as it goes."},
        {"a basin of the water garden", [this] { run("Goto_7th_BG"); }, "Left_Basin_Tap",
         "A dry stone basin below the window."},
        {"the vegetable shelves", [this] { run("Goto_9th_BG"); }, "Vegetable_Shelves",
         "Dried gourds and onions, hard as stone."},
        {"the stairs", [this] { run("Goto_10th_BG"); }, "Stair_Steps",
         "The steps end at a bare wall. The way up is through the iron door."},
        {"a socket of the shrine", [this] { run("Goto_5th_BG"); }, "Right_Socket",
         "A round socket in the shrine, carved with a flower."},
        {"a socket of the circle", [this] { run("Goto_11th_BG"); }, "Chakra_Socket_2",
         "A socket on the circle, cut to hold a gem."},
        {"the red stone under the altar", [this] { run("Goto_11th_BG"); }, "Altar_Red_Stone",
         "A red stone, cut like the great gem above it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_playing();
        c.before();
        // Leaves time between the preparation and the tap, so that a pickup or drop made by
        // before() is not still playing when the line is read.
        seconds(2.5);
        tap(c.tapped);
        EXPECT_EQ(notice(), c.line);
    }
}

// A line said in a room goes with the room.
TEST_F(TowerAnswers, ALineSaidInARoomDoesNotStayOverTheNext) {
    start_playing();
    tap("First_Door_Closed");
    frames(1);
    // Asserted, because without a line on show here the check in the next room would pass without
    // testing anything.
    ASSERT_EQ(notice(), "The door is locked.");
    run("Goto_2nd_BG");
    EXPECT_EQ(notice(), "(no notice)");
}

TEST_F(TowerAnswers, AWrongChestIsShakenAndAnEmptyOneSaysSo) {
    start_playing();
    run("Goto_4th_BG");
    run("Chest_View");
    // Kept so that the end of the shake can be checked: after a second the chest must be back at
    // exactly this position, with no drift left over.
    const Vec2 stood = object("Chest_Zoom").local_position();
    tap("Chest_Check_Button");
    EXPECT_TRUE(shaking("Chest_Zoom"));
    seconds(1);
    EXPECT_EQ(object("Chest_Zoom").local_position(), stood);

    // With all three fires lit and the right symbols set, the next check opens the chest.
    light_fires({1, 2, 3});
    run("Goto_4th_BG");
    set_chest_symbols("sym_b5", "sym_b4", "sym_b3");
    // The close-up is closed and opened again between setting the symbols and checking them, so
    // the setting has to outlast the view.
    run("Zoom_Window_Exit");
    run("Chest_View");
    tap("Chest_Check_Button");
    take("Pickup_Diamond_From_Chest");
    run("Zoom_Window_Exit");
    // The tap is on the chest in the room. Once emptied it must answer with a line and not open
    // its close-up again.
    tap("Chest_Normal_View");
    EXPECT_FALSE(shown("Chest_Zoom"));
    EXPECT_EQ(notice(), "The chest is empty.");
}

// The spheres, the banners and the windows have no button. Left alone a moment with every sphere
// or banner turned, a wrong setting is refused (sound, shake, line); one still being set is not,
// nor a window's panes, which show each press; the right setting says what is still missing.
TEST_F(TowerAnswers, LocksWithoutAButtonRefuseAWrongCodeAndSayWhatIsMissing) {
    struct Case {
        const char* name;
        const char* room;
        // Handlers run in this order, half a second apart.
        std::vector<const char*> presses;
        const char* shaken;
        const char* line;  // after the pause, or null for no answer
        // Covers the sound and the shake together. The right panes before the water get a line but
        // neither of these, as they are not wrong.
        bool refusal;
    };
    // Four turned spheres are answered and three are not, which holds the lock to waiting until
    // every sphere has been touched. One shut pane gets no answer at all.
    const Case cases[] = {
        {"four spheres turned",
         "Goto_2nd_BG",
         {"Yellow_Flag_", "Green_Flag", "Blue_Flag", "Red_Flag"},
         "Sphere_Flags",
         "The flags are raised, but nothing happens.",
         true},
        {"three spheres turned",
         "Goto_2nd_BG",
         {"Yellow_Flag_", "Green_Flag", "Blue_Flag"},
         "Sphere_Flags",
         nullptr,
         false},
        {"four banners turned",
         "Goto_8th_BG",
         {"Yellow_Flag__Wood", "Green_Flag__Wood", "Blue_Flag__Wood", "Red_Flag__Wood"},
         "Battlement_Banners",
         "The banners hang still. Nothing happens.",
         true},
        {"one pane shut", "Goto_7th_BG", {"Left_Wind_B1"}, "Left_Window", nullptr, false},
        {"the right panes before the water",
         "Goto_7th_BG",
         {"Right_Wind_B2", "Right_Wind_B5"},
         "Right_Window",
         "The panes are set, but something is still missing.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_playing();
        run(c.room);
        for (const char* press : c.presses) {
            run(press);
            // Shorter than the pause the lock waits for, so the presses count as one setting in
            // progress.
            seconds(0.5);
        }
        forget_sounds();
        // The loop already waited 0.5 s after the last press, so this reaches 1.0 s, when nothing
        // may be said yet. The next half second reaches 1.5 s, by when the answer must have come.
        // A change to the lock's pause has to stay between these two.
        seconds(0.5);
        EXPECT_EQ(notice(), "(no notice)");  // still being set
        seconds(0.5);
        // A row without a line still checks something: the notice must be absent.
        EXPECT_EQ(notice(), c.line ? c.line : "(no notice)");
        EXPECT_EQ(refused(), c.refusal);
        // Checked last because it runs three more frames; a row without a refusal must stand
        // still.
        EXPECT_EQ(shaking(c.shaken), c.refusal);
    }
}

// A wrong setting answered, then the right one: the line says the gem came, and no wrong answer
// follows it, however long the player waits.
TEST_F(TowerAnswers, TheRightCodeAfterAWrongOneSaysTheGemCame) {
    start_playing();
    take("Pickup_Paper", "Paper_Scrol_Icon");
    // The paper and this flag together make the right setting give the gem; without them it only
    // says that something is missing.
    level().Map_Viewed = true;
    run("Goto_2nd_BG");
    // One press on each sphere touches them all and leaves a wrong setting.
    for (const char* press : {"Yellow_Flag_", "Green_Flag", "Blue_Flag", "Red_Flag"}) {
        run(press);
        seconds(0.5);
    }
    // Two seconds after the last press in all, well past the pause before an answer.
    seconds(1.5);
    ASSERT_EQ(notice(), "The flags are raised, but nothing happens.");
    // The next press takes that line down: it answered the setting before.
    run("Yellow_Flag_");
    frames(1);
    EXPECT_EQ(notice(), "(no notice)");
    // Each press waits out the turn, long enough for a setting on the way to be answered.
    for (auto [press, flag] :
         {std::pair{"Yellow_Flag_", "Yellow_Flag_3"}, std::pair{"Green_Flag", "Green_Flag_1"},
          std::pair{"Blue_Flag", "Blue_Flag_4"}, std::pair{"Red_Flag", "Red_Flag_2"}})
        for (int i = 0; i < 4 && !shown(flag); ++i) {
            // Each sphere is pressed until its wanted flag is up, at most four times, and not at
            // all if the flag is already there.
            run(press);
            seconds(1.5);
        }
    // Asserted, as the rest of the test is about what follows the solution.
    ASSERT_TRUE(shown("Red_Gem_1"));
    EXPECT_EQ(notice(), "The flags match the map: a red gem appears.");
    forget_sounds();
    // Twice the 1.5 s by which a wrong setting is answered, so a late refusal left over from an
    // earlier press would show up here.
    seconds(3);
    EXPECT_FALSE(refused());
    // Not compared with the gem's line, which may have gone down by now; what matters is that the
    // old wrong answer has not come back.
    EXPECT_NE(notice(), "The flags are raised, but nothing happens.");
}

// An item let go on a drawn thing that does not take it says why, from the level's table.
TEST_F(TowerAnswers, RefusedDropsSayWhatTheTargetWants) {
    struct Case {
        const char* name;
        std::function<void()> before;
        const char* handler;  // the item's pickup
        const char* icon;
        const char* sprite;
        const char* room;
        const char* target;
        const char* line;
    };
    // The line depends on the item, the target and the progress. The same gem on the same basin
    // hears that it is dry, or that it is full once Right_Pot_Placed is set. Progress is set
    // straight on the level's flags, so no row plays the earlier puzzles.
    const Case cases[] = {
        {"the jug on the cauldron", [] {}, "Pickup_Pot", "Pot_Icon", "Pot_Icon", "Goto_9th_BG",
         "Cauldron", "The brew needs no water. The pot is for something else."},
        {"the key on the cauldron", [] {}, "Pickup_Key", "Key_Icon", "Key_Icon", "Goto_9th_BG",
         "Cauldron", "That is not for the brew."},
        {"the key on the cauldron, garlic and lemon in",
         [this] { level().Garlic_Droped = level().Lemon_Droped = true; }, "Pickup_Key", "Key_Icon",
         "Key_Icon", "Goto_9th_BG", "Cauldron",
         "That is not for the brew. It still wants a potion."},
        {"a red gem on a flower socket", [] {}, "Pickup_Red_Gem_1", "", "Red_gem_Icon",
         "Goto_5th_BG", "Left_Socket", "The socket is carved for a flower medallion."},
        {"a red gem on the dry basin", [] {}, "Pickup_Red_Gem_1", "", "Red_gem_Icon", "Goto_7th_BG",
         "Right_Basin_Back", "The basin is dry. It wants water."},
        {"a red gem on the filled basin", [this] { level().Right_Pot_Placed = true; },
         "Pickup_Red_Gem_1", "", "Red_gem_Icon", "Goto_7th_BG", "Right_Basin_Back",
         "The basin is full of water already."},
        {"the jug on a brazier", [] {}, "Pickup_Pot", "Pot_Icon", "Pot_Icon", "Goto_1st_BG",
         "Brazier_2", "Only fire belongs in the brazier."},
        {"the key on a pillar", [] {}, "Pickup_Key", "Key_Icon", "Key_Icon", "Goto_3rd_BG",
         "Pillar_1", "The hollow in the pillar's top is cut for a diamond."},
        {"the jug on a gap of the walkway", [] {}, "Pickup_Pot", "Pot_Icon", "Pot_Icon",
         "Goto_8th_BG", "Wood_Gap_3", "The gap in the walkway wants a plank."},
        {"the jug on a socket of the circle", [] {}, "Pickup_Pot", "Pot_Icon", "Pot_Icon",
         "Goto_11th_BG", "Chakra_Socket_2", "The socket is cut to hold a red gem."},
        {"the key on the iron door", [] {}, "Pickup_Key", "Key_Icon", "Key_Icon", "Goto_10th_BG",
         "Last_Key_Door_Close", "The iron door is locked. It wants an iron key."},
        // A row's own line comes first: the sword on the sack before the barrel.
        {"the sword on the tied sack", [] {}, "Pickup_Sword", "Sword_Icon", "Sword_icon",
         "Goto_6th_BG", "Sack_Whole", "The sack is tied tight."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start_playing();
        // Runs before the item is taken and the room entered, so the room is entered with the
        // progress already made.
        c.before();
        take(c.handler, c.icon);
        run(c.room);
        frames(2);
        forget_sounds();
        drag_to(c.sprite, c.target);
        EXPECT_TRUE(refused());
        EXPECT_EQ(notice(), c.line);
    }
}

// Turned and left for another room, or for the map, the spheres do not answer there.
TEST_F(TowerAnswers, ALockOutOfViewDoesNotAnswer) {
    start_playing();
    // Puts the paper in the bar, so that the tap on slot_1 in the second pass opens the map.
    take("Pickup_Paper", "Paper_Scrol_Icon");
    // Both passes share one game: the spheres are not reset, and the second pass turns each of
    // them once more from where the first left it.
    for (bool to_the_map : {false, true}) {
        SCOPED_TRACE(to_the_map ? "the map" : "the next room");
        run("Goto_2nd_BG");
        for (const char* press : {"Yellow_Flag_", "Green_Flag", "Blue_Flag", "Red_Flag"}) {
            run(press);
            seconds(0.5);
        }
        // Half a second after the last press the answer is still pending, so the player leaves
        // while the lock is waiting.
        forget_sounds();
        if (to_the_map)
            tap("slot_1");
        else
            run("Goto_3rd_BG");
        // Brings the wait to 2.5 s since the last press, longer than the lock needs in view, so
        // silence here means it was held back and not merely late.
        seconds(2);
        EXPECT_FALSE(refused());
        if (to_the_map) run("Zoom_Window_Exit");
    }
}

TEST_F(TowerAnswers, TheRightSpheresWithoutTheMapSaySomethingIsMissing) {
    start_playing();
    run("Goto_2nd_BG");
    for (auto [press, flag] :
         {std::pair{"Yellow_Flag_", "Yellow_Flag_3"}, std::pair{"Green_Flag", "Green_Flag_1"},
          std::pair{"Blue_Flag", "Blue_Flag_4"}, std::pair{"Red_Flag", "Red_Flag_2"}})
        for (int i = 0; i < 5 && (i == 0 || !shown(flag)); ++i) {
            // The first press is made even if the wanted flag is already up, because the lock does
            // not answer until every sphere has been turned. That press can take the right flag
            // down, so up to four more may bring it round again, one more than in the tests that
            // skip it.
            run(press);
            seconds(0.5);
        }
    seconds(1.5);
    EXPECT_EQ(notice(), "The flags are set, but something is still missing.");
    // The line alone is not enough: the gem must stay away until the map has been seen.
    EXPECT_FALSE(shown("Red_Gem_1"));
}

// Each container opened, each item taken: the room shows it, and a solved lock stops answering.
TEST_F(TowerAnswers, RoomsShowWhatChanged) {
    start_playing();
    light_fires({1, 2, 3});
    run("Goto_4th_BG");
    run("Chest_View");
    set_chest_symbols("sym_b5", "sym_b4", "sym_b3");
    // Checked while the chest is still locked, so that their absence after the check is a real
    // change.
    EXPECT_TRUE(shown("Chest_Socket_Dots"));
    run("Chest_Check");
    EXPECT_FALSE(shown("Chest_Check_Button"));
    EXPECT_FALSE(shown("Chest_Socket_Dots"));
    EXPECT_EQ(sprite_name(object("Chest_Normal_View").get<UiImage>()->sprite), "Tower_Chest_Open");
    // Reads the diamond's own active flag, not shown(), as the close-up is still open over the
    // room.
    EXPECT_TRUE(object("Chest_Room_Diamond").active_self());
    take("Pickup_Diamond_From_Chest");
    EXPECT_FALSE(object("Chest_Room_Diamond").active_self());
    run("Zoom_Window_Exit");

    // The barrel broken: on coming back its debris is drawn once, as it was drawn broken, and
    // still answers a tap.
    take("Pickup_Sword", "Sword_Icon");
    run("Goto_1st_BG");
    drag_to("Sword_icon", "Barrel_Whole");
    EXPECT_TRUE(shown("Barrel_Break"));
    // Leaving and coming back makes the room draw its remembered state instead of the break just
    // played.
    run("Goto_2nd_BG");
    run("Goto_1st_BG");
    EXPECT_EQ(sprite_name(object("wood_Debris").get<SceneSprite>()->sprite),
              sprite_name(object("Barrel_Break").get<UiImage>()->sprite));
    const Rect debris = object("wood_Debris").rect(), broken = object("Barrel_Break").rect();
    // The four numbers are compared as vectors, so one check covers place and size and a failure
    // prints them all.
    EXPECT_EQ(std::vector({debris.x, debris.y, debris.w, debris.h}),
              std::vector({broken.x, broken.y, broken.w, broken.h}));
    // The break picture is made fully transparent, not hidden: wood_Debris does the drawing, so
    // nothing is drawn twice, and the tap below must still reach this object.
    EXPECT_EQ(object("Barrel_Break").get<UiImage>()->color, Color::clear());
    tap("Barrel_Break");
    EXPECT_EQ(notice(), "Only splinters are left of the barrel.");

    // The sack split and the seeds taken: the bowl and the stream are gone.
    run("Goto_6th_BG");
    // The same sword is used again. The sack accepts it because the barrel was really broken
    // above, without setting the flag by hand.
    drag_to("Sword_icon", "Sack_Whole");
    // Time for the split sack to start its stream of grain, which has to be there before its
    // removal can be tested.
    seconds(2);
    EXPECT_TRUE(shown("Grain"));
    // Taking the seeds clears the whole scene at once: grain, stream and bowl.
    tap("Seed_Bowl_Obj");
    EXPECT_FALSE(shown("Grain"));
    EXPECT_FALSE(shown("Seed_Seq"));
    EXPECT_FALSE(shown("Empty_Bowl"));

    // The wheel turned once: the grate is open and the wheel takes no more taps.
    take("Pickup_Wheel_Obj", "Wheel_Icon");
    run("Goto_5th_BG");
    drag_to("Wheel_Icon", "Wheel_Socket");
    // One turn both opens the grate and uses up the wheel.
    tap("Wheel_On_Wall");
    EXPECT_FALSE(shown("UG_Close"));
    EXPECT_FALSE(interactable("Wheel_On_Wall"));
}

TEST_F(TowerAnswers, SolvedFlagsStopTurning) {
    start_playing();
    take("Pickup_Paper", "Paper_Scrol_Icon");
    // Needed for the right flags to count as solved, which is what locks the spheres.
    level().Map_Viewed = true;
    run("Goto_2nd_BG");
    for (auto [press, flag] :
         {std::pair{"Yellow_Flag_", "Yellow_Flag_3"}, std::pair{"Green_Flag", "Green_Flag_1"},
          std::pair{"Blue_Flag", "Blue_Flag_4"}, std::pair{"Red_Flag", "Red_Flag_2"}})
        for (int i = 0; i < 4 && !shown(flag); ++i) {
            run(press);
            seconds(0.5);
        }
    frames(1);
    // Asserted, since the spheres may stop turning only once the gem has come.
    ASSERT_TRUE(shown("Red_Gem_1"));
    for (const char* sphere : {"Yellow_Sphere", "Green_Sphere", "Blue_Sphere", "Red_Sphere"})
        EXPECT_FALSE(interactable(sphere)) << sphere;
    // A tap, not the handler itself, because it is the disabled button that has to stop the turn.
    tap("Yellow_Sphere");
    // As long as each press above was given, so a flag that did turn would have had time to
    // change.
    seconds(0.5);
    EXPECT_TRUE(shown("Yellow_Flag_3"));
}

}  // namespace
}  // namespace ge::testing
