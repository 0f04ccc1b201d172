// Using the tower's items: the placement rows, their radii and the torch's light.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerPlacements = TowerLevel;

// The radius of each row, tested just inside and just outside it, on a side where the drawn
// area of its target does not reach further.
TEST_F(TowerPlacements, EachRowTakesItsItemOnlyWithinItsRadius) {
    // The level's icon object and the sprite drawn in the slot are kept as separate fields because
    // their names can differ, as with the sword: holds() takes the first and drag_to() the second.
    // The field shows names the object that appears once the item is accepted.
    struct Case {
        const char* pickup;
        const char* icon_object;
        const char* sprite;
        const char* room;
        const char* place;
        float radius;
        const char* shows;
        Vec2 away;  // the side tested
    };
    // Screen y grows downwards, so {0, -1} tests the seed and the garlic above their places, while
    // the two keys are tested to the right.
    const Case cases[] = {
        {"Pickup_Key",
         "Key_Icon",
         "Key_Icon",
         "Goto_1st_BG",
         "Fst_Key_PlaceHolder",
         100,
         "Fst_Door_Open",
         {1, 0}},
        {"Pickup_Seed",
         "Seed_Icon",
         "Seed_Icon",
         "Goto_4th_BG",
         "Seed_Ph",
         200,
         "Eagle_Anim",
         {0, -1}},
        {"Pickup_Garlic",
         "Garlic_Icon",
         "Garlic_Icon",
         "Goto_9th_BG",
         "Omagundam_Ph",
         200,
         "Garlic_Drop",
         {0, -1}},
        {"Pickup_Key_2_",
         "Key_2_Icon",
         "Key_2_Icon",
         "Goto_10th_BG",
         "Last_Key_Ph",
         100,
         "Last_Key_Door_Next_Button",
         {1, 0}},
    };
    for (const Case& c : cases) {
        // Each row is tried 5 inside and 5 outside its radius: 95 and 105 for the keys, 195 and
        // 205 for the seed and the garlic.
        for (float off : {c.radius - 5, c.radius + 5}) {
            SCOPED_TRACE(std::string(c.place) + " at " + std::to_string(off));
            // An accepted item leaves the bar, so each distance needs a fresh level with the item
            // picked up again.
            SetUp();
            start_playing();
            take(c.pickup, c.icon_object);
            run(c.room);
            // The side is a unit vector, so the product is the offset from the place's centre:
            // {95, 0} for the first key's inner try, {0, -195} for the seed's.
            drag_to(c.sprite, c.place, c.away * off);
            const bool inside = off < c.radius;
            EXPECT_EQ(shown(c.shows), inside);
            EXPECT_EQ(level().holds(c.icon_object), !inside);
            // A refused icon needs some frames to get back. After 20 it must lie exactly on its
            // slot's rest position, which is slot 1 because nothing else was picked up.
            frames(20);
            if (!inside) {
                EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());
            }
        }
    }
}

TEST_F(TowerPlacements, TheSwordBreaksTheBarrelAndStaysThenSplitsTheSackAndGoes) {
    start_playing();
    take("Pickup_Sword", "Sword_Icon");
    run("Goto_6th_BG");
    // The sword is let go right on the sack, so distance cannot be why it is refused. The sack
    // takes it further down, once the barrel is broken.
    drag_to("Sword_icon", "Sword_Sack_Ph");
    EXPECT_FALSE(level().Sack_Breaked);
    EXPECT_EQ(slot_sprite(1), "Sword_icon");
    run("Goto_1st_BG");
    drag_to("Sword_icon", "Barrel_PlaceHolder", {0, 130});  // below the barrel and its reach
    EXPECT_FALSE(level().Barrel_Breaked);
    // 60 to the side is within the barrel's 100. The sword must stay in slot 1 afterwards, since
    // the sack still needs it.
    drag_to("Sword_icon", "Barrel_PlaceHolder", {60, 0});
    EXPECT_TRUE(level().Barrel_Breaked);
    EXPECT_TRUE(shown("Barrel_Break"));
    EXPECT_FALSE(object("Barrel_PlaceHolder").active_self());
    EXPECT_EQ(slot_sprite(1), "Sword_icon");
    EXPECT_TRUE(sound_played("metal_clash"));
    run("Goto_6th_BG");
    drag_to("Sword_icon", "Sword_Sack_Ph", {0, 150});  // the sack takes it within 200
    EXPECT_TRUE(level().Sack_Breaked);
    EXPECT_TRUE(shown("Sword_Sack_"));
    EXPECT_FALSE(level().holds("Sword_Icon"));
}

