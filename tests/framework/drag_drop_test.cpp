#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

class DragAndDrop : public FixtureWorld {
  protected:
    // Both gems set on their pedestals, the key in slot 1, standing in the vault.
    void ready_for_the_door() {
        take_key();
        take_gem(1);
        go_vault();
        take_gem(2);
        game.frames(7);
        drop_slot_at(2, game.object("Gem_PH_1").position());
        drop_slot_at(2, game.object("Gem_PH_2").position());
        game.frames(1);
    }
    Vec2 door() { return game.object("Door_PH").position(); }
};

TEST_F(DragAndDrop, DraggingMovesTheSlotImageUnderTheDragContainer) {
    take_key();
    const Vec2 from = slot(1).object().position();
    game.engine.pointer_down(from);
    game.engine.pointer_move(from + Vec2{0, -200});
    EXPECT_EQ(slot(1).object().position(), (from + Vec2{0, -200}));
    EXPECT_EQ(slot(1).object().parent(), level().Ideal_Parent.get());
    game.engine.pointer_up(from + Vec2{0, -200});
    EXPECT_EQ(slot(1).object().parent(), level().slot_parent[0].get());
    EXPECT_EQ(slot(1).object().position(), level().Slot_Child[0]->position());
    EXPECT_TRUE(game.logged("fixture_key"));
}

TEST_F(DragAndDrop, ASlotBlankedWhileHeldGoesBackUnderItsCellOnRelease) {
    take_key();
    take_gem(1);
    game.frames(7);
    ASSERT_EQ(shown(2), "fixture_gem");
    const Vec2 from = slot(2).object().position();
    game.engine.pointer_down(from);
    game.engine.pointer_move(from + Vec2{0, -300});
    ASSERT_EQ(slot(2).object().parent(), level().Ideal_Parent.get());
    slot(2).sprite = nullptr;  // as the clear rule blanks a slot past the end of the list
    game.frames(1);
    game.engine.pointer_up(from + Vec2{0, -300});
    EXPECT_EQ(slot(2).object().parent(), level().slot_parent[1].get());
    EXPECT_EQ(slot(2).object().position(), level().Slot_Child[1]->position());
}

TEST_F(DragAndDrop, ThePlacementRadiusIsExclusive) {
    ready_for_the_door();
    struct Case {
        float dx;
        bool placed;
    };
    for (Case c : {Case{100.0f, false}, Case{99.9f, true}}) {
        slot(1).object().set_position(door() + Vec2{c.dx, 0});
        game.engine.call(level(), "drop_slot_1");
        EXPECT_EQ(game.logged("door_opened"), c.placed) << c.dx;
        EXPECT_EQ(game.logged("door_Still_Locked"), !c.placed) << c.dx;
        game.engine.log().clear();
    }
}

TEST_F(DragAndDrop, AHiddenPlaceholderOrAMissingConditionFailsAndTheImageSpringsBack) {
    take_key();
    drop_slot_at(1, door());  // the vault's placeholders are hidden in the hall
    EXPECT_TRUE(game.logged("door_Still_Locked"));
    EXPECT_EQ(slot(1).object().position(), level().Slot_Child[0]->position());
    go_vault();
    game.engine.log().clear();
    drop_slot_at(1, door());  // shown now, but the gems are not set
    EXPECT_TRUE(game.logged("door_Still_Locked"));
    EXPECT_EQ(shown(1), "fixture_key");
}

TEST_F(DragAndDrop, ASuccessfulPlacementPrintsItsLineEmptiesTheSlotAndEndsTheHandler) {
    ready_for_the_door();
    drop_slot_at(1, door());
    const auto& lines = game.engine.log().lines();
    auto it = std::find(lines.begin(), lines.end(), "door_opened");
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(*(it + 1), "slot_1 (UiImage)");
    EXPECT_EQ((it + 2)->rfind("IndexOutOfRange", 0), 0u);  // the refill ended the drop handler
    EXPECT_TRUE(level().Slots.empty());
    EXPECT_EQ(shown(1), "");
    EXPECT_TRUE(game.object("Door_Open").active_self());
}

TEST_F(DragAndDrop, StackItemsGoToWhicheverFreeTargetTheyLandOnAndTheLastTakesTheIcon) {
    take_key();
    take_gem(1);
    go_vault();
    take_gem(2);
    game.frames(7);
    ASSERT_EQ(shown(2), "fixture_gem");
    drop_slot_at(2, game.object("Gem_PH_2").position());
    EXPECT_TRUE(level().Gem_2_Placed);
    EXPECT_FALSE(level().Gem_1_Placed);
    EXPECT_EQ(level().Gem_Count, 1);
    EXPECT_EQ(shown(2), "fixture_gem");
    drop_slot_at(2, game.object("Gem_PH_2").position());  // taken: springs back
    EXPECT_EQ(level().Gem_Count, 1);
    EXPECT_EQ(slot(2).object().position(), level().Slot_Child[1]->position());
    drop_slot_at(2, game.object("Gem_PH_1").position());
    EXPECT_EQ(level().Gem_Count, 0);
    EXPECT_EQ(level().Slots.size(), 1u);
    EXPECT_EQ(shown(2), "");
    EXPECT_TRUE(game.object("Gem_1_Set").active_self());
}

TEST_F(DragAndDrop, AViewOnlyItemIsNotMovedButItsReleaseStillRunsTheDropHandler) {
    level().rules.view_only = {"fixture_key"};
    take_key();
    const Vec2 home = slot(1).object().position();
    game.drag(home, home + Vec2{300, -300});
    EXPECT_EQ(slot(1).object().position(), home);
    EXPECT_TRUE(game.logged("fixture_key"));
}

