// The escape clock and the steps the finishes share.

#include <cmath>

#include "levels/framework/level_controller.h"

namespace ge {

std::string clock_text(float elapsed_seconds) {
    const int minutes = static_cast<int>(elapsed_seconds) / 60;
    const float seconds = std::fmod(elapsed_seconds, 60.0f);
    const long shown = std::lround(seconds);  // halves away from zero: up, for elapsed time
    return std::to_string(minutes) + "m : " + std::to_string(shown) + "s";
}

void LevelController::update_clock() {
    Time_Text->text = clock_text(static_cast<float>(engine().time()) - Start_Time);
}

void LevelController::freeze_clock_into_best_time(TextLabel& best_time_line) {
    Time_Text->color = {1.0f, 0.9215686f, 0.0156863f, 1.0f};
    best_time_line.text = "Your Best Time is  " + Time_Text->text;
}

void LevelController::lock_slot_buttons() {
    for (auto& image : slot)
        if (auto* button = image->object().find_in_children<Button>()) button->interactable = false;
}

void LevelController::switch_off_slot_relays(int count) {
    for (int i = 0; i < count && i < kSlots; ++i)
        if (auto* relay = slot[i]->object().find_in_children<PointerRelay>())
            relay->enabled = false;
}

}  // namespace ge
