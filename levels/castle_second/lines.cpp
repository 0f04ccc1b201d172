// The tower's own lines for taps on drawn things that open nothing.

#include "levels/castle_second/lines.h"

#include "levels/castle_second/mainscript_castle_v2.h"

namespace ge {

// Supplies two tables of spoken lines. The tap table is fixed text keyed by handler, so a thing
// that changes has one handler per state, as with Basin_Tap and Full_Basin_Tap. The refusal table
// is keyed by area and carries conditions that read the level's progress flags when they are
// called, so one table built once follows the game as it moves on. Its row order matters wherever
// an area has several rows.
std::vector<TapLine> castle_second_tap_lines() {
    return {
        {.handler = "Barrel_Tap", .line = "A sturdy barrel, its lid nailed shut."},
        {.handler = "Broken_Barrel_Tap", .line = "Only splinters are left of the barrel."},
        {.handler = "Brazier_Tap", .line = "A cold iron brazier over a blank stone plate."},
        {.handler = "Lit_Brazier_Tap", .line = "The brazier burns, and a sign shows on its plate."},
        {.handler = "Flag_Stand_Tap",
         .line = "A flag stand. Pressing its sphere raises a flag here."},
        {.handler = "Pillar_Tap", .line = "A stone pillar with a hollow in its top."},
        {.handler = "Plaque_Tap",
         .line = "A plaque: the torch lights three fires, and the fires open the chest."},
        {.handler = "Bottles_Tap", .line = "Dusty bottles, every one of them empty."},
        {.handler = "Window_Tap", .line = "Stars over the hills. Far too high to climb down."},
        {.handler = "Dish_Tap", .line = "A shallow dish on a tall stand, left out for a bird."},
        {.handler = "Fed_Dish_Tap", .line = "Husks and a feather: the eagle has eaten here."},
        {.handler = "Wheel_Socket_Tap", .line = "An axle in the wall, for a wheel."},
        {.handler = "Wheel_Mount_Tap", .line = "The wheel is turned as far as it goes."},
        {.handler = "Shrine_Socket_Tap",
         .line = "A round socket in the shrine, carved with a flower."},
        {.handler = "Hole_Tap", .line = "Daylight comes in through the hole."},
        {.handler = "Basin_Tap", .line = "A dry stone basin below the window."},
        {.handler = "Full_Basin_Tap", .line = "A stone basin below the window, full of water."},
        {.handler = "Cauldron_Tap", .line = "A cauldron of green brew, simmering over the fire."},
        {.handler = "Shelves_Tap", .line = "Dried gourds and onions, hard as stone."},
        {.handler = "Stairs_Tap",
         .line = "The steps end at a bare wall. The way up is through the iron door."},
        {.handler = "Chakra_Socket_Tap", .line = "A socket on the circle, cut to hold a gem."},
        {.handler = "Altar_Stone_Tap", .line = "A red stone, cut like the great gem above it."},
    };
}

// What a drawn thing says when an item it does not take is let go on it, first row first.
std::vector<RefusalLine> castle_second_refusal_lines(MainScript_Castle_V2& level) {
    // The conditions keep this pointer, or pointers to the level's flags, after the function
    // returns, so the level must outlive the rows.
    MainScript_Castle_V2* l = &level;
    // Takes the flag's address, not its value: a copied bool would freeze the answer at the moment
    // the table is built. The row holds while the flag is false, so the barrel's nailed lid is no
    // longer mentioned once Barrel_Breaked is true.
    auto unless = [](const bool* flag) { return [flag] { return !*flag; }; };
    // The three Cauldron rows run from narrow to general. Pot_Icon gets the first; another item
    // gets the potion line while garlic and lemon are in and the potion is not; otherwise the last
    // row answers. With the last row first, the other two would never be reached.
    std::vector<RefusalLine> rows = {
        {.area = "Barrel_Whole",
         .when = unless(&l->Barrel_Breaked),
         .line = "The lid is nailed shut. It would take a blade to break it."},
        {.area = "First_Door_Closed", .line = "The door is locked. It wants its key."},
        {.area = "Cauldron",
         .icons = {"Pot_Icon"},
         .line = "The brew needs no water. The pot is for something else."},
        {.area = "Cauldron",
         .when = [l] { return l->Garlic_Droped && l->Lemon_Droped && !l->Potion_Droped; },
         .line = "That is not for the brew. It still wants a potion."},
        {.area = "Cauldron", .line = "That is not for the brew."},
        {.area = "Left_Socket", .line = "The socket is carved for a flower medallion."},
        {.area = "Right_Socket", .line = "The socket is carved for a flower medallion."},
        {.area = "Wheel_Socket", .line = "The axle is for a wheel."},
        {.area = "Eagle_Dish",
         .when = unless(&l->Seed_Placed),
         .line = "The dish is left out for a bird's food."},
        {.area = "Sack_Whole", .line = "The sack is tied tight. Something sharp would open it."},
        {.area = "Sack_Rope", .line = "The sack is tied tight. Something sharp would open it."},
        {.area = "Last_Key_Door_Close", .line = "The iron door is locked. It wants an iron key."},
        {.area = "Great_Door_Closed", .line = "The great door's socket wants the great gem."},
    };
    // These rows have no condition, so a brazier refuses in the same words whether or not it is
    // lit.
    for (int n = 1; n <= 3; ++n)
        rows.push_back(
            {.area = "Brazier_" + std::to_string(n), .line = "Only fire belongs in the brazier."});
    // Names count from 1 and the array from 0, hence n - 1: Pillar_2 goes with diamond[1], which
    // is Diamond_2_Placed. The array is local, but the conditions copy only the flag pointers out
    // of it.
    const bool* diamond[2] = {&l->Diamond_1_Placed, &l->Diamond_2_Placed};
    for (int n = 1; n <= 2; ++n)
        rows.push_back({.area = "Pillar_" + std::to_string(n),
                        .when = unless(diamond[n - 1]),
                        .line = "The hollow in the pillar's top is cut for a diamond."});
    for (const char* side : {"Left", "Right"}) {
        // Wrapping side in std::string makes == compare the text; two plain char pointers would
        // compare addresses.
        const bool* filled =
            std::string(side) == "Left" ? &l->Left_Pot_Placed : &l->Right_Pot_Placed;
        // All three parts of a basin share one flag, so Left_Basin_Back, Left_Basin_Front and
        // Left_Stump change their answer together.
        for (const char* part : {"_Basin_Back", "_Basin_Front", "_Stump"}) {
            const std::string area = std::string(side) + part;
            rows.push_back({.area = area,
                            .when = unless(filled),
                            .line = "The basin is dry. It wants water."});
            // Must follow the conditional row for the same area. While the pot is not placed the
            // dry line wins; afterwards that row drops out and this one answers.
            rows.push_back({.area = area, .line = "The basin is full of water already."});
        }
    }
    const bool* plank[4] = {&l->Wood_1_Placed, &l->Wood_2_Placed, &l->Wood_3_Placed,
                            &l->Wood_4_Placed};
    // Once its plank is placed, a gap has no row left here that applies.
    for (int n = 1; n <= 4; ++n)
        rows.push_back({.area = "Wood_Gap_" + std::to_string(n),
                        .when = unless(plank[n - 1]),
                        .line = "The gap in the walkway wants a plank."});
    const bool* chakra[3] = {&l->Chakra_Gem_1_Placed, &l->Chakra_Gem_2_Placed,
                             &l->Chakra_Gem_3_Placed};
    for (int n = 1; n <= 3; ++n)
        rows.push_back({.area = "Chakra_Socket_" + std::to_string(n),
                        .when = unless(chakra[n - 1]),
                        .line = "The socket is cut to hold a red gem."});
    return rows;
}

}  // namespace ge
