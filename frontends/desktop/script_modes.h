#pragma once
// escape's two script modes: a play script shown in the window, and a screenshot made without
// any display (after a script when one is given). Each returns the process's exit status.

namespace ge {
class Session;
}

namespace ge::desktop {

class FrameStats;
class Host;
class InputRouter;
class Renderer;
class Window;
struct Options;

// Every frame the runner steps is drawn; without --fast the frames keep real time.
// 0 when every line ran and every expect held.
int play_script_in_window(Session& game, Window& window, Renderer& renderer, Host& host,
                          InputRouter& input, const Options& options, FrameStats& stats);

// The scene (SCENE, or the script's, or the first that loads) to the --screenshot PNG.
int write_scene_screenshot(Session& game, const Options& options);

}  // namespace ge::desktop
