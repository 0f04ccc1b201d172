/*
 * Turns a running game into lines of text, so that two games can be compared by comparing strings.
 * It walks the scene's objects in the engine's order, writes their components' fields onto one
 * line per object, and ends with a line for the clock and the delayed calls. It only reads from
 * the engine, which must have a scene loaded.
 */
#include "tests/progress/progress_support.h"

#include <sstream>

#include "platform/animator.h"
#include "platform/scene_sprite.h"
#include "platform/ui.h"

namespace ge::testing {

std::vector<std::string> game_state(Engine& engine) {
    std::vector<std::string> lines;
    auto colour = [](Color c) {
        std::ostringstream out;
        out << c.r << " " << c.g << " " << c.b << " " << c.a;
        return out.str();
    };
    for (SceneObject* o : engine.scene()->all_objects()) {
        std::ostringstream line;
        line << o->name() << ": shown " << o->active_self() << " at " << o->position().x << ","
             << o->position().y << " turned " << o->rotation();
        for (const auto& c : o->components()) {
            line << " | " << c->type_name() << (c->enabled ? "" : " off");
            // The casts are tested one by one, not as alternatives, so a component that matches
            // several types gets the fields of each.
            if (auto* image = dynamic_cast<UiImage*>(c.get()))
                line << " " << (image->sprite ? image->sprite->name : "-") << " "
                     << colour(image->color) << " fade " << image->fade_alpha();
            if (auto* label = dynamic_cast<TextLabel*>(c.get()))
                line << " \"" << label->text << "\" " << colour(label->color);
            if (auto* button = dynamic_cast<Button*>(c.get()))
                line << (button->interactable ? " interactable" : " not interactable");
            if (auto* sprite = dynamic_cast<SceneSprite*>(c.get()))
                line << " " << (sprite->sprite ? sprite->sprite->name : "-") << " "
                     << colour(sprite->color);
            if (auto* animator = dynamic_cast<Animator*>(c.get()))
                line << " state " << animator->current_state();
        }
        lines.push_back(line.str());
    }
    std::ostringstream clock;
    clock << "clock " << engine.time() << " scale " << engine.time_scale() << " calls "
          << engine.pending_calls() << " frame " << engine.frame();
    lines.push_back(clock.str());
    return lines;
}

}  // namespace ge::testing
