// What the tower's scene must hold for its rules to be playable by touch: places far enough
// apart, none within reach of the bar, and taps that reach what they are meant for.

#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerScene = TowerLevel;

// Positions are read from the scene as it is loaded, without starting play. The least distances
// equal the radii in the table below, so a drop on the centre of one place does not fall inside
// the reach of its neighbour.
TEST_F(TowerScene, PlacesOfOneKindLieApartAndNoneWithinReachOfTheBar) {
    struct Apart {
        std::vector<const char*> places;
        float at_least;
    };
    for (const Apart& a : {Apart{{"Fire_Ph_1", "Fire_Ph_2", "Fire_Ph_3"}, 100},
                           Apart{{"Diamond_Ph_1", "Diamond_Ph_2"}, 100},
                           Apart{{"Pot_Left_Ph", "Pot_Right_Ph"}, 150}})
        for (std::size_t i = 0; i < a.places.size(); ++i)
            for (std::size_t j = i + 1; j < a.places.size(); ++j)
                EXPECT_GE(distance(object(a.places[i]).position(), object(a.places[j]).position()),
                          a.at_least)
                    << a.places[i] << " " << a.places[j];

    // These radii are written out by hand and have to be changed together with the level's own.
    // The test of the placement rows, which tries some of them from both sides, uses the same
    // numbers.
    struct Reach {
        const char* place;
        float radius;
    };
    const Reach places[] = {
        {"Barrel_PlaceHolder", 100},
        {"Fst_Key_PlaceHolder", 100},
        {"Fire_Ph_1", 100},
        {"Fire_Ph_2", 100},
        {"Fire_Ph_3", 100},
        {"Diamond_Ph_1", 100},
        {"Diamond_Ph_2", 100},
        {"Seed_Ph", 200},
        {"Left_Flower_Stone_Ph", 100},
        {"Right_Flower_Stone_Ph", 100},
        {"Wheel_Ph", 100},
        {"Sword_Sack_Ph", 200},
        {"Pot_Left_Ph", 150},
        {"Pot_Right_Ph", 150},
        {"Wood_PH_1", 100},
        {"Wood_PH_2", 100},
        {"Wood_PH_3", 100},
        {"Wood_PH_4", 100},
        {"Omagundam_Ph", 200},
        {"Chakra_Ph_1", 100},
        {"Chakra_Ph_2", 100},
        {"Chakra_Ph_3", 100},
        {"Final_Door_Ph", 100},
        {"Last_Key_Ph", 100},
    };
    // Each place is measured against the rest position of each icon. If a slot lay nearer than the
    // radius, an icon let go at its own slot would already be in reach of that place.
    for (const Reach& p : places)
        for (int n = 1; n <= 8; ++n)
            EXPECT_GE(distance(object(p.place).position(),
                               object("Slot_" + std::to_string(n) + "_Child").position()),
                      p.radius)
                << p.place << " and slot " << n;
}

TEST_F(TowerScene, EverySlotTakesItsOwnTapsThroughItsCountLabels) {
    start_playing();
    // The addresses are compared, so the object hit must be the slot itself. A count label lying
    // over its centre that took the tap would fail here.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(engine().hit_test(slot(n).object().position()), &slot(n).object()) << n;
}

TEST_F(TowerScene, EachSphereTakesTapsAtItsCentreAtEveryQuarterTurn) {
    start_playing();
    run("Goto_2nd_BG");
    for (const char* sphere : {"Yellow_Sphere", "Green_Sphere", "Blue_Sphere", "Red_Sphere"}) {
        // The four rounds look at the sphere at four successive quarter turns, with the tap at the
        // end turning it on to the next.
        for (int turn = 0; turn < 4; ++turn) {
            EXPECT_EQ(engine().hit_test(object(sphere).position()), &object(sphere)) << sphere;
            // The remainder must be exactly 0, as a press on a sphere even slightly off a quarter,
            // such as 89.99, raises no flag. The half second below gives each turn time to come to
            // rest.
            EXPECT_EQ(std::fmod(object(sphere).rotation(), 90.0), 0.0) << sphere;
            tap(sphere);
            seconds(0.5);
        }
    }
}

}  // namespace
}  // namespace ge::testing
