// Refusals: the sound, a short shake of what refused, and a line for the player.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "levels/framework/inventory_bar.h"

namespace ge {

namespace {
constexpr float kShakePixels = 14.0f;
constexpr double kShakeSwings = 4.0;  // full swings over the shake
}  // namespace

float InventoryBar::shake_dx(double left) {
    const double done = 1.0 - left / kShakeSeconds;
    const double swing = std::sin(2.0 * std::numbers::pi * kShakeSwings * done);
    return kShakePixels * static_cast<float>((1.0 - done) * swing);
}

void InventoryBar::refuse(SceneObject* shaken, const std::string& line) {
    if (rules.refusal_sound) rules.refusal_sound->play();
    if (shaken) shake(*shaken);
    if (!line.empty()) say(line);
}

void InventoryBar::shake(SceneObject& object) {
    engine().answers_shown().add("shake " + object.name());
    // Shaken again while it shakes: it starts over from where it stood.
    for (Shaking& s : shakes_) {
        if (s.object != &object) continue;
        s.left = kShakeSeconds;
        return;
    }
    shakes_.push_back(
        {.object = &object, .origin = object.local_position(), .left = kShakeSeconds});
}

// Unscaled, so a shake ends even while the clock stands still.
void InventoryBar::advance_shakes() {
    const double dt = engine().unscaled_delta_time();
    for (Shaking& s : shakes_) {
        s.left = std::max(0.0, s.left - dt);
        s.object->set_local_position(s.origin + Vec2{shake_dx(s.left), 0.0f});
    }
    std::erase_if(shakes_, [](const Shaking& s) { return s.left <= 0.0; });
}

}  // namespace ge