// The light decides, not the icon; a lit fire place neither blocks the next one nor changes.
TEST_F(TowerPlacements, TheTorchLightsTheFirePlaceItsLightIsLetGoOver) {
    start_playing();
    take("Pickup_FireTorch", "Torch_Icon");
    run("Goto_1st_BG");
    // No fire place takes the light at this point, so the light goes out, all three flags stay
    // false and the icon returns to its slot.
    drag("Torch_Icon", {960, 700});
    EXPECT_FALSE(shown("Torch_Light_Fst_Room"));
    EXPECT_FALSE(level().Torch_1 || level().Torch_2 || level().Torch_3);
    EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());

    drag_to("Torch_Icon", "Fire_Ph_2");
    EXPECT_TRUE(level().Torch_2);
    EXPECT_TRUE(shown("Fire_Torch_Particle_2"));
    // The sounds are cleared first, so that the one heard below can come only from this second
    // drop on a fire already lit.
    forget_sounds();
    drag_to("Torch_Icon", "Fire_Ph_2");
    EXPECT_TRUE(sound_played("drop"));
    EXPECT_FALSE(level().Torch_1 || level().Torch_3);
    // The fires are lit in the order 2, 1, 3. The torch has to stay in the bar after the second
    // and leave it after the third.
    drag_to("Torch_Icon", "Fire_Ph_1");
    EXPECT_TRUE(level().Torch_1);
    frames(2);
    EXPECT_EQ(slot_sprite(1), "Torch_Icon");
    drag_to("Torch_Icon", "Fire_Ph_3");
    EXPECT_TRUE(level().Torch_3);
    frames(2);
    EXPECT_FALSE(level().holds("Torch_Icon"));
    EXPECT_EQ(slot_sprite(1), "");
}

// With two fire places in reach of the light, a lit one does not take the light from the
// unlit one.
TEST_F(TowerPlacements, ALitFirePlaceDoesNotBlockTheNextOne) {
    start_playing();
    take("Pickup_FireTorch", "Torch_Icon");
    run("Goto_1st_BG");
    // The first fire place is moved to 120 left of the second. That is more than the radius of
    // 100, so a drop on one does not reach the other, while the point halfway is 60 from both and
    // lies in reach of each.
    object("Fire_Ph_1").set_position(object("Fire_Ph_2").position() + Vec2{-120, 0});
    drag_to("Torch_Icon", "Fire_Ph_1");
    ASSERT_TRUE(level().Torch_1);
    drag_to("Torch_Icon", "Fire_Ph_2", {-60, 0});  // 60 from both
    EXPECT_TRUE(level().Torch_2);
    EXPECT_TRUE(shown("Fire_Torch_Particle_2"));
}

TEST_F(TowerPlacements, ThePotStaysAfterOneBasinAndGoesAfterTheOther) {
    start_playing();
    take("Pickup_Pot", "Pot_Icon");
    run("Goto_7th_BG");
    // 140 above the basin is still within the pot's radius of 150.
    drag_to("Pot_Icon", "Pot_Left_Ph", {0, -140});
    EXPECT_TRUE(level().Left_Pot_Placed);
    EXPECT_TRUE(shown("Water_left_"));
    EXPECT_EQ(slot_sprite(1), "Pot_Icon");
    // The left basin is filled already. The second drop there must not be counted for the right
    // one, and the pot goes back to its slot.
    drag_to("Pot_Icon", "Pot_Left_Ph");
    EXPECT_FALSE(level().Right_Pot_Placed);
    frames(20);
    EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());
    drag_to("Pot_Icon", "Pot_Right_Ph");
    EXPECT_TRUE(level().Right_Pot_Placed);
    frames(2);
    EXPECT_FALSE(level().holds("Pot_Icon"));
}

