/*
 * Runs a play script in the window, or renders a scene to a picture with an optional script before
 * it, and turns the outcome into an exit status. Both paths read the script first, then load a
 * scene, then hand the engine to a runner, so a script that does not parse stops the run before a
 * scene is loaded. The window path steps the runner itself, to draw, pace and handle events
 * between steps; the screenshot path lets it run through in one call.
 */
#include "frontends/desktop/script_modes.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "frontends/desktop/frame.h"
#include "frontends/desktop/frame_clock.h"
#include "frontends/desktop/host.h"
#include "frontends/desktop/options.h"
#include "frontends/desktop/window.h"
#include "game/session.h"
#include "play_script/play_script.h"
#include "renderer/renderer.h"
#include "renderer/screenshot.h"

namespace ge::desktop {
namespace {

std::optional<play::Script> read_script(const Options& options) {
    play::ParseResult parsed = play::load_script(options.script);
    // Every parse error is printed, not just the first, so a script can be corrected in one go.
    for (const auto& e : parsed.errors) std::fprintf(stderr, "%s\n", e.text().c_str());
    if (!parsed.ok()) return std::nullopt;
    return std::move(parsed.script);
}

int report(const play::RunResult& result, const Options& options) {
    for (const auto& note : result.notes) std::fprintf(stderr, "%s\n", note.c_str());
    for (const auto& failure : result.failures) std::fprintf(stderr, "%s\n", failure.c_str());
    if (!result.ok()) return 1;
    std::printf("escape: %s played to its end\n", options.script.string().c_str());
    return 0;
}

// SCENE when given; else the script's own `scene` line, or the first scene that loads.
bool load_scene_for(Session& game, const Options& options, bool has_script) {
    // Nothing is loaded here: the engine is left as it is until the script's own lines run.
    if (options.scene.empty() && has_script) return true;
    std::string error;
    if (game.load_start_scene(options.scene, error)) return true;
    std::fprintf(stderr, "escape: %s\n", error.c_str());
    return false;
}

// A script's own `screenshot` lines go into the build's screenshot folder, made when missing.
void prepare(play::Runner& runner) {
    runner.screenshot_writer = write_screenshot;
    runner.screenshot_dir = GE_SCREENSHOT_DIR;
    // With an error_code the call does not throw when the folder cannot be made.
    std::error_code ec;
    std::filesystem::create_directories(runner.screenshot_dir, ec);
}

}  // namespace

int play_script_in_window(Session& game, Window& window, Renderer& renderer, Host& host,
                          InputRouter& input, const Options& options, FrameStats& stats) {
    auto script = read_script(options);
    if (!script || !load_scene_for(game, options, true)) return 1;

    play::Runner runner(game.engine());
    prepare(runner);
    input.game_input = false;  // the script plays, not the mouse
    FrameClock clock;
    // A second in the past, so that the first pass of a --fast run is already 16 ms due and gets
    // drawn.
    auto last_shown = Clock::now() - std::chrono::seconds(1);
    runner.begin(*script);
    while (runner.advance()) {
        stats.begin();
        // Window events are still handled while the script plays, so the player can close the
        // window.
        for (SDL_Event e; SDL_PollEvent(&e);) host.act(input.handle(e, window.pointing()), window);
        // Fast: a frame on screen now and then, as often as the display shows them.
        const bool show =
            !options.fast || Clock::now() - last_shown >= std::chrono::milliseconds(16);
        if (show) {
            show_frame(window, renderer, game.engine(), host.cursor);
            stats.shown();
            last_shown = Clock::now();
        }
        if (!options.fast) clock.pace(play::Runner::kFrame);
        // A stop is only requested here; the loop ends when advance() returns false. With
        // options.frames at 0 the frame count is not looked at.
        if (host.quit_requested() || (options.frames > 0 && stats.frames() >= options.frames))
            runner.request_stop();
    }
    const play::RunResult& result = runner.result();
    // With --fast the last steps may have fallen inside the 16 ms gap and not been drawn.
    show_frame(window, renderer, game.engine(), host.cursor);  // where the script ended
    // Closing the window counts as a failure, and the runner's notes and failures are not printed
    // then.
    if (host.quit_requested()) {
        std::fprintf(stderr, "escape: window closed before the end of %s\n",
                     options.script.string().c_str());
        return 1;
    }
    return report(result, options);
}

int write_scene_screenshot(Session& game, const Options& options) {
    std::optional<play::Script> script;
    // No script leaves the optional empty and goes on; a script that was asked for but could not
    // be read ends with 1.
    if (!options.script.empty() && !(script = read_script(options))) return 1;
    if (!load_scene_for(game, options, script.has_value())) return 1;

    int status = 0;
    play::Runner runner(game.engine());
    prepare(runner);
    if (script)
        status = report(runner.run(*script), options);
    else
        runner.step_frame();  // start-up steps run before the picture
    std::string error;
    if (!write_screenshot(game.engine(), options.screenshot, error)) {
        std::fprintf(stderr, "escape: screenshot %s\n", error.c_str());
        return 1;
    }
    std::printf("escape: %s written\n", options.screenshot.string().c_str());
    return status;
}

}  // namespace ge::desktop
