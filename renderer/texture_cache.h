/*
 * Owns SDL textures under a key and destroys them when they are replaced, dropped or cleared.
 * find() and insert() stamp an entry with the current frame; end_frame() advances that frame and
 * uses the stamps to choose what goes. The renderer must outlive the cache, since SDL destroys a
 * renderer's textures along with it.
 */
#pragma once
// Textures by key, with a memory budget: past it, the textures unused longest go first. With
// `idle_frames`, a texture not drawn for that many frames goes too, whatever the budget.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <vector>

namespace ge::desktop {

template <class Key>
class TextureCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: known not to draw
        int width = 0;
        int height = 0;
        long last_used = 0;
    };

    explicit TextureCache(std::size_t budget_bytes, long idle_frames = 0)
        : budget_(budget_bytes), idle_frames_(idle_frames) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A hit with a null texture differs from a miss: the key is known and need not be tried again.
    Entry* find(const Key& key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return nullptr;
        it->second.last_used = frame_;
        return &it->second;
    }
    // Takes ownership of the texture. The reference holds until the entry is dropped, so copy what
    // is needed before end_frame().
    Entry& insert(const Key& key, SDL_Texture* texture, int width, int height) {
        Entry& e = entries_[key];
        if (e.texture) {
            bytes_ -= bytes_of(e);
            SDL_DestroyTexture(e.texture);
        }
        e = {texture, width, height, frame_};
        bytes_ += bytes_of(e);
        return e;
    }

    // Once a frame: drops the least recently used textures while over budget, never those
    // drawn in this frame.
    void end_frame() {
        // After this step, textures drawn in the frame just ended carry frame_ - 1.
        ++frame_;
        // The sweep runs only every idle_frames_ frames, so with 120 an entry goes 121 to 240
        // frames after its last use.
        if (idle_frames_ > 0 && frame_ % idle_frames_ == 0) drop_idle();
        if (bytes_ <= budget_) return;
        std::vector<typename std::map<Key, Entry>::iterator> order;
        for (auto it = entries_.begin(); it != entries_.end(); ++it) order.push_back(it);
        std::sort(order.begin(), order.end(),
                  [](auto a, auto b) { return a->second.last_used < b->second.last_used; });
        for (auto it : order) {
            // Stops at three quarters, 192 MiB of a 256 MiB budget, so a little growth does not
            // bring the sort back at once.
            if (bytes_ <= budget_ * 3 / 4 || it->second.last_used >= frame_ - 1) break;
            bytes_ -= bytes_of(it->second);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            entries_.erase(it);
        }
    }

    void clear() {
        for (auto& [key, e] : entries_)
            if (e.texture) SDL_DestroyTexture(e.texture);
        entries_.clear();
        bytes_ = 0;
    }
    std::size_t bytes() const { return bytes_; }
    std::size_t size() const { return entries_.size(); }

  private:
    void drop_idle() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.last_used >= frame_ - idle_frames_) {
                ++it;
                continue;
            }
            bytes_ -= bytes_of(it->second);
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        }
    }
    static std::size_t bytes_of(const Entry& e) {
        return static_cast<std::size_t>(e.width) * static_cast<std::size_t>(e.height) * 4;
    }
    std::map<Key, Entry> entries_;
    std::size_t budget_;
    long idle_frames_;
    std::size_t bytes_ = 0;
    long frame_ = 0;
};

}  // namespace ge::desktop
