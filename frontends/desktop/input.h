#pragma once
// Window events to the game: mouse and touch become pointer events in canvas coordinates,
// keys reach the engine by name; what the window itself must do comes back to the caller.

#include <SDL.h>

#include <optional>
#include <string>

#include "renderer/viewport.h"

namespace ge {
class Engine;
}

namespace ge::desktop {

class SessionRecorder;

enum class HostAction { none, toggle_fullscreen, quit };

class InputRouter {
  public:
    explicit InputRouter(Engine& engine, SessionRecorder* recorder = nullptr)
        : engine_(&engine), recorder_(recorder) {}

    // `window` letterboxes the canvas in window coordinates (the units of mouse events).
    HostAction handle(const SDL_Event& event, const Viewport& window);

    // While a script plays, the player's pointer and keys do not reach the game.
    bool game_input = true;

  private:
    void down(Vec2 p);
    void move(Vec2 p);
    void up(Vec2 p);
    void key(const std::string& name);

    Engine* engine_;
    SessionRecorder* recorder_;
    bool mouse_held_ = false;
    std::optional<SDL_FingerID> finger_;  // the one finger that acts as the pointer
};

// "space", "escape", "a", "left", "f1", "keypad_1": SDL's key name, lower case, '_' for ' '.
std::string key_name(SDL_Keycode key);

}  // namespace ge::desktop
