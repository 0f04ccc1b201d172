#pragma once
// The house level on its real scene, driven through the entry points a player and the scene
// use: named operations, taps and drags through the pointer path, frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "levels/house/inventory_list.h"
#include "support/test_game.h"

namespace ge::testing {

class HouseLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        game.load("house");
        level_ = game.object("inventorylist").get<inventory_List>();
        ASSERT_NE(level_, nullptr);
        game.frames(1);
        run("Instruction_Close");
    }

    inventory_List& level() { return *level_; }
    SceneObject& object(std::string_view name) { return game.object(name); }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
    std::string text(std::string_view name) { return caption(object(name))->text; }
    bool interactable(std::string_view name) { return object(name).get<Button>()->interactable; }

    // A named operation of the level controller, run as the scene would run it.
    void run(std::string_view operation) { ASSERT_TRUE(game.engine.call(*level_, operation)); }
    // An item as the scene binds its tap: its pickup handler and `pickup` with its icon; the
    // next frame step shows it in the bar.
    void take(std::string_view handler, std::string_view icon) {
        run(handler);
        Argument item;
        item.kind = Argument::Kind::component;
        item.component = object(icon).get<UiImage>();
        game.engine.call(*level_, "pickup", item);
        game.frames(1);
    }

    UiImage& slot(int n) { return *level_->slot[n - 1]; }
    std::string slot_sprite(int n) { return std::string(sprite_name(slot(n).sprite)); }
    // The first slot showing the sprite, or 0.
    int slot_of(std::string_view sprite) {
        for (int n = 1; n <= LevelController::kSlots; ++n)
            if (slot_sprite(n) == sprite) return n;
        return 0;
    }
    // A finger on slot n, moved to `to` and lifted there.
    void drag_slot(int n, Vec2 to) { game.drag(slot(n).object().position(), to); }
    void drag_to(std::string_view sprite, std::string_view target, Vec2 offset = {}) {
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite << " is not in the bar";
        drag_slot(n, object(target).position() + offset);
        game.frames(1);
    }
    // A dial clicked until it shows `wanted`.
    void set_dial(std::string_view dial, std::string_view wanted) {
        for (int i = 0; i < 12 && text(dial) != wanted; ++i) game.tap(dial);
        ASSERT_EQ(text(dial), wanted) << dial;
    }
    void set_lever(std::string_view lever, std::string_view picture) {
        for (int i = 0; i < 2 && sprite_name(object(lever).get<UiImage>()->sprite) != picture; ++i)
            game.tap(lever);
        ASSERT_EQ(sprite_name(object(lever).get<UiImage>()->sprite), picture) << lever;
    }

    bool logged(std::string_view line) { return game.logged(line); }
    bool sound_played(std::string_view clip) {
        const auto& requests = game.engine.headless_host().requests;
        return std::any_of(requests.begin(), requests.end(), [&](const std::string& r) {
            return r.rfind("play " + std::string(clip) + " ", 0) == 0;
        });
    }
    void forget_sounds() { game.engine.headless_host().requests.clear(); }

    // ---- progress a test starts from ----
    void photo_frame_in_bar() {
        take("Hammar_Picked_Up", "hammer_Icon");
        run("Wodden_Box_Button");
        drag_to("hammer_icon", "ph_1");
        game.seconds(2.5);
        take("Photo_Frame_Picked_Up", "Photo_Frame_Icn");
        run("Zoom_Window_Exit");
    }
    void photo_frame_unscrewed() {
        take("Coin_Picked_Up", "Coin");
        photo_frame_in_bar();
        game.tap(slot(slot_of("Photo_Frame_Icon")).object().position());
        drag_to("coin_icon", "ph_2");
        run("Zoom_Window_Exit");
    }

    TestGame game;

  private:
    inventory_List* level_ = nullptr;
};

}  // namespace ge::testing
