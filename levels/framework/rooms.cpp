// Rooms, the zoom window with its close-ups, and the hover cursor.

#include <algorithm>

#include "levels/framework/level_controller.h"
#include "platform/sprite.h"

namespace ge {

SceneObject* LevelController::shown_room() const {
    for (const RoomRow& r : rules.rooms)
        if (r.background && r.background->active_self()) return r.background.get();
    return nullptr;
}

void LevelController::switch_room(const RoomRow& row) {
    SceneObject* left = shown_room();
    for (const RoomRow& r : rules.rooms)
        if (r.background) r.background->set_active(false);
    row.background->set_active(true);
    // Every placeholder that some room lists is hidden unless this room shows it.
    for (const RoomRow& r : rules.rooms)
        for (const auto& p : r.placeholders) p->set_active(false);
    for (const auto& p : row.placeholders) p->set_active(true);
    apply(row.steps);
    if (handler_ended()) return;
    if (left != row.background.get()) take_down_line_of(left);
}

// The room on screen gets its placeholders back when a window over it closes.
void LevelController::reapply_room_placeholders() {
    for (const RoomRow& r : rules.rooms) {
        if (!r.background || !r.background->active_self()) continue;
        for (const auto& p : r.placeholders) p->set_active(true);
        return;
    }
}

DropCover LevelController::drop_cover() const {
    if (!Zoom_Window_Call) return {};
    DropCover cover{.window = Zoom_Window_Image.get()};
    for (const auto& cell : slot_parent) cover.bar.push_back(cell.get());
    return cover;
}

void LevelController::Zoom_Window() {
    if (rules.zoom_sound) rules.zoom_sound->play();
    take_down_line_of(shown_room());  // the close-up covers the room the line was said in
    Zoom_Window_Call = true;
    Zoom_Window_Image->set_active(true);
    apply(rules.on_zoom_open);
}

void LevelController::Zoom_Window_Exit() {
    if (rules.zoom_sound) rules.zoom_sound->play();
    if (Zoom_Window_Call) take_down_line_of(Zoom_Window_Image.get());
    Zoom_Window_Call = false;
    Zoom_Window_Image->set_active(false);
    apply(rules.on_zoom_close);
    reapply_room_placeholders();
}

void LevelController::view_close_up(const Steps& show) {
    if (!rules.close_up_line.empty()) print(rules.close_up_line);
    if (Zoom_Window_Call) return;
    Zoom_Window();
    apply(show);
}

// A tap on an item that is looked at opens its close-up; on any other item, or while another
// close-up is open, it says its name (then the level's line for looking later, if any).
void LevelController::static_view(int n) {
    const std::string_view name = sprite_name(slot[n - 1]->sprite);
    const bool looked_at = std::any_of(rules.static_views.begin(), rules.static_views.end(),
                                       [&](const StaticViewRow& row) { return row.icon == name; });
    if (!looked_at) {
        if (const std::string said = item_name(n); !said.empty()) say(said);
        return;
    }
    if (Zoom_Window_Call) {
        const std::string said = item_name(n);
        const std::string& later = rules.look_after_close_line;
        if (!said.empty() || !later.empty())
            say(said.empty() ? later : later.empty() ? said : said + ". " + later);
        return;
    }
    for (const StaticViewRow& row : rules.static_views) {
        if (row.icon != name) continue;
        Zoom_Window();
        apply(row.steps);
        return;
    }
}

std::string LevelController::item_name(int n) const {
    const Sprite* shown = slot[n - 1]->sprite;
    if (!shown) return {};
    for (const NameRow& row : rules.names)
        if (row.object)
            if (auto* icon = row.object->get<UiImage>(); icon && icon->sprite == shown)
                return row.name;
    return {};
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
