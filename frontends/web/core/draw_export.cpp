/*
 * Flattens a draw list into floats, replacing each string by a number that stays the same while
 * the string is in use. numbers_ finds the number for a string and strings_ the string for a
 * number; the two change together. Each use stamps the entry with the current fill, and old stamps
 * are swept out from time to time.
 */
#include "frontends/web/core/draw_export.h"

#include "platform/sprite.h"

namespace ge::web {

int DrawExport::number_of(std::string_view text) {
    std::string key(text);
    if (auto it = numbers_.find(key); it != numbers_.end()) {
        strings_[it->second].last_fill = fills_;
        return it->second;
    }
    while (strings_.count(next_)) next_ = (next_ + 1) % kNumbers;
    // The search starts after the last number given, so a freed number is not reused until the
    // count has wrapped round.
    const int number = next_;
    next_ = (next_ + 1) % kNumbers;
    strings_[number] = {key, fills_};
    numbers_.emplace(std::move(key), number);
    return number;
}

const std::string& DrawExport::string(int number) const {
    static const std::string none;
    auto it = strings_.find(number);
    return it == strings_.end() ? none : it->second.text;
}

void DrawExport::let_go_of_idle() {
    for (auto it = strings_.begin(); it != strings_.end();) {
        if (fills_ - it->second.last_fill <= kIdleFills) {
            ++it;
            continue;
        }
        // Must come first, as the key is read from the entry erased next.
        numbers_.erase(it->second.text);
        it = strings_.erase(it);
    }
}

void DrawExport::fill(const DrawList& list) {
    ++fills_;
    // Sweeping only every 600 fills means an unused string goes 601 to 1200 fills after its last
    // use.
    if (fills_ % kIdleFills == 0) let_go_of_idle();
    items_.clear();
    items_.reserve(list.size() * kFields);
    for (const DrawItem& item : list) {
        // The defaults describe a plain rectangle with no string; a sprite item without a sprite
        // keeps them too.
        float kind = 2;
        int text = -1;
        if (item.kind == DrawItem::Kind::text) {
            kind = 1;
            text = number_of(item.text);
        } else if (item.kind == DrawItem::Kind::sprite && item.sprite) {
            kind = item.sprite->missing ? 3 : 0;
            text = number_of(item.sprite->name);
        }
        const Color c = clamped(item.tint);
        items_.insert(items_.end(), {kind, item.rect.x, item.rect.y, item.rect.w, item.rect.h,
                                     item.rotation, c.r, c.g, c.b, c.a, item.font_size,
                                     static_cast<float>(item.align), static_cast<float>(text)});
    }
}

}  // namespace ge::web
