/*
 * Draws the engine's list first and the cursor second, so the cursor lies on top, then presents
 * before calling the renderer's end_frame.
 */
#include "frontends/desktop/frame.h"

#include "frontends/desktop/cursor.h"
#include "frontends/desktop/window.h"
#include "platform/engine.h"
#include "renderer/renderer.h"

namespace ge::desktop {

void show_frame(Window& window, Renderer& renderer, const Engine& engine, const SdlCursor& cursor) {
    renderer.draw(engine.draw_list(), window.drawing());
    cursor.draw(renderer, window.sdl(), window.pixels_per_point());
    SDL_RenderPresent(window.renderer());
    renderer.end_frame();
}

}  // namespace ge::desktop
