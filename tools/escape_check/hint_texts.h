#pragma once
// Hint texts are written for a player: a nudge or answer never shows one of the scene's own
// names (a word with an underscore, or an object's name with a digit or a capital inside it).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/component_registry.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace ge::check {

// One line per problem, "LABEL: LEVEL.hints[N]: MESSAGE".
std::vector<std::string> check_hint_texts(const Scene& scene, const std::string& label);

}  // namespace ge::check
