/*
 * Turns SDL events into pointer and key calls on the engine, telling the recorder first when there
 * is one. Mouse and touch share a single pointer: mouse_held_ and finger_ remember who pressed it,
 * and a press by one keeps the other's press out until it is released. Positions go through the
 * viewport passed to handle(), whose result tells the caller what to do to the window.
 */
#include "frontends/desktop/input.h"

#include <cctype>

#include "frontends/desktop/recorder.h"
#include "platform/engine.h"

namespace ge::desktop {

std::string key_name(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // the bytes of a non-ASCII key name can be.
    for (char& c : name)
        c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void InputRouter::down(Vec2 p) {
    // The recorder goes first because it hit-tests the scene to name the target, and the engine's
    // reaction to the press may change what lies there.
    if (recorder_) recorder_->pointer_down(p);
    engine_->pointer_down(p);
}

void InputRouter::move(Vec2 p) {
    if (recorder_) recorder_->pointer_move(p);
    engine_->pointer_move(p);
}

void InputRouter::up(Vec2 p) {
    if (recorder_) recorder_->pointer_up(p);
    engine_->pointer_up(p);
}

void InputRouter::key(const std::string& name) {
    if (recorder_) recorder_->key_down(name);
    engine_->key_down(name);
}

HostAction InputRouter::handle(const SDL_Event& e, const Viewport& window) {
    // Touch arrives as finger events; SDL's mouse copies of them are skipped.
    const bool from_touch = (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
                                ? e.button.which == SDL_TOUCH_MOUSEID
                            : e.type == SDL_MOUSEMOTION ? e.motion.which == SDL_TOUCH_MOUSEID
                                                        : false;
    // SDL gives finger positions as fractions of the window, so 0.5 across a window 1280 wide
    // becomes 640 before the canvas mapping.
    auto finger_point = [&] {
        return window.to_canvas(e.tfinger.x * window.width, e.tfinger.y * window.height);
    };

    switch (e.type) {
        case SDL_QUIT:
            return HostAction::quit;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F11)
                return e.key.repeat ? HostAction::none : HostAction::toggle_fullscreen;
            if (game_input && !e.key.repeat) {
                // Shift+Tab moves the focus back; every other key goes by its own name.
                const bool back_tab =
                    e.key.keysym.sym == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT) != 0;
                key(back_tab ? "shift+tab" : key_name(e.key.keysym.sym));
            }
            return HostAction::none;
        case SDL_MOUSEBUTTONDOWN:
            if (game_input && !from_touch && e.button.button == SDL_BUTTON_LEFT && !finger_) {
                mouse_held_ = true;
                down(window.to_canvas(static_cast<float>(e.button.x),
                                      static_cast<float>(e.button.y)));
            }
            return HostAction::none;
        case SDL_MOUSEMOTION:
            if (game_input && !from_touch && !finger_)
                move(window.to_canvas(static_cast<float>(e.motion.x),
                                      static_cast<float>(e.motion.y)));
            return HostAction::none;
        case SDL_MOUSEBUTTONUP:
            // Depends on mouse_held_ and not on game_input: a press that reached the game gets its
            // release even if input was switched off in between.
            if (!from_touch && e.button.button == SDL_BUTTON_LEFT && mouse_held_) {
                mouse_held_ = false;
                up(window.to_canvas(static_cast<float>(e.button.x),
                                    static_cast<float>(e.button.y)));
            }
            return HostAction::none;
        case SDL_FINGERDOWN:
            if (game_input && !finger_ && !mouse_held_) {
                finger_ = e.tfinger.fingerId;
                down(finger_point());
            }
            return HostAction::none;
        case SDL_FINGERMOTION:
            // Other fingers are ignored until the one that pressed lifts.
            if (finger_ && *finger_ == e.tfinger.fingerId) move(finger_point());
            return HostAction::none;
        case SDL_FINGERUP:
            if (finger_ && *finger_ == e.tfinger.fingerId) {
                finger_.reset();
                up(finger_point());
            }
            return HostAction::none;
        default:
            return HostAction::none;
    }
}

}  // namespace ge::desktop
