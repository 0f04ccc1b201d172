#pragma once
// The first castle level on its real scene, with the steps its tests start from.

#include <string>
#include <string_view>

#include "levels/castle_first/main_script.h"
#include "tests/support/level_world.h"

namespace ge::testing {

class CastleLevel : public LevelWorld<Main_Script> {
  protected:
    void SetUp() override {
        load_level("2", "Castle_Canvas");
        run("Close_Instruction_Panel");
    }

    Main_Script& main() { return level(); }
    std::string text(std::string_view name) { return object(name).get<TextLabel>()->text; }

    void take(std::initializer_list<std::string_view> pickups) {
        for (std::string_view p : pickups) run(p);
        frames(10);
    }
    // An ordinary item as the scene binds its tap: pickup handler, `pickup`, refill.
    void take_item(std::string_view handler, std::string_view icon) {
        run(handler);
        pickup(icon);
        engine().call(main(), "add_Sprite");
        frames(1);
    }
    void drag_slot_to(int n, std::string_view target, Vec2 offset = {}) {
        drag_slot(n, object(target).position() + offset);
    }
    void tap(std::string_view name) { game.tap(object(name).position()); }

    // The barrel on the chain: the light the ladder and the gem need.
    void light_up() {
        take_item("Barrel_Pick_Up", "Barrel_Icon");
        run("Goto_3rd_BG");
        drag_slot_to(slot_of("Barrel_Icon"), "ph_1");
        frames(1);
    }
    // The gem dropped on the lit door, with other items still in the bar: the level is over.
    void escape() {
        light_up();
        take_item("Gem_Pick_Up", "Gem_Icon");
        take_item("Key_Pick_Up", "Key_Icon");
        take_item("Ladder_Pick_Up", "Ladder_Icon");
        frames(90);
        run("Goto_4th_BG");
        drag_slot_to(1, "Gem_Placeholder");
    }
};

}  // namespace ge::testing
