#pragma once
// Renders a recipe into mono samples in [-1, 1]. The same recipe gives the same samples.

#include <vector>

#include "sound/recipe.h"

namespace ge::sound {

inline constexpr int kSampleRate = 44100;

std::vector<float> render(const Clip& clip);

}  // namespace ge::sound
