#include "widgets/memory_script.h"

#include <string>

#include "platform/scene_object.h"

namespace ge {

namespace {

constexpr Color kLit{1, 0, 0, 1};
constexpr Color kReleased = Color::white();

std::string state_name(int n, const char* which) {
    return "but_" + std::to_string(n) + "_" + which;
}

}  // namespace

const Operations& Memory__Script::operations() const {
    static const Operations table = operations_of({
        {"button_1", op(&Memory__Script::button<1>)},
        {"button_2", op(&Memory__Script::button<2>)},
        {"button_3", op(&Memory__Script::button<3>)},
        {"button_4", op(&Memory__Script::button<4>)},
        {"button_5", op(&Memory__Script::button<5>)},
        {"button_6", op(&Memory__Script::button<6>)},
        {"B1_Reset", op(&Memory__Script::B1_Reset)},
        {"B3_Reset", op(&Memory__Script::B_Reset<3>)},
        {"B4_Reset", op(&Memory__Script::B_Reset<4>)},
        {"B5_Reset", op(&Memory__Script::B_Reset<5>)},
        {"B6_Reset", op(&Memory__Script::B_Reset<6>)},
        {"Click_b1", op(&Memory__Script::Click_b1)},
    });
    return table;
}

void Memory__Script::press_handler(int n) {
    if (solved_) return;
    if (clicked(n)) {
        release(n);
        return;
    }
    // Out of turn sends the player back to the start, as the puzzle tells them: every stone
    // comes up, this one too, so no out-of-turn press can count towards the solution.
    const bool in_turn = all_down(1, n - 1) && all_up(n + 1, kButtons);
    if (!in_turn) {
        Wrong->play();
        for (int i = 1; i <= kButtons; ++i)
            if (clicked(i)) release(i);
        return;
    }
    press(n);
    tint(n, kLit);
    if (n == kButtons) solve();
}

// Button 1's guard refuses it while any of buttons 3 to 6 is down (button 2 is not looked at).
void Memory__Script::B1_Reset() {
    if (solved_ || all_up(3, kButtons)) return;
    Wrong->play();
    release(1);
}

// Button n's guard (n = 3 to 6) refuses a run of 1 to n-2 down buttons: it releases that run.
void Memory__Script::run_guard(int n) {
    const int run = run_from_first();
    if (solved_ || run < 1 || run > n - 2) return;
    Wrong->play();
    for (int i = 1; i <= run; ++i) release(i);
}

// Holds button 1 down for a second, then lets the press handler release it.
void Memory__Script::Click_b1() {
    if (solved_) return;  // after the solve nothing reacts, the hint neither
    if (clicked(1)) {
        release(1);
        return;
    }
    press(1);
    invoke_later("button_1", 1.0);
}

void Memory__Script::press(int n) {
    B_Anim[n - 1]->play(state_name(n, "Click"));
    clicked_[n - 1] = true;
}

void Memory__Script::release(int n) {
    B_Anim[n - 1]->play(state_name(n, "release"));
    tint(n, kReleased);
    clicked_[n - 1] = false;
}

void Memory__Script::tint(int n, Color color) {
    if (auto* image = B[n - 1]->object().get<UiImage>()) image->color = color;
}

bool Memory__Script::all_down(int from, int to) const {
    for (int i = from; i <= to; ++i)
        if (!clicked(i)) return false;
    return true;
}

bool Memory__Script::all_up(int from, int to) const {
    for (int i = from; i <= to; ++i)
        if (clicked(i)) return false;
    return true;
}

int Memory__Script::run_from_first() const {
    int run = 0;
    while (run < kButtons && clicked(run + 1)) ++run;
    return run;
}

void Memory__Script::solve() {
    solved_ = true;
    tint(kButtons, kLit);
    clicked_[kButtons - 1] = true;
    star->set_active(false);
    Magic_aUDIO->play();
    Gem_Pickup_Particle->set_active(true);
    GEM->set_active(true);
    for (auto& button : B) button->interactable = false;
}

}  // namespace ge
