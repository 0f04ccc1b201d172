#pragma once
// The tower on its real scene, with the progress its tests start from.

#include <string>
#include <string_view>

#include "levels/castle_second/mainscript_castle_v2.h"
#include "tests/support/level_world.h"

namespace ge::testing {

class TowerLevel : public LevelWorld<MainScript_Castle_V2> {
  protected:
    void SetUp() override { load_level("3", "Tower_Canvas"); }
    // Past the opening instructions, as a player starts.
    void start_playing() {
        run("Close_Instruction_Panel");
        run("Play_Window_Call_");
        frames(1);
    }

    std::string text(std::string_view name) { return object(name).get<TextLabel>()->text; }
    // Which one of four numbered flags is shown, or 0 when none or several are.
    int shown_flag(const std::string& prefix) {
        int found = 0;
        for (int k = 1; k <= 4; ++k) {
            if (!shown(prefix + std::to_string(k))) continue;
            if (found) return 0;
            found = k;
        }
        return found;
    }
    Color tint(const std::string& name) { return object(name).get<UiImage>()->color; }

    // An item as the scene binds its tap: its pickup, then `pickup` with its icon and a refill.
    void take(std::string_view handler, std::string_view icon = {}) {
        if (!handler.empty()) run(handler);
        if (!icon.empty()) pickup(icon);
        frames(10);
    }
    // A finger on the slot showing `sprite`, moved to `to` and lifted there.
    void drag(std::string_view sprite, Vec2 to) {
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite << " is not in the bar";
        drag_slot(n, to);
        frames(1);
    }
    void drag_to(std::string_view sprite, std::string_view target, Vec2 offset = {}) {
        drag(sprite, object(target).position() + offset);
    }
    void tap(std::string_view name) {
        game.tap(object(name).position());
        frames(1);
    }

    // ---- progress a test may start from ----
    void light_fires(std::initializer_list<int> fires) {
        if (slot_of("Torch_Icon") == 0) take("Pickup_FireTorch", "Torch_Icon");
        run("Goto_1st_BG");
        for (int j : fires) drag_to("Torch_Icon", "Fire_Ph_" + std::to_string(j));
    }
    void set_chest_symbols(const char* a, const char* b, const char* c) {
        const char* want[3] = {a, b, c};
        for (int k = 0; k < 3; ++k) {
            const std::string button = "Chest_Symbol_Button_" + std::to_string(k + 1);
            SceneSprite& rend =
                *object("Chest_Symbol_Rend_" + std::to_string(k + 1)).get<SceneSprite>();
            for (int i = 0; i < 5 && sprite_name(rend.sprite) != want[k]; ++i) tap(button);
        }
    }
    void float_flowers() {
        take("Pickup_Pot", "Pot_Icon");
        run("Goto_7th_BG");
        drag_to("Pot_Icon", "Pot_Left_Ph");
        drag_to("Pot_Icon", "Pot_Right_Ph");
        seconds(4.2);
    }
};

}  // namespace ge::testing
