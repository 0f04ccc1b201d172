// Rooms, the zoom window with its close-ups, and the hover cursor.

#include <algorithm>

#include "levels/framework/level_controller.h"

namespace ge {

void LevelController::switch_room(const RoomRow& row) {
    for (Field<SceneObject>* background : rules.backgrounds)
        (*background)->set_active(background == row.background);
    for (Field<SceneObject>* placeholder : rules.placeholders) {
        const auto& shown = row.placeholders_shown;
        (*placeholder)
            ->set_active(std::find(shown.begin(), shown.end(), placeholder) != shown.end());
    }
    if (row.extras) row.extras();
}

void LevelController::Zoom_Window() {
    if (rules.zoom_sound) play(*rules.zoom_sound);
    Zoom_Window_Call = true;
    show(Zoom_Window_Image);
    if (rules.on_zoom_open) rules.on_zoom_open();
}

void LevelController::Zoom_Window_Exit() {
    if (rules.zoom_sound) play(*rules.zoom_sound);
    Zoom_Window_Call = false;
    hide(Zoom_Window_Image);
    if (rules.on_zoom_close) rules.on_zoom_close();
}

void LevelController::view_close_up(const Action& show_close_up, bool print_click) {
    if (print_click) print("click");
    if (Zoom_Window_Call) return;
    Zoom_Window();
    if (show_close_up) show_close_up();
}

void LevelController::OnPointerOver() {
    const CursorMode mode =
        cursor_Mode.value == 0 ? CursorMode::automatic : CursorMode::force_software;
    engine().services().cursor->set_cursor(mouse_texture.value, hotSpot.value, mode);
}

void LevelController::OnPointerExit() {
    const CursorMode mode =
        cursor_Mode.value == 0 ? CursorMode::automatic : CursorMode::force_software;
    engine().services().cursor->set_cursor(nullptr, {0, 0}, mode);
}

void LevelController::OnPointerDown() {
    OnPointerExit();
}

}  // namespace ge
