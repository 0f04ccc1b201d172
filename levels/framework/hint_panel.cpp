/*
 * Links the hint button and its window to the first level controller in the scene that has hint
 * rows. `start` looks that controller up once and hides the button if there is none; `Hint` then
 * fetches the text before opening the window, and `Hint_Close` only hides it.
 */
#include "levels/framework/hint_panel.h"

#include "platform/scene.h"

namespace ge {

void Hint_Panel::start() {
    for (SceneObject* o : engine().scene()->all_objects())
        if (auto* level = o->get<LevelController>(); level && !level->rules.hints.empty()) {
            level_ = level;
            break;
        }
    window->set_active(false);
    button->set_active(level_ != nullptr);
}

void Hint_Panel::Hint() {
    if (!level_) return;
    text->text = level_->ask_hint();
    window->set_active(true);
}

void Hint_Panel::Hint_Close() {
    window->set_active(false);
}

const Operations& Hint_Panel::operations() const {
    static const Operations table = operations_of({
        {"Hint", op(&Hint_Panel::Hint)},
        {"Hint_Close", op(&Hint_Panel::Hint_Close)},
    });
    return table;
}

}  // namespace ge
