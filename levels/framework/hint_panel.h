#pragma once
// The hint button of the in-level menu and its small panel: a press asks the scene's level for
// the step the player is on and shows the nudge, a second press on the same step the answer.
// The clock runs on while it is open. Where the scene has no level with hints, the button goes.

#include "levels/framework/level_controller.h"

namespace ge {

class Hint_Panel : public Component {
  public:
    static constexpr std::string_view kTypeName = "Hint_Panel";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    Field<SceneObject> button{this, "button"};  // the hint button in the heads-up row
    Field<SceneObject> window{this, "window"};
    Field<TextLabel> text{this, "text"};

    void Hint();  // open, or show the next text of the step
    void Hint_Close();

  private:
    LevelController* level_ = nullptr;
};

}  // namespace ge
