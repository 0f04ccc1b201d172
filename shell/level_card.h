#pragma once
// A level's card in the level select, with the player's progress on it: whether the level was
// escaped and its best time, and, when a run of it is saved, "Continue" beside "New game"
// (the card itself then takes no tap, so a run is never lost to a stray one).

#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class Level_Card : public Component {
  public:
    static constexpr std::string_view kTypeName = "Level_Card";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    Setting<std::string> Level{this, "Level", required_setting};  // the level's scene name
    Field<Button> Card_Button{this, "Card_Button"};
    Field<TextLabel> Status_Text{this, "Status_Text"};
    Field<TextLabel> Saved_Text{this, "Saved_Text"};
    Field<SceneObject> Continue_Button{this, "Continue_Button"};
    Field<SceneObject> New_Game_Button{this, "New_Game_Button"};

    // Brings the saved run back, exactly as it was left.
    void Continue();
};

}  // namespace ge
