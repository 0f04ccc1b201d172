#pragma once
// Every object that can take the keyboard's focus has a name for players, and no such name
// shows one of the scene's own names.

#include <string>
#include <vector>

#include "platform/scene.h"

namespace ge::check {

// One line per problem, "LABEL: OBJECT: MESSAGE", for the levels and the shell's screens.
std::vector<std::string> check_player_names(const Scene& scene, const std::string& label);

}  // namespace ge::check
