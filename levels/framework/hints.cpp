// Hints: the step the player is on, the nudge and then the answer, and the level's state as
// `follow hints` compares it.

#include "levels/framework/level_controller.h"
#include "platform/number_text.h"
#include "platform/scene.h"
#include "platform/scene_sprite.h"
#include "platform/sprite.h"

namespace ge {
namespace {

// An empty list passes for either wanted value, so a row without flags is not held back. The flags
// are read through pointers, so the answer follows their present values.
bool all_set(const std::vector<const bool*>& flags, bool wanted) {
    for (const bool* flag : flags)
        if (*flag != wanted) return false;
    return true;
}

}  // namespace

// Table order decides: a row with no conditions applies at once and hides every row after it.
const HintRow* LevelController::current_hint() const {
    if (finished) return nullptr;
    for (const HintRow& row : rules.hints) {
        if (!all_set(row.needs, true) || !all_set(row.unless, false)) continue;
        bool applies = true;
        for (const auto& sprite : row.holding) applies = applies && holds_sprite(sprite);
        for (const auto& sprite : row.not_holding) applies = applies && !holds_sprite(sprite);
        // An unwired object fails both tests, so it counts as neither shown nor hidden.
        for (const auto& o : row.shown) applies = applies && o && o->active_self();
        for (const auto& o : row.hidden) applies = applies && o && !o->active_self();
        // `when` is called only after all the other conditions hold, so it may rely on them.
        if (applies && (!row.when || row.when())) return &row;
    }
    return nullptr;
}

// The index comes from the row's address, so `row` must be an element of rules.hints and not a
// copy. Before check_wiring has run, the shared empty script is returned. The reference is good
// until the next check_wiring, which clears the list.
const play::Script& LevelController::hint_action(const HintRow& row) const {
    static const play::Script none;
    const auto i = static_cast<std::size_t>(&row - rules.hints.data());
    return i < hint_actions_.size() ? hint_actions_[i] : none;
}

// Steps are told apart by row address. Presses on steps A, A, A, B, A give nudge, answer, answer,
// nudge, nudge, and hints_used grows by five. Presses that find no row or come after the finish
// are not counted.
std::string LevelController::ask_hint() {
    if (finished) return kEscapedHintText;
    const HintRow* row = current_hint();
    if (!row) {
        print("No hint applies in " + std::string(type_name()));
        // Forgetting the step makes the next hint start with its nudge, even if it is the same row
        // as before.
        last_hint_ = nullptr;
        return kNoHintText;
    }
    const bool again = row == last_hint_;
    last_hint_ = row;
    ++hints_used;
    return again ? row->answer : row->nudge;
}

HintGiver* find_hint_giver(const Scene& scene) {
    // HintGiver is not itself a Component, so the cast goes across to the other base of the
    // level's class.
    for (SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (auto* giver = dynamic_cast<HintGiver*>(c.get())) return giver;
    return nullptr;
}

HintGiver::Current LevelController::hint_for_script() const {
    const HintRow* row = current_hint();
    if (!row) return {};
    return {row->name, &hint_action(*row)};
}

// Every object's own shown state and turn, what each image, sprite and label shows, which
// buttons take taps, and the bar's list. The clock is left out: it runs on by itself.
std::string LevelController::state_fingerprint() const {
    // One line per object in scene order, then the bar's items. Only equality of two such strings
    // matters, so the format may change freely.
    std::string out;
    for (const SceneObject* o : engine().scene()->all_objects()) {
        out += o->name() + (o->active_self() ? '+' : '-') + number_text(o->local_rotation());
        for (const auto& c : o->components()) {
            if (auto* image = dynamic_cast<const UiImage*>(c.get())) {
                out += ' ';
                out += sprite_name(image->sprite);
                // A cleared slot may keep its sprite, so full transparency is marked as a state of
                // its own.
                if (image->color.a <= 0) out += "/blank";
            } else if (auto* sprite = dynamic_cast<const SceneSprite*>(c.get())) {
                out += ' ';
                out += sprite_name(sprite->sprite);
            } else if (auto* label = dynamic_cast<const TextLabel*>(c.get());
                       label && label != Time_Text.get()) {
                out += ' ' + label->text;
            } else if (auto* button = dynamic_cast<const Button*>(c.get())) {
                out += button->interactable ? " 1" : " 0";
            }
        }
        out += '\n';
    }
    // List order counts: the same items in another order give another string.
    for (const UiImage* item : Slots) out += item->object().name() + ';';
    return out;
}

}  // namespace ge
