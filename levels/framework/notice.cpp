// The pickup notice: posted with an icon and a message, raised by fadeout, worn away by the
// fadeIN that every frame step schedules three seconds ahead.

#include "levels/framework/level_controller.h"

namespace ge {

void fade_notice_group(UiImage& notif, UiImage& slots, TextLabel& status, UiImage& items,
                       NoticeFade fade) {
    const bool up = fade == NoticeFade::up;
    const float target = up ? 255.0f : 0.0f;  // far above opaque: repeated fades wear it down
    const double duration = up ? 0.1 : 1.0;
    for (Graphic* g : {static_cast<Graphic*>(&notif), static_cast<Graphic*>(&slots),
                       static_cast<Graphic*>(&status), static_cast<Graphic*>(&items)})
        g->cross_fade_alpha(target, duration, up);
}

void LevelController::post_item_notice(const Sprite* icon, const std::string& message,
                                       const Action& before_fade, bool show_panel) {
    if (UiImage* image = Intract_Item ? Intract_Item->get<UiImage>() : nullptr) {
        image->sprite = icon;
        image->color = Color::white();
    }
    if (show_panel) show(Notification_);
    if (auto* text = Intract_Text ? Intract_Text->get<TextLabel>() : nullptr) text->text = message;
    if (before_fade) before_fade();
    invoke_later("fadeout", 0.1);
}

void LevelController::post_message_notice(const std::string& message) {
    if (rules.message_icon) {
        rules.message_icon();
    } else if (UiImage* image = Intract_Item ? Intract_Item->get<UiImage>() : nullptr) {
        image->sprite = nullptr;
        image->color = Color::clear();
    }
    show(Notification_);
    if (auto* text = Intract_Text ? Intract_Text->get<TextLabel>() : nullptr) text->text = message;
    invoke_later("fadeout", 0.1);
}

void LevelController::fadeout() {
    fade_notice_group(*notif, *Slots___, *STATUS, *Items, NoticeFade::up);
}

void LevelController::fadeIN() {
    fade_notice_group(*notif, *Slots___, *STATUS, *Items, NoticeFade::away);
}

}  // namespace ge
