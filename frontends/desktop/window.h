#pragma once
// The game's window: SDL's video and font engines, a resizable window starting at 1280 x 720,
// and its renderer (vsync unless told otherwise). Closing it shuts SDL down.

#include <SDL.h>

#include <string>

#include "renderer/viewport.h"

namespace ge::desktop {

class Window {
  public:
    Window(bool fullscreen, bool vsync);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Why no window can be shown here (no display and no video driver chosen), or empty.
    static std::string display_problem();

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* sdl() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

    void toggle_fullscreen();
    // The canvas in output pixels (drawing) and in window coordinates (mouse events).
    Viewport drawing() const;
    Viewport pointing() const;
    float pixels_per_point() const;
    // The display's frame time, 1/60 s when it does not say.
    double refresh_interval() const;

    static constexpr int kStartWidth = 1280;
    static constexpr int kStartHeight = 720;

  private:
    bool sdl_ = false;
    bool ttf_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace ge::desktop
