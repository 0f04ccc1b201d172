#pragma once
// Two room buttons that load build indexes 2 and 3 at once.

#include "platform/component.h"
#include "shell/player_names.h"

namespace ge {

class SceneManagement : public Component, public ShellNames {
  public:
    static constexpr std::string_view kTypeName = "SceneManagement";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    void Room_2_Call();
    void Room_3_Call();
};

}  // namespace ge
