// The pickup notice: posted with an icon and a message, raised by fadeout, worn away by the
// fadeIN that every frame step schedules three seconds ahead.

#include "levels/framework/level_controller.h"

namespace ge {

void LevelController::post_item_notice(const Sprite* icon, const std::string& message) {
    UiImage* image = Intract_Item->get<UiImage>();
    if (image) {
        image->sprite = icon;
        image->color = Color::white();
    }
    show(Notification_);
    if (auto* text = Intract_Text->get<TextLabel>()) text->text = message;
    invoke_later("fadeout", 0.1);
}

void LevelController::post_message_notice(const std::string& message) {
    if (rules.message_icon) {
        rules.message_icon();
    } else if (UiImage* image = Intract_Item->get<UiImage>()) {
        image->sprite = nullptr;
        image->color = Color::clear();
    }
    show(Notification_);
    if (auto* text = Intract_Text->get<TextLabel>()) text->text = message;
    invoke_later("fadeout", 0.1);
}

void LevelController::fadeout() {
    notif->cross_fade_alpha(255.0f, 0.1, true);
    Slots___->cross_fade_alpha(255.0f, 0.1, true);
    STATUS->cross_fade_alpha(255.0f, 0.1, true);
    Items->cross_fade_alpha(255.0f, 0.1, true);
}

void LevelController::fadeIN() {
    notif->cross_fade_alpha(0.0f, 1.0, false);
    Slots___->cross_fade_alpha(0.0f, 1.0, false);
    STATUS->cross_fade_alpha(0.0f, 1.0, false);
    Items->cross_fade_alpha(0.0f, 1.0, false);
}

}  // namespace ge
