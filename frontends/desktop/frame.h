#pragma once
// One frame on screen: the draw list, a hand-drawn cursor over it, then present.

namespace ge {
class Engine;
}

namespace ge::desktop {

class Renderer;
class SdlCursor;
class Window;

void show_frame(Window& window, Renderer& renderer, const Engine& engine, const SdlCursor& cursor);

}  // namespace ge::desktop
