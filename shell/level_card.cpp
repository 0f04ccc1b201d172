/*
 * Fills in the card once, at start, from the player's progress for the scene named by Level, and
 * passes a tap on "Continue" back to the progress service.
 */
#include "shell/level_card.h"

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "progress/progress.h"

namespace ge {

const Operations& Level_Card::operations() const {
    static const Operations table = operations_of({
        {"Continue", op(&Level_Card::Continue)},
    });
    return table;
}

void Level_Card::start() {
    // With no progress service both pointers stay null, and the card reads as a level never
    // escaped, with no saved run.
    const Progress* progress = engine().services().progress;
    const LevelRecord* level = progress ? progress->level(Level.value) : nullptr;
    const SavedRun* run = progress ? progress->saved_run(Level.value) : nullptr;
    if (level && level->escaped)
        Status_Text->text =
            level->best_time ? "Escaped, best " + clock_text(static_cast<float>(*level->best_time))
                             : "Escaped";
    else
        Status_Text->text = "Not escaped yet";
    Saved_Text->text = run ? "Saved at " + clock_text(static_cast<float>(run->played)) : "";
    // The card button and the Continue/New game pair are exact opposites, so one way in is open at
    // a time.
    Card_Button->interactable = run == nullptr;
    Continue_Button->set_active(run != nullptr);
    New_Game_Button->set_active(run != nullptr);
}

void Level_Card::Continue() {
    // Only files the request; no scene is loaded here.
    if (Progress* progress = engine().services().progress) progress->request_resume(Level.value);
}

}  // namespace ge
