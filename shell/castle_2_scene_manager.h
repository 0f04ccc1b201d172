#pragma once
// The intro's play button: usable 10 s of scaled time after start-up, then loads build index 1.

#include "platform/fields.h"
#include "platform/ui.h"
#include "shell/player_names.h"

namespace ge {

class Castle_2_Scene_ManageR : public Component, public ShellNames {
  public:
    static constexpr std::string_view kTypeName = "Castle_2_Scene_ManageR";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    Field<Button> playButton{this, "playButton"};

    void PlayButtonVisible();
    void Play_Scene();
};

}  // namespace ge
