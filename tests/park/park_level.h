#pragma once
// The park level on its real scene, driven through the entry points a player and the scene
// use: taps and drags through the pointer path, named operations, frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/session.h"
#include "levels/park/park_main_script.h"
#include "platform/engine.h"

namespace ge::testing {

class ParkLevel : public ::testing::Test {
  public:  // table cases act through these too
    void SetUp() override {
        session_ = std::make_unique<Session>();
        engine_ = &session_->engine();
        engine_->set_time_scale(1.0f);
        std::string error;
        ASSERT_TRUE(session_->read_build_index(error)) << error;
        ASSERT_TRUE(session_->load_start_scene("4", error)) << error;
        park_ = object("Park_Canvas").get<Park_Main_Script>();
        ASSERT_NE(park_, nullptr);
        frames(1);
    }

    Engine& engine() { return *engine_; }
    Park_Main_Script& park() { return *park_; }

    SceneObject& object(std::string_view name) {
        SceneObject* o = engine_->scene()->find(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
    std::string text(std::string_view name) { return object(name).get<TextLabel>()->text; }
    std::string sprite_of(std::string_view name) {
        return std::string(sprite_name(object(name).get<UiImage>()->sprite));
    }
    bool interactable(std::string_view name) { return object(name).get<Button>()->interactable; }

    // A named operation of the level controller, run as the scene would run it.
    void run(std::string_view operation) { ASSERT_TRUE(engine_->call(*park_, operation)); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // A finger down and up on the object's centre, through hit testing.
    void tap(std::string_view name) {
        const Vec2 at = object(name).position();
        engine_->pointer_down(at);
        engine_->pointer_up(at);
    }
    bool topmost_at_centre(std::string_view name) {
        return engine_->hit_test(object(name).position()) == &object(name);
    }

    UiImage& slot(int n) { return *park_->slot[n - 1]; }
    std::string slot_sprite(int n) { return std::string(sprite_name(slot(n).sprite)); }
    // What the bar shows from the left, up to the first blank slot.
    std::vector<std::string> bar() {
        std::vector<std::string> shown_items;
        for (int n = 1; n <= LevelController::kSlots && slot(n).sprite; ++n)
            shown_items.push_back(slot_sprite(n));
        return shown_items;
    }
    int slot_of(std::string_view sprite) {
        for (int n = 1; n <= LevelController::kSlots; ++n)
            if (slot_sprite(n) == sprite) return n;
        return 0;
    }
    // A finger on slot n, moved onto the target object and lifted there.
    void drag_slot_to(int n, std::string_view target) {
        const Vec2 from = slot(n).object().position();
        const Vec2 to = object(target).position();
        engine_->pointer_down(from);
        engine_->pointer_move(from + (to - from) * 0.5f);
        engine_->pointer_move(to);
        engine_->pointer_up(to);
        frames(1);
    }
    void drag_item_to(std::string_view sprite, std::string_view target) {
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite << " is not in the bar";
        drag_slot_to(n, target);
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

    // ---- the level's steps, played as a player plays them ----
    void close_instruction() { tap("Instruction_Close_Button"); }
    void open_mailbox() {
        tap("Nav_Entrance");
        tap("Mail_Box");
        for (const char* press :
             {"Mail_Button_1", "Mail_Button_2", "Mail_Button_2", "Mail_Button_1", "Mail_Button_2",
              "Mail_Button_1", "Mail_Button_1"})
            tap(press);
        tap("Mail_Check_Button");
    }
    void set_box_colours(const std::vector<std::string>& colours) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const std::string button = "Button_" + std::to_string(i + 1);
            for (int taps = 0; sprite_of(button) != colours[i] && taps < 5; ++taps) tap(button);
        }
    }
    void open_box() {
        tap("Nav_Anil");
        tap("Wooden_Box");
        set_box_colours({"yellow", "red", "Voilet", "green", "blue"});
        tap("Wooden_Box_Check_Button");
    }
    void take_tap_wheel() {
        open_mailbox();
        tap("Tap_Wheel_Obj");
        tap("zoom_Wondow_Exit_Button");
        frames(1);
    }
    void take_grease() {
        open_box();
        tap("Grease_OBJ");
        tap("zoom_Wondow_Exit_Button");
        frames(1);
    }
    void take_waste_paper() {
        tap("Nav_Book_Stall");
        tap("Dustbin_In_Room");
        tap("Waste_Paper_Obj");
        tap("zoom_Wondow_Exit_Button");
        frames(1);
    }
    void take_key() {
        take_waste_paper();
        tap("Nav_Anil");
        drag_item_to("Waste_Paper", "Anil_PH");
        seconds(1.1);
        tap("Key_Obj");
        frames(1);
    }
    void stand_ladder_at_entrance() {
        take_key();
        tap("Nav_Electrician");
        drag_item_to("key", "Key_PH");
        tap("Laddar_Button");
        frames(1);
        tap("Nav_Entrance");
        drag_item_to("Ladder_Icon 2", "Laddar_PH");
    }
    void grease_the_wheel() {
        tap("Nav_Giant_Wheel");
        drag_item_to("Grease", "Giant_PH");
    }
    void fit_tap_wheel() {
        tap("Nav_Fountain");
        drag_item_to("wheel", "Tap_Valve_PH");
    }
    // The dollar offered last, taken as the player takes it.
    void take_offered_dollar(std::string_view dollar) {
        ASSERT_TRUE(shown(dollar)) << dollar << " is not offered";
        tap(dollar);
        frames(1);
    }

  private:
    std::unique_ptr<Session> session_;
    Engine* engine_ = nullptr;
    Park_Main_Script* park_ = nullptr;
};

}  // namespace ge::testing
