#pragma once
// The first castle level on its real scene, driven through the entry points a player and the
// scene use: named operations, taps and drags through the pointer path, frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/session.h"
#include "levels/castle_first/main_script.h"
#include "platform/engine.h"

namespace ge::testing {

class CastleLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = std::make_unique<Session>();
        engine_ = &session_->engine();
        std::string error;
        ASSERT_TRUE(session_->read_build_index(error)) << error;
        ASSERT_TRUE(session_->load_start_scene("2", error)) << error;
        main_ = object("Castle_Canvas").get<Main_Script>();
        ASSERT_NE(main_, nullptr);
        frames(1);
        run("Close_Instruction_Panel");
    }

    Engine& engine() { return *engine_; }
    Main_Script& main() { return *main_; }

    SceneObject& object(std::string_view name) {
        SceneObject* o = engine_->scene()->find(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
    std::string text(std::string_view name) { return object(name).get<TextLabel>()->text; }

    // A named operation of the level controller, run as the scene would run it.
    void run(std::string_view operation) { ASSERT_TRUE(engine_->call(*main_, operation)); }
    void take(std::initializer_list<std::string_view> pickups) {
        for (std::string_view p : pickups) run(p);
        frames(10);
    }
    // An ordinary item as the scene binds its tap: pickup handler, `pickup`, refill.
    void take_item(std::string_view handler, std::string_view icon) {
        run(handler);
        Argument item;
        item.kind = Argument::Kind::component;
        item.component = object(icon).get<UiImage>();
        engine_->call(*main_, "pickup", item);
        engine_->call(*main_, "add_Sprite");
        frames(1);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(1.0 / 60);
    }

    UiImage& slot(int n) { return *main_->slot[n - 1]; }
    std::string slot_sprite(int n) { return std::string(sprite_name(slot(n).sprite)); }

    // A finger on slot n, moved to `to` and lifted there.
    void drag_slot(int n, Vec2 to) {
        const Vec2 from = slot(n).object().position();
        engine_->pointer_down(from);
        engine_->pointer_move(from + (to - from) * 0.5f);
        engine_->pointer_move(to);
        engine_->pointer_up(to);
    }
    void drag_slot_to(int n, std::string_view target, Vec2 offset = {}) {
        drag_slot(n, object(target).position() + offset);
    }
    // The first slot showing the sprite, or 0.
    int slot_of(std::string_view sprite) {
        for (int n = 1; n <= LevelController::kSlots; ++n)
            if (slot_sprite(n) == sprite) return n;
        return 0;
    }
    void tap(std::string_view name) {
        const Vec2 at = object(name).position();
        engine_->pointer_down(at);
        engine_->pointer_up(at);
    }

    bool logged(std::string_view line) {
        const auto& lines = engine_->log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool sound_played(std::string_view clip) {
        const auto& requests = engine_->headless_host().requests;
        return std::any_of(requests.begin(), requests.end(), [&](const std::string& r) {
            return r.rfind("play " + std::string(clip) + " ", 0) == 0;
        });
    }
    void forget_sounds() { engine_->headless_host().requests.clear(); }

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

  private:
    std::unique_ptr<Session> session_;
    Engine* engine_ = nullptr;
    Main_Script* main_ = nullptr;
};

}  // namespace ge::testing
