// escape-soak SCENE [--minutes N] [--web] [--allow MB] [--seed S]
// Random play (the monkey's) for N minutes of game time, every frame drawn as a front-end draws
// it: by the desktop's renderer onto a small software canvas, or (--web) exported for the page
// as the web core does. Prints the heap in use, the resident set and what the caches hold after
// each minute; exits 1 when the last minute's heap is more than --allow MB above the first
// minute's, or when the texts or strings kept pile up.

#include <SDL.h>
#include <SDL_ttf.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "frontends/web/core/draw_export.h"
#include "frontends/web/core/page_host.h"
#include "game/session.h"
#include "renderer/renderer.h"
#include "tools/escape_monkey/monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: escape-soak SCENE [--minutes N] [--web] [--allow MB] [--seed S]\n";

// Far more than a scene draws in the seconds the caches keep, far less than an hour of clocks.
constexpr std::size_t kMostKept = 600;

// The heap in use: what the program holds, without what the allocator keeps for reuse.
double heap_mb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / 1048576.0;
}

double resident_mb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The desktop's renderer on a small software canvas: the caches work as in the window, at a
// quarter of the pixels.
class SoftwareCanvas {
  public:
    explicit SoftwareCanvas(const ge::ContentLibrary& content) {
        TTF_Init();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 270, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (sdl_) renderer_ = std::make_unique<ge::desktop::Renderer>(sdl_, content);
    }
    ~SoftwareCanvas() {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    bool ok() const { return renderer_ != nullptr; }
    std::size_t text_textures() const { return renderer_->texts().textures(); }
    // "sprites 120 (3.1 MB), texts 14 (0.2 MB)": what the renderer's caches hold.
    std::string caches() const {
        char line[200];
        std::snprintf(line, sizeof line,
                      "sprite textures %zu (%.1f MB), text textures %zu (%.1f MB), %zu font sizes",
                      renderer_->sprites().textures(),
                      static_cast<double>(renderer_->sprites().bytes()) / 1048576.0,
                      renderer_->texts().textures(),
                      static_cast<double>(renderer_->texts().bytes()) / 1048576.0,
                      renderer_->texts().fonts());
        return line;
    }
    void draw(const ge::Engine& engine) {
        renderer_->draw(engine.draw_list(),
                        ge::desktop::Viewport::letterbox(surface_->w, surface_->h));
        SDL_RenderPresent(sdl_);
        renderer_->end_frame();
    }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<ge::desktop::Renderer> renderer_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string scene;
    long minutes = 60;
    double allow = 4.0;
    long seed = 1;
    bool web = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--minutes" && has_value) {
            minutes = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--allow" && has_value) {
            allow = std::strtod(argv[++i], nullptr);
        } else if (arg == "--seed" && has_value) {
            seed = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--web") {
            web = true;
        } else if (arg.starts_with("-") || !scene.empty()) {
            return std::fprintf(stderr, "%s", kUsage), 2;
        } else {
            scene = arg;
        }
    }
    if (scene.empty() || minutes < 2) return std::fprintf(stderr, "%s", kUsage), 2;

    ge::Session session;
    std::string error;
    if (!session.read_build_index(error)) {
        std::fprintf(stderr, "escape-soak: %s\n", error.c_str());
        return 1;
    }
    ge::Engine& engine = session.engine();
    std::unique_ptr<SoftwareCanvas> canvas;
    ge::web::PageHost host;
    ge::web::DrawExport draw;
    ge::monkey::Monkey monkey(engine, scene, static_cast<std::uint64_t>(seed),
                              ge::monkey::walkthroughs_for(engine, scene));
    if (web) {
        host.install(engine);
        monkey.after_frame = [&] {
            draw.fill(engine.draw_list());
            for (int i = 0; i < draw.count(); ++i)
                (void)draw.string(
                    static_cast<int>(draw.items()[i * ge::web::DrawExport::kFields +
                                                  static_cast<int>(ge::web::DrawField::string)]));
            host.take_events();
        };
    } else {
        canvas = std::make_unique<SoftwareCanvas>(session.content());
        if (!canvas->ok()) {
            std::fprintf(stderr, "escape-soak: no software renderer: %s\n", SDL_GetError());
            return 1;
        }
        monkey.after_frame = [&] { canvas->draw(engine); };
    }

    ge::monkey::Report report = monkey.run(1);
    double first = 0;
    for (long minute = 1; minute <= minutes && report.ok(); ++minute) {
        const double until = engine.unscaled_time() + 60.0;
        while (engine.unscaled_time() < until && report.ok()) report = monkey.go_on(50);
        const double mb = heap_mb();
        if (minute == 1) first = mb;
        const std::string held =
            web ? std::to_string(draw.strings()) + " strings" : canvas->caches();
        std::printf(
            "escape-soak: %s%s, minute %ld: heap %.1f MB (%+.1f MB since minute 1), "
            "resident %.1f MB; %s, %zu log lines\n",
            scene.c_str(), web ? " (web core)" : " (desktop renderer)", minute, mb, mb - first,
            resident_mb(), held.c_str(), engine.log().size());
        std::fflush(stdout);
        // What must stay bounded whatever the play: the texts and strings of the last seconds.
        const std::size_t kept =
            web ? static_cast<std::size_t>(draw.strings()) : canvas->text_textures();
        if (kept > kMostKept) {
            std::fprintf(stderr, "escape-soak: %zu %s kept, more than %zu\n", kept,
                         web ? "strings" : "text textures", kMostKept);
            return 1;
        }
    }
    if (std::getenv("GE_SOAK_LIVE")) std::_Exit(0);  // a heap profiler sees what is live now
    if (!report.ok()) {
        std::fprintf(stderr, "escape-soak: %s\n", report.faults.front().c_str());
        return 1;
    }
    const double growth = heap_mb() - first;
    if (growth > allow) {
        std::fprintf(stderr,
                     "escape-soak: memory grew %.1f MB after the first minute (allowed %.1f)\n",
                     growth, allow);
        return 1;
    }
    return 0;
}
