/*
 * Gives the shell's fixed buttons their spoken names and says which of them Escape may tap. Both
 * queries go through row_of, which searches one constant table by the object's exact scene name,
 * so renaming an object in a scene means changing its row here too.
 */
#include "shell/player_names.h"

#include <string_view>

#include "platform/scene_object.h"

namespace ge {

namespace {

struct ShellName {
    std::string_view object;
    std::string_view name;
    bool closes = false;  // Escape taps it while it is on screen
};

// Object names must be unique here, as the search stops at the first match. Rows without a third
// value leave closes false.
constexpr ShellName kShellNames[] = {
    // The intro.
    {"Intro_Play_Button", "Play"},
    {"Intro_Moon_Harbor", "Moon Harbor, another game"},
    {"Intro_Prism_Drift", "Prism Drift, another game"},
    {"Intro_Stone_Kite", "Stone Kite, another game"},
    {"Intro_Quit", "Quit"},
    // The level select.
    {"Level_Select_Back", "Back"},
    // Each level's card is named by its title (Level_Select).
    {"Level_Select_Keep_Run", "Keep the saved run", true},
    {"Level_Select_Start_Over", "Start over, throwing the saved run away"},
    // The in-level menu.
    {"Menu_Pause", "Pause"},
    {"Menu_Play", "Resume play"},
    {"Menu_Hint", "Hint"},
    {"Menu_Sound_On", "Sound on"},
    {"Menu_Sound_Off", "Sound off"},
    {"Menu_Hint_Close", "Close the hint", true},
    {"Menu_Resume_Button", "Resume", true},
    {"Menu_Pause_Levels_Button", "Level select"},
    {"Menu_Walkthrough_Button", "Walkthrough video"},
    {"Menu_Home_Button", "Our website"},
    {"Menu_Credits_Close", "Close the credits", true},
    {"Menu_Back_To_Level_Select", "Back to the level select"},
};

// The pointer refers to the constant table, so it stays valid; null means the object has no row.
const ShellName* row_of(const SceneObject& object) {
    for (const ShellName& row : kShellNames)
        if (row.object == object.name()) return &row;
    return nullptr;
}

}  // namespace

std::string ShellNames::player_name(const SceneObject& object) const {
    const ShellName* row = row_of(object);
    // An object without a row gets an empty name.
    return row ? std::string(row->name) : std::string();
}

bool ShellNames::closes(const SceneObject& object) const {
    const ShellName* row = row_of(object);
    return row && row->closes;
}

}  // namespace ge
