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

// Reads a scene file (nothing starts up) and checks its levels' hints; a file that does not
// load reports nothing here (its load problems, hint rows among them, are the scene check's).
std::vector<std::string> hint_text_problems(ContentLibrary& content,
                                            const ComponentRegistry& registry,
                                            const std::filesystem::path& file);

}  // namespace ge::check
