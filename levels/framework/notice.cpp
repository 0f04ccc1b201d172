// The pickup notice: posted with an icon and a message, raised by fadeout, worn away by the
// fadeIN that every frame step schedules three seconds ahead; and the pickups that post it.

#include <algorithm>

#include "levels/framework/level_controller.h"

namespace ge {

// Shows the notice and lets it fade, and runs the pickups that feed it. A post writes the icon and
// text, announces the message and queues the fadeout, while the frame step keeps queuing the
// opposite fade. A flag and a remembered view mark whether the text is a line tied to a room or
// close-up, so that leaving that view can take it down. A pickup hides its object, posts its
// notice, plays its sound and may add to a stack.
void fade_notice_group(const std::vector<Graphic*>& group, NoticeFade fade) {
    const bool up = fade == NoticeFade::up;
    const float target = up ? 255.0f : 0.0f;  // far above opaque: repeated fades wear it down
    const double duration = up ? 0.1 : 1.0;
    // The last argument makes the rise ignore the time scale, so a notice still comes up at full
    // speed once started, while the fall follows game time.
    for (Graphic* g : group) g->cross_fade_alpha(target, duration, up);
}

void fade_notice_group(UiImage& notif, UiImage& slots, TextLabel& status, UiImage& items,
                       NoticeFade fade) {
    fade_notice_group({&notif, &slots, &status, &items}, fade);
}

// The four graphics of the notice, then its icon and its message where they are not among them.
std::vector<Graphic*> LevelController::notice_graphics() const {
    std::vector<Graphic*> group{notif.get(), Slots___.get(), STATUS.get(), Items.get()};
    // The icon and message may already be among the four; the search keeps a graphic from being
    // faded twice per call.
    for (Graphic* g : {static_cast<Graphic*>(Intract_Item->get<UiImage>()),
                       static_cast<Graphic*>(Intract_Text->get<TextLabel>())})
        if (g && std::find(group.begin(), group.end(), g) == group.end()) group.push_back(g);
    return group;
}

void LevelController::post_item_notice(const Sprite* icon, const std::string& message,
                                       const Action& before_fade, bool show_panel) {
    // Clearing the flag keeps a pickup notice on screen when the player leaves the view of an
    // earlier line.
    line_spoken_ = false;
    if (UiImage* image = Intract_Item->get<UiImage>()) {
        image->sprite = icon;
        image->color = Color::white();
    }
    if (show_panel) Notification_->set_active(true);
    if (auto* text = Intract_Text->get<TextLabel>()) text->text = message;
    engine().announce(message);
    if (before_fade) before_fade();
    invoke_later("fadeout", 0.1);
}

void LevelController::say(const std::string& line) {
    post_message_notice(line);
    // Set after posting, because post_message_notice clears the flag.
    line_spoken_ = true;
    line_view_ = Zoom_Window_Call ? Zoom_Window_Image.get() : shown_room();
}

void LevelController::take_down_line_of(const SceneObject* left) {
    // Both sides may be null, which matches a line said in a level with no room background.
    if (!line_spoken_ || line_view_ != left) return;
    Notification_->set_active(false);
    line_spoken_ = false;
}

void LevelController::post_message_notice(const std::string& message) {
    line_spoken_ = false;
    if (rules.message_icon) {
        rules.message_icon();
    } else if (UiImage* image = Intract_Item->get<UiImage>()) {
        image->sprite = nullptr;
        image->color = Color::clear();
    }
    Notification_->set_active(true);
    if (auto* text = Intract_Text->get<TextLabel>()) text->text = message;
    engine().announce(message);
    invoke_later("fadeout", 0.1);
    engine().answers_shown().add("line \"" + message + "\"");
}

void LevelController::fadeout() {
    fade_notice_group(notice_group_, NoticeFade::up);
}

void LevelController::fadeIN() {
    fade_notice_group(notice_group_, NoticeFade::away);
}

void LevelController::run_pickup(const PickupRow& row) {
    SceneObject& room_object = *row.room_object;
    room_object.set_active(false);
    apply(row.before);
    // Silent wins over the row's own sound, which wins over the level's; with none left, nothing
    // plays.
    AudioSource* sound = row.silent  ? nullptr
                         : row.sound ? row.sound.get()
                                     : rules.pickup_sound.get();
    auto play_sound = [&] {
        if (sound) sound->play();
    };
    if (row.notice) {
        const bool sound_first = rules.pickup_sound_before_fadeout;
        // The action refers to the local sound pointer, so it must run before post_item_notice
        // returns, as it does there.
        post_item_notice(row.icon->sprite, row.message, sound_first ? Action(play_sound) : Action(),
                         row.show_panel);
        if (!sound_first) play_sound();
    } else {
        play_sound();
    }
    if (Stack* s = row.stack.empty() ? nullptr : stack(row.stack)) take_stack_item(*s, room_object);
}

// The count rises for each matching object, but the icon joins the bar only when not yet held: a
// second one takes the count from 1 to 2 and fills no new slot.
void LevelController::take_stack_item(Stack& s, SceneObject& room_object) {
    if (room_object.tag != s.tag) return;  // taken, but not counted
    *s.count += 1;
    print(std::to_string(*s.count));
    UiImage* icon = s.icon.get();
    if (!holds(icon)) {
        // Queued first but delayed by 0.1 s, so the fill runs after the pickup below.
        invoke_later("add_Sprite", 0.1);
        pickup(icon);
    }
}

}  // namespace ge
