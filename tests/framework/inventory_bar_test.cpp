/*
 * Checks how the list in level().Slots ends up as sprites in the eight bar slots. Tests either
 * write the list directly and run add_Sprite inside guarded(), or take items through the fixture
 * and let frames pass, then compare shown(i) with the expected sprite name. A fill works from slot
 * 1 upward and ends in a logged error when the list runs out before slot 8, so sprites past the
 * end stay until a frame's clear rule blanks them.
 */
#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

class InventoryBar : public FixtureWorld {};

TEST_F(InventoryBar, FillEndsTheHandlerWhenFewerThanEightItemsAreHeld) {
    struct Case {
        int items;
        bool handler_goes_on;
    };
    for (Case c : {Case{0, false}, Case{3, false}, Case{7, false}, Case{8, true}, Case{9, true}}) {
        level().Slots.assign(c.items, &icon("Key_Icon"));
        // Blanks the bar so that leftovers of the previous case cannot pass for sprites filled by
        // this one.
        for (int i = 1; i <= 8; ++i) slot(i).sprite = nullptr;
        bool went_on = false;
        const std::size_t lines = game.engine.log().size();
        game.engine.guarded([&] {
            level().add_Sprite();
            went_on = !game.engine.handler_ending();
        });
        EXPECT_EQ(went_on, c.handler_goes_on) << c.items << " items";
        for (int i = 1; i <= 8; ++i)
            EXPECT_EQ(shown(i), i <= c.items ? "fixture_key" : "")
                << c.items << " items, slot " << i;
        // The size is compared first, so back() is reached only when a line was added. With 7
        // items slots 1 to 7 fill, then the missing eighth entry logs the error; with 8 or 9
        // nothing is logged.
        const bool error_line = game.engine.log().size() == lines + 1 &&
                                game.engine.log().lines().back().rfind("IndexOutOfRange", 0) == 0;
        EXPECT_EQ(error_line, !c.handler_goes_on) << c.items << " items";
    }
}

TEST_F(InventoryBar, AGapClosesUpAtOnceAndTheSlotPastTheEndIsBlankedByTheNextFrame) {
    UiImage& a = icon("Key_Icon");
    UiImage& b = icon("Gem_Icon");
    UiImage& c = game.component<UiImage>("Door");  // any image with a sprite will do
    level().Slots = {&a, &b, &c};
    game.engine.guarded([&] { level().add_Sprite(); });
    // The list is now key, door. The second fill writes slots 1 and 2 and ends at the missing
    // third entry, so slot 3 still holds the door from the first fill.
    level().remove_from_slots(&b);
    game.engine.guarded([&] { level().add_Sprite(); });
    EXPECT_EQ(shown(1), "fixture_key");
    EXPECT_EQ(shown(2), "fixture_door");
    EXPECT_EQ(shown(3), "fixture_door");
    game.frames(1);
    EXPECT_EQ(shown(3), "");
    EXPECT_EQ(slot(3).color, Color::clear());
}

TEST_F(InventoryBar, NineEntriesShowTheFirstEightAndTheClearRuleBlanksNothing) {
    level().Slots.assign(9, &icon("Gem_Icon"));
    game.engine.guarded([&] { level().add_Sprite(); });
    game.frames(1);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(shown(i), "fixture_gem");
}

TEST_F(InventoryBar, TakingAnOrdinaryItemHidesItListsItsIconAndShowsItInTheNextFreeSlot) {
    take_key();
    EXPECT_FALSE(game.object("Key_Obj").active_self());
    ASSERT_EQ(level().Slots.size(), 1u);
    EXPECT_EQ(level().Slots[0], &icon("Key_Icon"));
    EXPECT_EQ(shown(1), "fixture_key");
    EXPECT_EQ(slot(1).color, Color::white());
    EXPECT_TRUE(game.requested("play pickup effects"));
}

TEST_F(InventoryBar, AStackIsListedOnceAndCountedWithItsLabelOverItsSlot) {
    take_key();
    take_gem(1);
    EXPECT_EQ(level().Gem_Count, 1);
    EXPECT_TRUE(game.logged("1"));
    game.frames(7);  // the delayed fill after 0.1 s
    EXPECT_EQ(shown(2), "fixture_gem");
    go_vault();
    take_gem(2);
    game.frames(7);
    EXPECT_EQ(level().Gem_Count, 2);
    EXPECT_EQ(level().Slots.size(), 2u);
    EXPECT_EQ(game.component<TextLabel>("Gem_Count_Label").text, "2");
    EXPECT_EQ(game.object("Gem_Count_Label").position(),
              (slot(2).object().position() + Vec2{38, 38}));
}

TEST_F(InventoryBar, AStackObjectWithoutItsTagIsTakenButNotCounted) {
    // The count depends on the object's tag, while hiding the object and playing the sound do not.
    game.object("Gem_1_Obj").tag = "Pebbles";
    take_gem(1);
    EXPECT_FALSE(game.object("Gem_1_Obj").active_self());
    EXPECT_EQ(level().Gem_Count, 0);
    EXPECT_TRUE(level().Slots.empty());
    EXPECT_TRUE(game.requested("play pickup effects"));
}

TEST_F(InventoryBar, ARefillEveryPhysicsStepLeavesOneErrorLineAndItsCountInTheLog) {
    take_key();
    game.frames(7);
    level().rules.fill_every_physics_step = true;
    // Cleared after the pickup's own delayed fill, so the 3000 steps alone are counted: one full
    // error line plus 2999 repeats.
    game.engine.log().clear();
    game.seconds(60);  // 3000 physics steps, each ending its refill with the error line
    const auto& lines = game.engine.log().lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("IndexOutOfRange: add_Sprite", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "... repeated 2999 times");
    EXPECT_EQ(shown(1), "fixture_key");
}

}  // namespace
}  // namespace ge::testing
