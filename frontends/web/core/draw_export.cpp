/*
 * Flattens each frame's draw list into floats and swaps its strings for numbers that can travel in
 * the same array. A string keeps its number from fill to fill while items go on naming it, and a
 * periodic sweep drops those left idle. The two maps mirror each other, so entries are added and
 * erased in both together.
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
        // The sweep runs every 600 fills, so a string last named at fill 599 survives fill 600 and
        // goes at fill 1200, 601 fills old.
        if (fills_ - it->second.last_fill <= kIdleFills) {
            ++it;
            continue;
        }
        numbers_.erase(it->second.text);
        it = strings_.erase(it);
    }
}

void DrawExport::fill(const DrawList& list) {
    ++fills_;
    if (fills_ % kIdleFills == 0) let_go_of_idle();
    items_.clear();
    items_.reserve(list.size() * kFields);
    for (const DrawItem& item : list) {
        std::array<float, kFields> out{};
        const auto set = [&out](DrawField field, float value) {
            out[static_cast<int>(field)] = value;
        };
        // A sprite item without a sprite stays a rect, and -1 marks an item with no string.
        DrawKind kind = DrawKind::rect;
        int text = -1;
        if (item.kind == DrawItem::Kind::text) {
            kind = DrawKind::text;
            text = number_of(item.text);
        } else if (item.kind == DrawItem::Kind::sprite && item.sprite) {
            kind = item.sprite->missing ? DrawKind::missing : DrawKind::sprite;
            text = number_of(item.sprite->name);
        }
        const Color c = clamped(item.tint);
        set(DrawField::kind, static_cast<float>(kind));
        set(DrawField::x, item.rect.x);
        set(DrawField::y, item.rect.y);
        set(DrawField::w, item.rect.w);
        set(DrawField::h, item.rect.h);
        set(DrawField::rotation, item.rotation);
        set(DrawField::r, c.r);
        set(DrawField::g, c.g);
        set(DrawField::b, c.b);
        set(DrawField::a, c.a);
        set(DrawField::font_size, item.font_size);
        set(DrawField::align, static_cast<float>(item.align));
        set(DrawField::string, static_cast<float>(text));
        // Item i's field f lands at i * kFields + f: with 13 fields, the third item's string
        // number is at 2 * 13 + 12 = 38.
        items_.insert(items_.end(), out.begin(), out.end());
    }
}

}  // namespace ge::web
