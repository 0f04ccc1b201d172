#pragma once
// A lever: each click flips the button's picture between up and down.

#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class Lever_Switch_Script : public Component {
  public:
    static constexpr std::string_view kTypeName = "Lever_Switch_Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    Field<Button> Lever_Switch_B{this, "Lever_Switch_B"};
    Setting<const Sprite*> Lever_Up{this, "Lever_Up", required_setting};
    Setting<const Sprite*> Lever_Down{this, "Lever_Down", required_setting};

    void Lever_Switch();
};

}  // namespace ge
