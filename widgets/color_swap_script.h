#pragma once
// A colour dial: each click shows the next palette colour on the button's own image.

#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class Color_Swap_Script : public Component {
  public:
    static constexpr std::string_view kTypeName = "Color_Swap_Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    Field<Button> but{this, "but"};
    // The palette: only the sprites of these images are used. Levels read them as the colours.
    Field<UiImage> red{this, "red"};
    Field<UiImage> green{this, "green"};
    Field<UiImage> blue{this, "blue"};
    Field<UiImage> yellow{this, "yellow"};
    Field<UiImage> Voilet{this, "Voilet"};

    void swap_Color();
};

}  // namespace ge
