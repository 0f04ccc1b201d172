// A level's start-up, frame step and physics step, and the names its rows use.

#include "levels/framework/level_controller.h"

#include "progress/progress.h"

namespace ge {

// Holds the run state of a level and the order in which each frame advances it. Start-up resets
// that state and hides the notice; the frame step then moves glides and shakes, the bar, the clock
// and the level's own checks. Naming the rows registers their references so that scene wiring can
// fill them before a row is used. Saving and loading share one routine, so both visit the same
// values in the same order.
void LevelController::start() {
    InventoryBar::start();
    Scroll_Bar->value = 1.0f;
    Notification_->set_active(false);
    line_spoken_ = false;
    // The notice comes up with its first fadeout, not before.
    notice_group_ = notice_graphics();
    for (Graphic* g : notice_group_) g->set_fade_alpha(0.0f);
    Zoom_Window_Call = false;
    started_at_ = clock_seen_at_ = engine().time();
    stood_still_ = 0.0;
    Start_Time = static_cast<float>(started_at_);
    if (Progress* progress = engine().services().progress) progress->level_started();
}

// A stack used up in this frame leaves the list first, so the slot past its end is blank in
// the same frame rather than showing the used-up item for one more.
void LevelController::bar_frame_step() {
    upkeep_stacks();
    remove_Sprite();
    schedule_fade_away();
}

void LevelController::update() {
    advance_glides();
    advance_shakes();
    if (rules.before_finish_check) rules.before_finish_check();
    // This test and its opposite below place the bar step on one side of the finish check. With
    // the flag false, a finished level returns before reaching it, so the bar stops too.
    if (rules.bar_before_finish_check) bar_frame_step();
    if (finished) return;
    update_clock();
    if (!rules.bar_before_finish_check) bar_frame_step();
    level_frame_step();
    if (rules.refill_on_gap_every_frame) Null_Check();
}

void LevelController::fixed_update() {
    if (rules.fill_every_physics_step) add_Sprite();
}

// Rows are taken by reference because wiring fills the registered Named objects in place; a copy
// would leave the row itself unwired.
void LevelController::name_rows() {
    InventoryBar::name_rows();
    for (PickupRow& r : rules.pickups) {
        need(r.room_object);
        need(r.icon);
        need(r.sound);
        need(r.before);
    }
    for (RoomRow& r : rules.rooms) {
        need(r.background);
        for (auto& p : r.placeholders) need(p);
        need(r.steps);
    }
    for (CloseUpRow& r : rules.close_ups) need(r.steps);
    for (StaticViewRow& r : rules.static_views) need(r.steps);
    for (NamedAction& r : rules.handlers) need(r.steps);
    need(rules.finish.first);
    need(rules.finish.best_time);
    need(rules.finish.earlier_best);
    need(rules.finish.hints_used);
    need(rules.finish.then);
    need(rules.pickup_sound);
    need(rules.zoom_sound);
    need(rules.on_zoom_open);
    need(rules.on_zoom_close);
    need(rules.instructions);
    for (auto& panel : rules.clock_stands_behind) need(panel);
}

void LevelController::sync_state(StateIo& io) {
    InventoryBar::sync_state(io);
    io.value("Zoom_Window_Call", Zoom_Window_Call);
    io.value("Start_Time", Start_Time);
    io.value("finished", finished);
    io.value("hints_used", hints_used, 0, 1000000);
    int last_hint = -1;
    // A hint is stored as its index, since an address means nothing in a later run: the third row
    // gives 2, none gives -1.
    if (last_hint_) last_hint = static_cast<int>(last_hint_ - rules.hints.data());
    io.value("last_hint", last_hint, -1, static_cast<int>(rules.hints.size()) - 1);
    // The index is used only after a good load, so a rejected value never subscripts the table.
    if (io.loading() && io.ok())
        last_hint_ = last_hint < 0 ? nullptr : &rules.hints[static_cast<std::size_t>(last_hint)];
    io.group("fade_aways", [&](StateIo& in) { fade_aways_.sync_state(in); });
    io.value("started_at", started_at_, 0.0, 1e7);
    io.value("stood_still", stood_still_, 0.0, 1e7);
    io.value("clock_seen_at", clock_seen_at_, 0.0, 1e7);
    io.value("line_spoken", line_spoken_);
    io.value("line_view", line_view_);
    io.group("level", [&](StateIo& in) { sync_level_state(in); });
}

}  // namespace ge
