/*
 * Renders labels through SDL_ttf and keeps them as textures keyed by text, pixel size, wrap width
 * and alignment. text() is the way in: on a miss it opens the font at that size through font(),
 * measures the text with beyond_limits() and only then renders and stores it. Empty, refused and
 * failed texts are stored with a null texture, so they cost one lookup while they stay in use. The
 * renderer must outlive the cache.
 */
#include "renderer/text_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/content_limits.h"

namespace ge::desktop {
namespace {

constexpr std::size_t kTextBudget = 64u << 20;
// A text not drawn for two seconds (a clock's last second, a notice gone) lets its texture go.
constexpr long kIdleFrames = 120;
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
    // The error_code overload does not throw; a failed check falls through to the directory fixed
    // at build time.
    if (std::filesystem::exists(own, ec)) return own;
    return std::filesystem::path(GE_CONTENT_DIR) / "fonts" / "DejaVuSans.ttf";
}

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path font_file)
    : renderer_(renderer), font_file_(std::move(font_file)), textures_(kTextBudget, kIdleFrames) {}

TextCache::~TextCache() {
    textures_.clear();
    // TTF_CloseFont must run before TTF_Quit, so the cache has to be destroyed first.
    for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int pixels) {
    if (auto it = fonts_.find(pixels); it != fonts_.end()) return it->second;
    // One failure stops tries at other sizes as well, but sizes already open are still found
    // above.
    if (font_failed_) return nullptr;
    // Only a regular file: a FIFO in its place would wait for ever.
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(font_file_, ec);
    TTF_Font* f = regular ? TTF_OpenFont(font_file_.string().c_str(), pixels) : nullptr;
    if (!f) {
        std::fprintf(stderr, "escape: font %s: %s; texts are not drawn\n",
                     font_file_.string().c_str(), regular ? TTF_GetError() : "not a regular file");
        font_failed_ = true;
        return nullptr;
    }
    fonts_[pixels] = f;
    return f;
}

std::string TextCache::beyond_limits(TTF_Font* f, const std::string& text, int wrap) {
    if (kLimits.text_length.exceeded_by(static_cast<std::int64_t>(text.size())))
        return std::to_string(text.size()) + " bytes, beyond the limit of " +
               kLimits.text_length.text();
    // Its raster, measured line by line without drawing; a wrapped line takes at most twice
    // the rows its width needs.
    double widest = 0, rows = 0;
    std::size_t start = 0;
    // The test is <= so that an empty text, or one ending in a line break, still counts its last,
    // empty row: "a\n" has two rows.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        int w = 0, h = 0;
        if (!line.empty()) TTF_SizeUTF8(f, line.c_str(), &w, &h);
        widest = std::max(widest, wrap > 0 ? std::min<double>(w, wrap) : w);
        rows += wrap > 0 ? std::max(1.0, std::ceil(2.0 * w / wrap)) : 1.0;
        start = end + 1;
    }
    const std::string raster = raster_problem(widest, rows * TTF_FontLineSkip(f));
    return raster.empty() ? raster : "a raster of " + raster;
}

TextCache::Text TextCache::text(const std::string& text, int pixels, int wrap, int align) {
    // Clamped before the key is made, so sizes 0 and 1 share one entry.
    pixels = std::clamp(pixels, 1, kLargestText);
    auto key = std::make_tuple(text, pixels, wrap, align);
    if (auto* e = textures_.find(key)) return {e->texture, e->width, e->height};

    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    TTF_Font* f = text.empty() ? nullptr : font(pixels);
    if (f) {
        if (const std::string why = beyond_limits(f, text, wrap); !why.empty()) {
            std::string start = text.substr(0, 40);
            std::replace(start.begin(), start.end(), '\n', ' ');
            // Keyed by the first 40 bytes, so long texts that begin alike are reported once
            // together.
            if (refused_.insert(start).second)
                std::fprintf(stderr, "escape: text \"%s...\" is not drawn: %s\n", start.c_str(),
                             why.c_str());
            f = nullptr;
        }
    }
    if (f) {
        // The alignment is state of the font, shared by the texts of this size, so it is set
        // before each rendering.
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