TEST_F(DragAndDrop, AnEmptySlotNeitherFollowsThePointerNorReactsToADrop) {
    const Vec2 home = slot(1).object().position();
    game.drag(home, home + Vec2{0, -300});
    EXPECT_EQ(slot(1).object().position(), home);
    EXPECT_TRUE(game.engine.log().lines().empty());
}

// A failed drop is home at once and takes the next press there; only its drawing shakes where it
// was let go, then glides back.
TEST_F(DragAndDrop, AFailedDropShakesWhereItWasLetGoThenGlidesBackWhileItsSlotIsHomeAtOnce) {
    take_key();
    const Vec2 home = slot(1).object().position();
    const Vec2 released = home + Vec2{0, -400};
    const std::uint64_t answers = game.engine.answers_shown().count();
    game.drag(home, released);
    EXPECT_EQ(slot(1).object().position(), home);
    EXPECT_EQ(game.engine.hit_test(home), &slot(1).object());
    EXPECT_EQ(game.engine.answers_shown().count(), answers + 1);
    auto drawn_at = [&] {
        DrawList list;
        game.engine.draw(list);
        for (const DrawItem& item : list)
            if (item.object == &slot(1).object())
                return Vec2{item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2};
        return Vec2{};
    };
    float widest = 0.0f;
    for (int frame = 0; frame < 18; ++frame) {  // 0.3 s of the shake
        game.frames(1);
        const Vec2 at = drawn_at();
        EXPECT_EQ(at.y, released.y);  // sideways only, where it was let go
        widest = std::max(widest, std::fabs(at.x - released.x));
    }
    EXPECT_GT(widest, 4.0f);
    EXPECT_LT(widest, 20.0f);
    game.seconds(0.1);
    const float start = distance(drawn_at(), home);
    EXPECT_GT(start, 100.0f);  // seen on its way back
    EXPECT_LT(start, 390.0f);
    game.seconds(0.3);
    EXPECT_EQ(drawn_at(), home);
}

// Let go over a cell to its right, a refused item shakes over that cell's drawing, not under
// it; the bar's cells are back in their order once it is home.
TEST_F(DragAndDrop, ARefusedDropOnACellToItsRightShakesInSight) {
    take_key();
    take_gem(1);
    game.frames(7);
    const Vec2 over = level().slot_parent[1]->position();
    const std::size_t second_cell = level().slot_parent[1]->sibling_index();
    game.drag(slot(1).object().position(), over);
    auto drawn_after_the_second_cell = [&] {
        DrawList list;
        game.engine.draw(list);
        int key = -1, cell = -1;
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            if (list[i].object == &slot(1).object()) key = i;
            if (list[i].object == &slot(2).object()) cell = i;
        }
        return key > cell && cell >= 0;
    };
    game.frames(2);
    EXPECT_TRUE(drawn_after_the_second_cell());
    game.seconds(0.6);
    EXPECT_EQ(level().slot_parent[1]->sibling_index(), second_cell);
    EXPECT_EQ(level().slot_parent[0]->sibling_index() + 1, second_cell);
}

// An item that no row takes goes back to its slot instead of staying where it was let go.
TEST_F(DragAndDrop, ADropThatNoRowTakesGoesBackToItsSlot) {
    take_key();
    level().rules.drops.clear();
    const Vec2 home = slot(1).object().position();
    game.drag(home, home + Vec2{300, -300});
    EXPECT_EQ(slot(1).object().position(), home);
    EXPECT_EQ(slot(1).object().parent(), level().slot_parent[0].get());
}

// The slot past the end of the list can still be pressed in the frame it empties: its release
// puts it back under its cell.
TEST_F(DragAndDrop, ASlotEmptiedWhileHeldGoesBackUnderItsCell) {
    take_key();
    const Vec2 home = slot(1).object().position();
    game.engine.pointer_down(home);
    game.engine.pointer_move(home + Vec2{0, -200});
    ASSERT_EQ(slot(1).object().parent(), level().Ideal_Parent.get());
    level().remove_from_slots(&icon("Key_Icon"));
    game.frames(1);  // the clear rule blanks it while it is held
    game.engine.pointer_up(home + Vec2{0, -200});
    EXPECT_EQ(slot(1).object().parent(), level().slot_parent[0].get());
    EXPECT_EQ(slot(1).object().position(), home);
}

}  // namespace
}  // namespace ge::testing

namespace ge::testing {
namespace {

class FullBar : public FixtureWorld {};

TEST_F(FullBar, WithEightItemsLeftLaterRowsSeeTheItemThatMovedIntoTheSlot) {
    go_vault();
    level().Gem_Count = 1;
    level().Slots = {&icon("Gem_Icon"), &icon("Key_Icon")};
    for (int i = 0; i < 7; ++i) level().Slots.push_back(&game.component<UiImage>("Door"));
    game.engine.guarded([&] { level().add_Sprite(); });
    ASSERT_EQ(shown(1), "fixture_gem");
    drop_slot_at(1, game.object("Gem_PH_1").position());
    const auto& lines = game.engine.log().lines();
    auto placed = std::find(lines.begin(), lines.end(), "slot_1 (UiImage)");
    ASSERT_NE(placed, lines.end());
    // The key moved into slot 1 and its row, tested next, fails where the slot now rests.
    EXPECT_EQ(*(placed + 1), "door_Still_Locked");
    EXPECT_EQ(shown(1), "fixture_key");
    EXPECT_EQ(slot(1).object().position(), level().Slot_Child[0]->position());
}

}  // namespace
}  // namespace ge::testing
