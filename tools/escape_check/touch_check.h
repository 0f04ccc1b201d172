#pragma once
// The touch-target check: on a phone a finger must hit what it aims at. Every object that takes
// taps or drops is large enough on its short side, two tap targets seen together are far enough
// apart, and the labels on tap targets are large enough to read.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace ge::check {

struct TouchLimits {
    float short_side = 126.0f;  // canvas px: 48 CSS px on an 839 x 412 phone
    float gap = 32.0f;          // between two tap targets seen together
    float label = 36.0f;        // font size of a label on a tap target
};

// One line per problem, "LABEL: objects/PATH: MESSAGE".
std::vector<std::string> check_touch_targets(const Scene& scene, const std::string& label,
                                             const TouchLimits& limits = {});

}  // namespace ge::check
