#pragma once
// The level select: a card for every level of the build index (an entry with a "title"), made
// from the scene's card template, with the player's progress on it: whether the level was
// escaped and its best time, and, when a run of it is saved, "Continue" beside "New game" (the
// card itself then takes no tap, so a run is never lost to a stray one). "New game" over a
// saved run asks first: keep the run, or start over. Below the cards, a line about the
// player's progress: shown once, when progress cannot be kept on this device, hidden otherwise.

#include "platform/fields.h"
#include "platform/ui.h"
#include "shell/player_names.h"

namespace ge {

class Level_Select : public Component, public ShellNames {
  public:
    static constexpr std::string_view kTypeName = "Level_Select";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    // The hidden card, "Level_Card", whose objects are named "Level_Card_...": each level's
    // copy is named "Level_TITLE_..." (spaces as underscores), "Level_Castle_Tower_Button". Its
    // width is the cards' spacing, centre to centre, as far as the screen allows.
    Field<SceneObject> Card{this, "Card"};
    // The card's buttons are bound in the scene to Open, Continue and New_Game; each copy's
    // bindings take its level's build index. The question before a new game throws a saved
    // run away; its start-over button's binding to Open takes the level asked about.
    Field<SceneObject> Confirm_Window{this, "Confirm_Window"};
    Field<TextLabel> Confirm_Text{this, "Confirm_Text"};
    Field<Button> Start_Over_Button{this, "Start_Over_Button"};
    Field<TextLabel> Notice_Text{this, "Notice_Text"};

    // A card's buttons: the level by build index through the loading screen (the sceneloader
    // beside this component), its saved run,
    // and a new game, which asks first when a run is saved.
    void Open(int build_index);
    void Continue(int build_index);
    void New_Game(int build_index);

    std::string player_name(const SceneObject& object) const override;

  private:
    // The button's bindings to this level select take the level's build index.
    void for_level(Button& button, int build_index);
};

}  // namespace ge
