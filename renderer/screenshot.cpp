#include "renderer/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

#include "platform/engine.h"
#include "renderer/renderer.h"

namespace ge {
namespace {

// A software canvas kept between screenshots of one content library, so sprites are
// rasterised once.
class Offscreen {
  public:
    explicit Offscreen(const ContentLibrary& content) : content_(&content), root_(content.root()) {
        ttf_ = TTF_Init() == 0;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth),
                                                  static_cast<int>(kCanvasHeight), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (sdl_) renderer_ = std::make_unique<desktop::Renderer>(sdl_, content);
    }
    ~Offscreen() {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        if (ttf_) TTF_Quit();
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool serves(const ContentLibrary& content) const {
        return content_ == &content && root_ == content.root();
    }

    bool write(const Engine& engine, const std::filesystem::path& file, std::string& error) {
        if (!renderer_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            return false;
        }
        renderer_->draw(engine.draw_list(), desktop::Viewport::letterbox(surface_->w, surface_->h));
        SDL_RenderPresent(sdl_);
        renderer_->end_frame();
        // Into a folder that exists: a screenshot never makes folders of its own.
        std::error_code ec;
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (!std::filesystem::is_directory(folder, ec)) {
            error = file.string() + ": no folder " + folder.string();
            return false;
        }
        if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
            error = file.string() + ": " + IMG_GetError();
            return false;
        }
        return true;
    }

  private:
    const ContentLibrary* content_;
    std::filesystem::path root_;
    bool ttf_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<desktop::Renderer> renderer_;
};

}  // namespace

bool write_screenshot(Engine& engine, const std::filesystem::path& file, std::string& error) {
    static std::unique_ptr<Offscreen> offscreen;
    if (!offscreen || !offscreen->serves(engine.content()))
        offscreen = std::make_unique<Offscreen>(engine.content());
    return offscreen->write(engine, file, error);
}

}  // namespace ge