TEST_F(TowerPlacements, TwoDiamondsGoOnePillarAtATime) {
    start_playing();
    take("Pickup_Diamond_Full");
    // The chest's diamond is switched on directly, which spares the test opening the chest. Both
    // diamonds then share one icon and one count.
    object("Diamond_OBJ_1").set_active(true);
    take("Pickup_Diamond_From_Chest");
    run("Goto_3rd_BG");
    drag_to("Diamond_Icon", "Diamond_Ph_2");
    EXPECT_TRUE(level().Diamond_2_Placed);
    EXPECT_EQ(level().Diamond_Count, 1);
    // The count itself changes with the drop, but its label is brought up to date in a later
    // frame, so one frame passes before the text is read.
    frames(1);
    EXPECT_EQ(text("Sl_1_Diamond_Count"), "1");
    // A pillar that holds a diamond refuses another: the count stays at 1 and the free pillar is
    // not filled in its place.
    drag_to("Diamond_Icon", "Diamond_Ph_2");
    EXPECT_EQ(level().Diamond_Count, 1);
    EXPECT_FALSE(level().Diamond_1_Placed);
    drag_to("Diamond_Icon", "Diamond_Ph_1");
    frames(1);
    EXPECT_TRUE(shown("Wheel_Obj"));
    EXPECT_FALSE(level().holds("Diamond_Icon"));
}

// The main gem goes into the final door from whichever slot holds it.
TEST_F(TowerPlacements, TheMainGemOpensTheDoorFromAnySlot) {
    start_playing();
    // Seven items are picked up first and fill slots 1 to 7, which leaves slot 8, the last one,
    // for the main gem.
    for (auto [handler, icon] :
         {std::pair{"Pickup_Key", "Key_Icon"}, std::pair{"Pickup_Pot", "Pot_Icon"},
          std::pair{"Pickup_Garlic", "Garlic_Icon"}, std::pair{"Pickup_Lemon", "Lemon_Icon"},
          std::pair{"Pickup_Sword", "Sword_Icon"}, std::pair{"Pickup_Key_2_", "Key_2_Icon"},
          std::pair{"Pickup_Paper", "Paper_Scrol_Icon"}})
        take(handler, icon);
    take("", "Main_Gem_Icon");
    // Without this the test could pass with the gem in an earlier slot and would say nothing about
    // the last.
    ASSERT_EQ(slot_of("Main_Gem_Icon"), 8);
    run("Goto_12th_BG");
    drag_to("Main_Gem_Icon", "Final_Door_Ph");
    EXPECT_TRUE(shown("MainGem"));
    seconds(1.1);
    EXPECT_TRUE(shown("Great_Escape"));
}

TEST_F(TowerPlacements, TheMapIsOnlyLookedAt) {
    start_playing();
    take("Pickup_Paper", "Paper_Scrol_Icon");
    run("Goto_4th_BG");
    // The map is dropped on a place meant for the seed and must go back to its slot. The drag must
    // not count as a tap either: Map_Viewed is what the sphere gem waits for, so setting it here
    // would bring that gem without the map having been opened.
    drag_to("Paper_Scrol_Icon", "Seed_Ph");
    EXPECT_EQ(slot(1).object().position(), object("Slot_1_Child").position());
    EXPECT_FALSE(shown("Map_Scroll_Zoom"));
    EXPECT_FALSE(level().Map_Viewed);
}

}  // namespace
}  // namespace ge::testing
