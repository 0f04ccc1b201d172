#pragma once
// The tower on its real scene, driven through the entry points a player and the scene use:
// named operations, taps and drags through the pointer path, frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/session.h"
#include "levels/castle_second/mainscript_castle_v2.h"
#include "platform/engine.h"
#include "platform/sprite.h"

namespace ge::testing {

class TowerLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        session_ = std::make_unique<Session>();
        engine_ = &session_->engine();
        engine_->set_time_scale(1.0f);
        std::string error;
        ASSERT_TRUE(session_->read_build_index(error)) << error;
        ASSERT_TRUE(session_->load_start_scene("3", error)) << error;
        level_ = object("Tower_Canvas").get<MainScript_Castle_V2>();
        ASSERT_NE(level_, nullptr);
        frames(1);
    }
    // Past the opening instructions, as a player starts.
    void start_playing() {
        run("Close_Instruction_Panel");
        run("Play_Window_Call_");
        frames(1);
    }

    MainScript_Castle_V2& level() { return *level_; }
    Engine& engine() { return *engine_; }

    SceneObject& object(std::string_view name) {
        SceneObject* o = engine_->scene()->find(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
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
    bool interactable(std::string_view name) { return object(name).get<Button>()->interactable; }

    void run(std::string_view operation) { ASSERT_TRUE(engine_->call(*level_, operation)); }
    // An item as the scene binds its tap: its pickup, then `pickup` with its icon and a refill.
    void take(std::string_view handler, std::string_view icon = {}) {
        if (!handler.empty()) run(handler);
        if (!icon.empty()) {
            Argument item;
            item.kind = Argument::Kind::component;
            item.component = object(icon).get<UiImage>();
            engine_->call(*level_, "pickup", item);
        }
        frames(10);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    UiImage& slot(int n) { return *level_->slot[n - 1]; }
    std::string slot_sprite(int n) { return std::string(sprite_name(slot(n).sprite)); }
    int slot_of(std::string_view sprite) {
        for (int n = 1; n <= 8; ++n)
            if (slot_sprite(n) == sprite) return n;
        return 0;
    }
    // A finger on the slot showing `sprite`, moved to `to` and lifted there.
    void drag(std::string_view sprite, Vec2 to) {
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite << " is not in the bar";
        const Vec2 from = slot(n).object().position();
        engine_->pointer_down(from);
        engine_->pointer_move(from + (to - from) * 0.5f);
        engine_->pointer_move(to);
        engine_->pointer_up(to);
        frames(1);
    }
    void drag_to(std::string_view sprite, std::string_view target, Vec2 offset = {}) {
        drag(sprite, object(target).position() + offset);
    }
    void tap(std::string_view name) {
        const Vec2 at = object(name).position();
        engine_->pointer_down(at);
        engine_->pointer_up(at);
        frames(1);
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

  private:
    std::unique_ptr<Session> session_;
    Engine* engine_ = nullptr;
    MainScript_Castle_V2* level_ = nullptr;
};

}  // namespace ge::testing
