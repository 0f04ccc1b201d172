#pragma once
// Text labels rendered with the game's font (DejaVu Sans) at the drawn pixel size, as white
// textures that each draw tints.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "renderer/texture_cache.h"

namespace ge::desktop {

class TextCache {
  public:
    struct Text {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
        int width = 0;
        int height = 0;
    };

    // Needs TTF_Init. Without a readable font file, texts are not drawn (one line on stderr).
    TextCache(SDL_Renderer* renderer, std::filesystem::path font_file);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // `wrap` pixels wide (0: only at line breaks), `align` 0 left, 1 centre, 2 right.
    Text text(const std::string& text, int pixels, int wrap, int align);
    void end_frame() { textures_.end_frame(); }
    // Textures kept, and their pixels' bytes.
    std::size_t textures() const { return textures_.size(); }
    std::size_t bytes() const { return textures_.bytes(); }
    std::size_t fonts() const { return fonts_.size(); }  // font sizes open

  private:
    TTF_Font* font(int pixels);
    // Why the text would be beyond the content limits, drawn at `f`; empty when it is within.
    static std::string beyond_limits(TTF_Font* f, const std::string& text, int wrap);

    SDL_Renderer* renderer_;
    std::filesystem::path font_file_;
    bool font_failed_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::set<std::string> refused_;  // reported once each
    TextureCache<std::tuple<std::string, int, int, int>> textures_;
};

// The game's font: content/fonts/DejaVuSans.ttf under the content root, else the source tree's.
std::filesystem::path font_file(const std::filesystem::path& content_root);

}  // namespace ge::desktop
