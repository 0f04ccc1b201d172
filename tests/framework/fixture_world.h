#pragma once
// The fixture level loaded and ready: instruction closed, helpers to reach its controller.

#include "levels/fixture/fixture_level.h"
#include "tests/support/test_game.h"

namespace ge::testing {

class FixtureWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        game.load("fixture");
        game.tap("Close_Instruction_Button");
    }
    Fixture_Level& level() { return game.component<Fixture_Level>("Level_Controller"); }
    UiImage& slot(int n) { return *level().slot[n - 1]; }
    std::string_view shown(int n) { return sprite_name(slot(n).sprite); }
    void take_key() { game.tap("Key_Obj"); }
    void take_gem(int n) { game.tap("Gem_" + std::to_string(n) + "_Obj"); }
    void go_vault() { game.tap("To_Vault"); }
    void go_hall() { game.tap("To_Hall"); }
    // Drag slot n so that its image is released at `at`.
    void drop_slot_at(int n, Vec2 at) { game.drag(slot(n).object().position(), at); }
    // An icon image of the level that is not in the list, for list-shaped cases.
    UiImage& icon(std::string_view name) { return game.component<UiImage>(name); }

    TestGame game;
};

}  // namespace ge::testing
