#pragma once
// The park level on its real scene, with the steps its tests play as a player plays them.

#include <string>
#include <string_view>
#include <vector>

#include "levels/park/park_main_script.h"
#include "tests/support/level_world.h"

namespace ge::testing {

class ParkLevel : public LevelWorld<Park_Main_Script> {
  public:  // table cases act through these too
    void SetUp() override { load_level("4", "Park_Canvas"); }

    Park_Main_Script& park() { return level(); }
    std::string text(std::string_view name) { return object(name).get<TextLabel>()->text; }
    std::string sprite_of(std::string_view name) {
        return std::string(sprite_name(object(name).get<UiImage>()->sprite));
    }

    // A finger down and up on the object's centre, through hit testing.
    void tap(std::string_view name) { game.tap(object(name).position()); }
    bool topmost_at_centre(std::string_view name) {
        return engine().hit_test(object(name).position()) == &object(name);
    }

    // What the bar shows from the left, up to the first blank slot.
    std::vector<std::string> bar() {
        std::vector<std::string> shown_items;
        for (int n = 1; n <= LevelController::kSlots && slot(n).sprite; ++n)
            shown_items.push_back(slot_sprite(n));
        return shown_items;
    }
    // A finger on slot n, moved onto the target object and lifted there.
    void drag_slot_to(int n, std::string_view target) {
        drag_slot(n, object(target).position());
        frames(1);
    }
    void drag_item_to(std::string_view sprite, std::string_view target) {
        drag_item_to(sprite, target, {0, 0});
    }
    // Let go at an offset from the target's centre: where a player aims at its edge.
    void drag_item_to(std::string_view sprite, std::string_view target, Vec2 offset) {
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite << " is not in the bar";
        drag_slot(n, object(target).position() + offset);
        frames(1);
    }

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
    void take_ladder() {
        take_key();
        tap("Nav_Electrician");
        drag_item_to("key", "Key_PH");
        tap("Laddar_Button");
        frames(1);
    }
    void stand_ladder_at_entrance() {
        take_ladder();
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
    // The three repairs, one at a time, each dollar taken: the three-dollar icon in the bar.
    void earn_three_dollars() {
        take_grease();
        take_tap_wheel();
        stand_ladder_at_entrance();
        tap("Park_Button");
        seconds(2.1);
        take_offered_dollar("Dollar_1");
        grease_the_wheel();
        tap("Giant_Wheel_Operate_Button");
        seconds(2.1);
        take_offered_dollar("Dollar_2");
        fit_tap_wheel();
        tap("Tap_Button");
        seconds(2.1);
        take_offered_dollar("Dollar_3");
    }
    // The dollar offered last, taken as the player takes it.
    void take_offered_dollar(std::string_view dollar) {
        ASSERT_TRUE(shown(dollar)) << dollar << " is not offered";
        tap(dollar);
        frames(1);
    }
};

}  // namespace ge::testing
