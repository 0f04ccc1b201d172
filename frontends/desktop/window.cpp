/*
 * Brings up SDL, the font engine, a window and a renderer in that order, and takes them down in
 * reverse. The constructor does not throw: a failed video, window or renderer step leaves its
 * reason in error_ and renderer_ null, which is what ok() tests. The size methods pass SDL's
 * window or output size through a letterbox, and they need a window that came up.
 */
#include "frontends/desktop/window.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <string>

namespace ge::desktop {
std::string Window::display_problem() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set.
    if ((x && *x) || (wayland && *wayland) || (driver && *driver)) return {};
    return "there is no display (DISPLAY is not set): use --screenshot FILE to render a scene "
           "without one, or run the window under Xvfb (Xvfb :99 & DISPLAY=:99 escape)";
}

Window::Window(bool fullscreen, bool vsync) {
    // Set before any texture exists, since SDL reads the scale quality when a texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is not a finger
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("no video: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    // A font failure is only remembered for the destructor; it does not set error_ or change ok().
    ttf_ = TTF_Init() == 0;
    // High DPI lets the renderer's output have more pixels than the window has points, which is
    // why drawing() and pointing() ask for different sizes.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Great Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kStartWidth, kStartHeight, flags);
    if (!window_) {
        error_ = std::string("no window: ") + SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    const Uint32 sync = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | sync);
    // Without the accelerated flag SDL may choose any driver it has.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, sync);  // software, say
    if (!renderer_) error_ = std::string("no renderer: ") + SDL_GetError();
}

Window::~Window() {
    // Each step is tested because the constructor may have returned half way.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_Quit();
}

void Window::toggle_fullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Viewport Window::drawing() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return Viewport::letterbox(w, h);
}

Viewport Window::pointing() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Viewport::letterbox(w, h);
}

float Window::pixels_per_point() const {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    // An output 2560 wide in a window 1280 wide gives 2.
    return w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

double Window::refresh_interval() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL reports a rate of 0 when it is unknown, which must not reach the division.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

}  // namespace ge::desktop
