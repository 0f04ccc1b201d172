// The inventory bar: the slot list and the eight slot images that mirror it.

#include <algorithm>

#include "levels/framework/level_controller.h"
#include "platform/handler_ended.h"

namespace ge {

void LevelController::start() {
    Scroll_Bar->value = 1.0f;
    for (auto& image : slot) image->color = Color::clear();
    hide(Notification_);
    Zoom_Window_Call = false;
    Start_Time = static_cast<float>(engine().time());
}

void LevelController::pickup(UiImage* item) {
    if (!item) return;
    Slots.push_back(item);
    item->object().set_active(false);
}

void LevelController::add_Sprite() {
    for (int i = 0; i < kSlots; ++i) {
        if (static_cast<int>(Slots.size()) <= i) {
            // Reading past the end of a short list ends the handler that asked for the fill.
            throw HandlerEnded("IndexOutOfRange: add_Sprite read slot list entry " +
                               std::to_string(i + 1) + " of " + std::to_string(Slots.size()));
        }
        if (Slots[i]->sprite) {
            slot[i]->sprite = Slots[i]->sprite;
            slot[i]->color = Color::white();
        }
    }
}

void LevelController::remove_Sprite() {
    const std::size_t n = Slots.size();
    if (n >= kSlots) return;
    slot[n]->color = Color::clear();
    slot[n]->sprite = nullptr;
}

void LevelController::Null_Check() {
    for (auto& image : slot)
        if (!image->sprite) add_Sprite();
}

bool LevelController::holds(const UiImage* item) const {
    return std::find(Slots.begin(), Slots.end(), item) != Slots.end();
}

void LevelController::remove_from_slots(const UiImage* item) {
    auto it = std::find(Slots.begin(), Slots.end(), item);
    if (it != Slots.end()) Slots.erase(it);
}

void LevelController::run_pickup(const PickupRow& row) {
    SceneObject& room_object = **row.room_object;
    room_object.set_active(false);
    if (row.before) row.before();
    Field<AudioSource>* sound = row.silent ? nullptr : row.sound ? row.sound : rules.pickup_sound;
    auto play_sound = [&] {
        if (sound && *sound) play(*sound);
    };
    if (row.notice) {
        const bool sound_first = rules.pickup_sound_before_fadeout;
        post_item_notice((*row.icon)->sprite, row.message,
                         sound_first ? Action(play_sound) : Action(), row.show_panel);
        if (!sound_first) play_sound();
    } else {
        play_sound();
    }
    if (row.stack) take_stack_item(*row.stack, room_object);
}

void LevelController::take_stack_item(Stack& stack, SceneObject& room_object) {
    if (room_object.tag != stack.tag) return;  // taken, but not counted
    *stack.count += 1;
    print(std::to_string(*stack.count));
    UiImage* icon = stack.icon->get();
    if (!holds(icon)) {
        invoke_later("add_Sprite", 0.1);
        pickup(icon);
    }
}

}  // namespace ge
