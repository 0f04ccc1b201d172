#pragma once
// A letter dial: each click shows the next of six capital letters in the caption.

#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class Paper_Clue_Script : public Component {
  public:
    static constexpr std::string_view kTypeName = "Paper_Clue_Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    Field<Button> button{this, "button"};

    void Text_Switch();
};

}  // namespace ge
