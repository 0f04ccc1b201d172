#pragma once
// The shell's names for players: the intro, the level select and the in-level menu. The shell's
// scene components carry them for the keyboard focus and the page's button list.

#include <string>

#include "platform/focus.h"

namespace ge {

class ShellNames : public FocusHelper {
  public:
    std::string player_name(const SceneObject& object) const override;
    bool closes(const SceneObject& object) const override;
};

}  // namespace ge
