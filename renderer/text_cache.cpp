#include "renderer/text_cache.h"

#include <algorithm>
#include <cstdio>

namespace ge::desktop {
namespace {

constexpr std::size_t kTextBudget = 64u << 20;
constexpr int kLargestText = 1024;

int wrap_alignment(int align) {
    switch (align) {
        case 0:
            return TTF_WRAPPED_ALIGN_LEFT;
        case 2:
            return TTF_WRAPPED_ALIGN_RIGHT;
        default:
            return TTF_WRAPPED_ALIGN_CENTER;
    }
}

}  // namespace

std::filesystem::path font_file(const std::filesystem::path& content_root) {
    auto own = content_root / "fonts" / "DejaVuSans.ttf";
    std::error_code ec;
    if (std::filesystem::exists(own, ec)) return own;
    return std::filesystem::path(GE_CONTENT_DIR) / "fonts" / "DejaVuSans.ttf";
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font_file)
    : renderer_(renderer), font_file_(std::move(font_file)), textures_(kTextBudget) {}

TextCache::~TextCache() {
    textures_.clear();
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int pixels) {
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    if (font_failed_) return nullptr;
    TTF_Font* f = TTF_OpenFont(font_file_.string().c_str(), pixels);
    if (!f) {
        std::fprintf(stderr, "escape: font %s: %s; texts are not drawn\n",
                     font_file_.string().c_str(), TTF_GetError());
        font_failed_ = true;
        return nullptr;
    }
    fonts_[pixels] = f;
    return f;
}

TextCache::Text TextCache::text(const std::string& text, int pixels, int wrap, int align) {
    pixels = std::clamp(pixels, 1, kLargestText);
    auto key = std::make_tuple(text, pixels, wrap, align);
    if (auto* e = textures_.find(key)) return {e->texture, e->width, e->height};

    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    if (TTF_Font* f = text.empty() ? nullptr : font(pixels)) {
        TTF_SetFontWrappedAlign(f, wrap_alignment(align));
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(wrap));
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            w = surface->w;
            h = surface->h;
            SDL_FreeSurface(surface);
        }
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    auto& e = textures_.insert(key, texture, w, h);
    return {e.texture, e.width, e.height};
}

}  // namespace ge::desktop
