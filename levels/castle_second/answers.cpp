// The tower's answers to wrong moves: the chest that stays shut, the main gem tapped too early,
// and the locks with no button of their own (spheres, battlement banners, window grids). Those
// answer once the player leaves them alone a moment: a lock opens when it is right, the right
// setting with something still missing says so, and the spheres or banners, every one turned, at a
// wrong setting shake and say nothing happens.

#include <algorithm>

#include "levels/castle_second/mainscript_castle_v2.h"
#include "platform/ui.h"

namespace ge {

namespace {
constexpr double kQuietSeconds = 1.2;  // how long a lock is left alone before it answers
}  // namespace

void MainScript_Castle_V2::build_answers() {
    chest_refused = {Run([this] { shake(*Chest_Zoom); }), Say("It doesn't open.")};
    chest_not_yet = {Run([this] { shake(*Chest_Zoom); }),
                     Say("The symbols fit, but something is still missing.")};
    chest_empty = {Say("The chest is empty.")};
    main_gem_not_yet = {Refuse("Chakra_Main_Gem", "The gem is cold and will not come loose.")};

    auto shown = [this](std::size_t reveal) {
        return [this, reveal] {
            const auto& flags = reveals[reveal].on_screen;
            return std::all_of(flags.begin(), flags.end(), [](const Named<SceneObject>& f) {
                return f->active_in_hierarchy();
            });
        };
    };
    quiet_locks.resize(4);
    quiet_locks[kSpheres] = {
        .seen = "Sphere_Flags",
        .all_controls = 0xF,
        .set = shown(0),
        .needs = {&Map_Viewed},
        .solved = &Gem_1_Reveal,
        .missing = {Say("The flags are set, but something is still missing.")},
        .wrong = {Refuse("Sphere_Flags", "The flags are raised, but nothing happens.")}};
    quiet_locks[kBanners] = {
        .seen = "Battlement_Banners",
        .all_controls = 0xF,
        .set = shown(1),
        .needs = {&Wood_1_Placed, &Wood_2_Placed, &Wood_3_Placed, &Wood_4_Placed},
        .solved = &Gem_2_Reveal,
        .missing = {Say("The banners are set, but something is still missing.")},
        .wrong = {Refuse("Battlement_Banners", "The banners hang still. Nothing happens.")}};
    for (QuietLockIndex side : {kLeftWindow, kRightWindow}) {
        const bool left = side == kLeftWindow;
        const std::string window = left ? "Left_Window" : "Right_Window";
        const std::size_t grid = left ? 0 : 1;
        quiet_locks[side] = {
            .seen = window,
            .every_control = false,
            .all_controls = 0x1FF,
            .set = [this, grid] { return grid_solved(grids[grid]); },
            .needs = {grids[grid].pot_placed, grids[grid].flower_floated},
            .solved = grids[grid].stone_revealed,
            .missing = {Say("The panes are set, but something is still missing.")}};
    }
}

void MainScript_Castle_V2::moved(QuietLockIndex lock, int control) {
    QuietLock& q = quiet_locks[lock];
    // Its wrong-code line answered the setting before this move: it goes with the move.
    const TextLabel* line = Intract_Text->get<TextLabel>();
    if (!q.wrong.empty() && line && Notification_->active_self() && line->text == q.wrong[0].words)
        Notification_->set_active(false);
    q.moved |= 1u << control;
    q.last_move = engine().time();
    q.waiting = true;
}

// A lock left alone at the right setting with something still missing says so, once. One that
// went out of view meanwhile (another room, a panel, a close-up) answers at its next move.
void MainScript_Castle_V2::answer_quiet_locks() {
    for (QuietLock& q : quiet_locks) {
        if (!q.waiting || engine().time() - q.last_move < kQuietSeconds) continue;
        if (q.every_control && q.moved != q.all_controls) continue;
        q.waiting = false;
        const bool in_view =
            q.seen->active_in_hierarchy() && !Zoom_Window_Call && activeWindowCount == 0;
        if (*q.solved || !in_view) continue;
        if (!q.set())
            apply(q.wrong);
        else if (!std::all_of(q.needs.begin(), q.needs.end(), [](const bool* f) { return *f; }))
            apply(q.missing);
    }
}

}  // namespace ge
