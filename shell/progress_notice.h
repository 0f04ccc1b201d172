#pragma once
// The level select's line about the player's progress: shown once, when progress cannot be kept
// on this device (no folder for it, or one that cannot be written), and hidden otherwise.

#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class Progress_Notice : public Component {
  public:
    static constexpr std::string_view kTypeName = "Progress_Notice";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;

    Field<TextLabel> Notice_Text{this, "Notice_Text"};
};

}  // namespace ge
