/*
 * Gives each of three button operations its own "links." settings key, which open_setting_link
 * receives, so a link can change without touching this code; renaming a key here needs the same
 * change in the settings.
 */
#include "shell/next_games_link.h"

#include "shell/shell_actions.h"

namespace ge {

const Operations& next_Games_Link::operations() const {
    static const Operations table = operations_of({
        {"Moon_Harbor", op(&next_Games_Link::Moon_Harbor)},
        {"Prism_Drift", op(&next_Games_Link::Prism_Drift)},
        {"Stone_Kite", op(&next_Games_Link::Stone_Kite)},
    });
    return table;
}

void next_Games_Link::Moon_Harbor() {
    open_setting_link(engine(), "links.Moon_Harbor");
}
void next_Games_Link::Prism_Drift() {
    open_setting_link(engine(), "links.Prism_Drift");
}
void next_Games_Link::Stone_Kite() {
    open_setting_link(engine(), "links.Stone_Kite");
}

}  // namespace ge
