// The escape clock and the finish.

#include <algorithm>
#include <cmath>
#include <optional>

#include "levels/framework/level_controller.h"
#include "progress/progress.h"

namespace ge {

std::string clock_text(float elapsed_seconds) {
    const long total = std::lround(elapsed_seconds);  // halves away from zero: up, for elapsed time
    return std::to_string(total / 60) + "m : " + std::to_string(total % 60) + "s";
}

std::string hints_used_text(int hints) {
    return std::to_string(hints) + (hints == 1 ? " hint" : " hints");
}

bool LevelController::clock_stands_still() const {
    auto shown = [](const Named<SceneObject>& panel) {
        return panel && panel->active_in_hierarchy();
    };
    return shown(rules.instructions) ||
           std::any_of(rules.clock_stands_behind.begin(), rules.clock_stands_behind.end(), shown);
}

// The time since the last clock step counts unless a panel held the clock in this one.
void LevelController::update_clock() {
    const double now = engine().time();
    if (clock_stands_still()) stood_still_ += now - clock_seen_at_;
    clock_seen_at_ = now;
    Start_Time = static_cast<float>(started_at_ + stood_still_);
    const float played = static_cast<float>(engine().time()) - Start_Time;
    Time_Text->text = clock_text(played);
    if (Progress* progress = engine().services().progress) progress->level_clock(played);
}

void LevelController::lock_slots() {
    for (auto& image : slot) {
        if (auto* button = image->object().find_in_children<Button>()) button->interactable = false;
        if (auto* relay = image->object().find_in_children<PointerRelay>()) relay->enabled = false;
    }
}

void LevelController::finish() {
    const FinishRow& row = rules.finish;
    finished = true;
    apply(row.first);
    Time_Text->color = {1.0f, 0.9215686f, 0.0156863f, 1.0f};
    // The line repeats this run's clock as the frame step last wrote it; an earlier run that was
    // faster, kept in the player's progress, shows below it.
    const double elapsed = static_cast<float>(engine().time()) - Start_Time;
    std::optional<double> faster;
    if (Progress* progress = engine().services().progress)
        faster = progress->level_escaped(elapsed);
    if (row.best_time) row.best_time->text = "Your Best Time is  " + Time_Text->text;
    if (row.earlier_best)
        row.earlier_best->text =
            faster ? "Best of earlier runs:  " + clock_text(static_cast<float>(*faster)) : "";
    if (row.hints_used) row.hints_used->text = hints_used_text(hints_used);
    apply(row.then);
    if (row.show_time_panel) Time_Notification_Panel->set_active(true);
    if (row.hide_notice) Notification_->set_active(false);
    if (row.lock_slots) lock_slots();
    engine().announce("You escaped. " + (row.best_time ? row.best_time->text : Time_Text->text));
    if (row.stop_time) engine().set_time_scale(0.0f);
}

}  // namespace ge
