#pragma once
// Three buttons that open the store pages of our other games.

#include "platform/component.h"

namespace ge {

class next_Games_Link : public Component {
  public:
    static constexpr std::string_view kTypeName = "next_Games_Link";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    void Moon_Harbor();
    void Prism_Drift();
    void Stone_Kite();
};

}  // namespace ge
