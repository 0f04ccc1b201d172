#pragma once
// A button that ends the application.

#include "platform/component.h"

namespace ge {

class Quit : public Component {
  public:
    static constexpr std::string_view kTypeName = "Quit";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    void exit();
};

}  // namespace ge
