#include "frontends/web/core/draw_export.h"

#include "platform/sprite.h"

namespace ge::web {

int DrawExport::number_of(std::string_view text) {
    std::string key(text);
    if (auto it = numbers_.find(key); it != numbers_.end()) return it->second;
    const int number = static_cast<int>(strings_.size());
    strings_.push_back(key);
    numbers_.emplace(std::move(key), number);
    return number;
}

const std::string& DrawExport::string(int number) const {
    static const std::string none;
    return number >= 0 && number < strings() ? strings_[static_cast<std::size_t>(number)] : none;
}

void DrawExport::fill(const DrawList& list) {
    items_.clear();
    items_.reserve(list.size() * kFields);
    for (const DrawItem& item : list) {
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
