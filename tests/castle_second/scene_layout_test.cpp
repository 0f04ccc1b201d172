// What the tower's scene must hold for its rules to be playable by touch: places far enough
// apart, none within reach of the bar, and taps that reach what they are meant for.

#include "levels/framework/drop_targets.h"
#include "tests/castle_second/tower_level.h"

namespace ge::testing {
namespace {

using TowerScene = TowerLevel;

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

    // Every placeholder of the level's drop rows, with the radius its row gives it.
    for_each_drop_target(level().rules.drops, [&](const DropTarget& target) {
        const Named<SceneObject>& place = *target.placeholder;
        ASSERT_TRUE(place) << place.name;
        for (int n = 1; n <= 8; ++n)
            EXPECT_GE(distance(place->position(),
                               object("Slot_" + std::to_string(n) + "_Child").position()),
                      target.radius)
                << place.name << " and slot " << n;
    });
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
