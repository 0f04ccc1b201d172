/*
 * Saves the engine's current draw list as a PNG, without a window. write_screenshot keeps one
 * Offscreen and replaces it when the engine uses another content library. Its write() draws into a
 * surface in memory, encodes that into a string through string_stream and passes the bytes to
 * write_file_replacing. Failures come back as false with a text in `error`.
 */
#include "renderer/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <memory>

#include "platform/engine.h"
#include "platform/file_output.h"
#include "renderer/renderer.h"

namespace ge {
namespace {

// An SDL stream that appends to a string: the PNG is made in memory, then written as one file.
SDL_RWops* string_stream(std::string& out) {
    // The stream points at `out` without owning it, so the string must outlive the stream; closing
    // frees only the stream.
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Ignores the requested offset and reports the end, because every write appends. This suits a
    // writer that goes from front to back, not one that returns to patch earlier bytes.
    rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not of bytes.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// A software canvas kept between screenshots of one content library, so sprites are
// rasterised once.
class Offscreen {
  public:
    // Each step needs the one before it: surface, SDL renderer, then Renderer. If one fails,
    // renderer_ stays empty and write() reports it. Fonts are initialised first because Renderer
    // needs that for texts.
    explicit Offscreen(const ContentLibrary& content) : content_(&content), root_(content.root()) {
        ttf_ = TTF_Init() == 0;
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth),
                                                  static_cast<int>(kCanvasHeight), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
        if (sdl_) renderer_ = std::make_unique<desktop::Renderer>(sdl_, content);
    }
    ~Offscreen() {
        // The reverse of construction: the Renderer's textures go before the SDL renderer, that
        // before the surface it draws on, and fonts are shut down last.
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
        if (ttf_) TTF_Quit();
    }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool serves(const ContentLibrary& content) const {
        // The address alone is not enough, since a new library may be created where an old one
        // stood; the copied root tells them apart.
        return content_ == &content && root_ == content.root();
    }

    bool write(const Engine& engine, const std::filesystem::path& file, std::string& error) {
        if (!renderer_) {
            error = std::string("no software renderer: ") + SDL_GetError();
            return false;
        }
        renderer_->draw(engine.draw_list(), desktop::Viewport::letterbox(surface_->w, surface_->h));
        // SDL may queue drawing commands; presenting carries them out, so the surface holds the
        // picture before it is saved.
        SDL_RenderPresent(sdl_);
        renderer_->end_frame();
        // Into a folder that exists: a screenshot never makes folders of its own.
        std::error_code ec;
        // A bare name such as "shot.png" has no parent path, so the current folder is checked.
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (!std::filesystem::is_directory(folder, ec)) {
            error = file.string() + ": no folder " + folder.string();
            return false;
        }
        // Made whole in memory, then put in place: never through a link, never half a picture.
        std::string png;
        SDL_RWops* out = string_stream(png);
        // The final 1 makes SDL_image close the stream, also on failure, so it is not closed here.
        if (!out || IMG_SavePNG_RW(surface_, out, 1) != 0) {
            error = file.string() + ": " + IMG_GetError();
            return false;
        }
        error = write_file_replacing(file, png);
        return error.empty();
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
    // The new canvas is built before the old one is destroyed. Font initialisation is counted by
    // SDL_ttf, so the old one's TTF_Quit does not end it for the new one.
    if (!offscreen || !offscreen->serves(engine.content()))
        offscreen = std::make_unique<Offscreen>(engine.content());
    return offscreen->write(engine, file, error);
}

}  // namespace ge
