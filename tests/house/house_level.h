#pragma once
// The house level on its real scene, with the progress its tests start from.

#include <string>
#include <string_view>

#include "levels/house/inventory_list.h"
#include "tests/support/level_world.h"

namespace ge::testing {

class HouseLevel : public LevelWorld<inventory_List> {
  protected:
    void SetUp() override {
        load_level("house", "inventorylist");
        run("Instruction_Close");
    }

    std::string text(std::string_view name) { return caption(object(name))->text; }
    std::string& text_of(std::string_view name) { return caption(object(name))->text; }

    // An item as the scene binds its tap: its pickup handler and `pickup` with its icon; the
    // next frame step shows it in the bar.
    void take(std::string_view handler, std::string_view icon) {
        run(handler);
        pickup(icon);
        frames(1);
    }
    void drag_to(std::string_view sprite, std::string_view target, Vec2 offset = {}) {
        const int n = slot_of(sprite);
        ASSERT_NE(n, 0) << sprite << " is not in the bar";
        game.drag(slot(n).object().position(), object(target).position() + offset);
        frames(1);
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
};

}  // namespace ge::testing
