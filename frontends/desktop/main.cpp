// escape: Great Escape in a desktop window. See frontends/desktop/README.md.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "frontends/desktop/frame.h"
#include "frontends/desktop/frame_clock.h"
#include "frontends/desktop/host.h"
#include "frontends/desktop/input.h"
#include "frontends/desktop/options.h"
#include "frontends/desktop/recorder.h"
#include "frontends/desktop/script_modes.h"
#include "frontends/desktop/window.h"
#include "game/session.h"
#include "progress/file_storage.h"
#include "progress/progress.h"
#include "renderer/renderer.h"

using namespace ge::desktop;

// Where the player's progress is kept: --data, else SDL's pref path for a player's window; a
// script or a screenshot keeps none unless --data asks for it. Empty with `problem` set when a
// player's window has no folder for it.
static std::filesystem::path progress_folder(const Options& options, std::string& problem) {
    if (!options.data_dir.empty()) return options.data_dir;
    // Returns empty with `problem` untouched, which is how the caller tells progress that is not
    // wanted from a folder that could not be had.
    if (!options.script.empty() || !options.screenshot.empty()) return {};
    char* pref = SDL_GetPrefPath("GreatEscape", "GreatEscape");
    if (!pref) {
        problem = std::string("progress: no folder to keep it in (") + SDL_GetError() +
                  "); progress is not kept";
        return {};
    }
    // The path takes its own copy, since SDL's string has to be released with SDL_free.
    std::filesystem::path folder = pref;
    SDL_free(pref);
    return folder;
}

// Returns the exit status 1 so that main can report and leave in one statement; a malformed
// command line gives 2 instead.
static int fail(const std::string& message) {
    std::fprintf(stderr, "escape: %s\n", message.c_str());
    return 1;
}

int main(int argc, char** argv) {
    // Made before anything else so that the time to the first frame includes the set-up.
    FrameStats stats(Clock::now());

    // ---- set-up ----
    Options options;
    std::string error;
    if (!parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "escape: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::printf("%s", kUsage);
        return 0;
    }
    ge::SessionPaths paths;
    if (!options.content_dir.empty()) paths.content = options.content_dir;
    ge::Session game(paths);
    // Content problems are printed and start-up goes on; an unreadable build index ends it.
    for (const auto& problem : game.content().problems())
        std::fprintf(stderr, "escape: %s\n", problem.c_str());
    if (!game.read_build_index(error)) return fail(error);
    std::string no_folder;
    if (const std::filesystem::path data = progress_folder(options, no_folder); !data.empty()) {
        std::string message;
        game.open_progress(std::make_unique<ge::FileStorage>(data, /*background=*/true), message);
        // For "a\nb" the first pass prints "a" and moves to 2; the next finds no newline, takes
        // the size 3 as the end, prints "b" and stops at 4. An empty message prints nothing.
        for (std::size_t at = 0; at < message.size();) {  // one line each
            const std::size_t end = std::min(message.find('\n', at), message.size());
            std::fprintf(stderr, "escape: %s\n", message.substr(at, end - at).c_str());
            at = end + 1;
        }
    } else if (!no_folder.empty()) {
        std::fprintf(stderr, "escape: %s\n", no_folder.c_str());
        game.engine().log().write(no_folder);
        game.progress().cannot_keep();
    }
    // Placed after progress is opened, so --data applies to a screenshot too, and before the
    // display check, so no display is needed.
    if (!options.screenshot.empty()) return write_scene_screenshot(game, options);  // no window

    const bool script = !options.script.empty();
    if (const std::string problem = Window::display_problem(); !problem.empty())
        return fail(problem);
    // Vsync is off only for a fast script, where waiting for the display at each present would
    // hold back the playback.
    Window window(options.fullscreen, /*vsync=*/!(script && options.fast));
    if (!window.ok()) return fail(window.error());
    // The renderer and the host are declared after the window and so are destroyed before it; the
    // renderer draws through the window's SDL renderer, and the host's cursor uses the renderer's
    // sprites.
    Renderer renderer(window.renderer(), game.content());
    Host host(game.content(), renderer.sprites());
    host.install(game.engine());
    // A long Continue still answers closing and SIGTERM (SDL makes both a quit event, left
    // queued for the loop below).
    game.progress().set_replay_stop([] {
        // Pumping comes first because SDL_PeepEvents looks only at events already queued. Given a
        // null array and SDL_PEEKEVENT, it just counts the matches.
        SDL_PumpEvents();
        return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    });
    std::unique_ptr<SessionRecorder> recorder;
    if (!script) {
        if (!game.load_start_scene(options.scene, error)) return fail(error);
        // A successful load can still leave text in `error`, so this is a notice and not a
        // failure.
        if (!error.empty()) std::fprintf(stderr, "escape: skipped: %s", error.c_str());
        // Created after the scene has loaded, because the recorder's constructor writes the
        // scene's line and starts its waits from the engine's current time.
        if (!options.record.empty())
            recorder = std::make_unique<SessionRecorder>(game.engine(), options.record);
        if (recorder && !recorder->good()) return fail("--record " + recorder->error());
    }
    // Without a recorder this passes nullptr, and the router then calls the engine alone.
    InputRouter input(game.engine(), recorder.get());
    int status = 0;

    if (script) {
        status = play_script_in_window(game, window, renderer, host, input, options, stats);
    } else {
        // Made just before the loop, since it counts from its construction; otherwise loading time
        // would run into the first step.
        FrameClock clock;
        ge::FixedSteps steps;
        while (!host.quit_requested() && (options.frames == 0 || stats.frames() < options.frames)) {
            // ---- update ----
            stats.begin();
            // The queue is emptied before stepping, so input that has arrived is seen by this
            // frame's steps.
            for (SDL_Event e; SDL_PollEvent(&e);)
                host.act(input.handle(e, window.pointing()), window);
            // Elapsed time is turned into a whole number of fixed steps, possibly none or several,
            // and the frame is drawn once either way.
            for (int n = steps.take(clock.tick()); n > 0; --n)
                game.engine().step(ge::FixedSteps::kStep);

            // ---- draw ----
            show_frame(window, renderer, game.engine(), host.cursor);
            stats.shown();
            // Paced after the frame is marked as shown, so the sleep does not count as work in the
            // statistics.
            clock.pace(window.refresh_interval());
        }
    }

    // ---- tear-down (the window, sound and SDL close as their owners go) ----
    if (const std::string problem = game.progress().quit(); !problem.empty())
        std::fprintf(stderr, "escape: progress not saved: %s\n", problem.c_str());
    if (options.stats) {
        SDL_RendererInfo info{};
        // Asked here, while the window that owns the renderer still exists.
        SDL_GetRendererInfo(window.renderer(), &info);
        std::printf("escape: %s, renderer %s\n", stats.report().c_str(), info.name);
    }
    // A failed save of progress only prints a warning, but a recording that cannot be finished
    // makes the exit status 1.
    if (recorder && !recorder->close())
        return fail("the session could not be written: " + recorder->error());
    if (recorder) std::printf("escape: session recorded in %s\n", options.record.string().c_str());
    // Still 0 after ordinary play; only a script run sets it to something else.
    return status;
}
