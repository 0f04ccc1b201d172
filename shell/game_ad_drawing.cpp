/*
 * Builds the look of test ads by appending rectangles and texts to a draw list. Both the banner
 * and the rewarded ad go through one shared marked area, and later items are meant to cover
 * earlier ones, so the order of the appends matters. The rewarded panel and its close button are
 * computed from the canvas size in one place, which keeps the drawn button and the area tested for
 * presses identical.
 */
#include "shell/game_ad_drawing.h"

#include <algorithm>
#include <string>

#include "platform/decimal.h"

namespace ge {

namespace {

// The colours of a marked ad area.
constexpr Color kAdFrame{0.98f, 0.76f, 0.16f, 1.0f};
constexpr Color kAdFill{0.10f, 0.09f, 0.12f, 0.94f};
constexpr Color kAdText{0.98f, 0.86f, 0.45f, 1.0f};

DrawItem rect_item(Rect rect, Color tint) {
    DrawItem item;
    item.kind = DrawItem::Kind::rect;
    item.rect = rect;
    item.tint = tint;
    return item;
}

DrawItem text_item(Rect rect, std::string text, float size, Color tint) {
    DrawItem item;
    item.kind = DrawItem::Kind::text;
    item.rect = rect;
    item.text = std::move(text);
    item.font_size = size;
    item.tint = tint;
    return item;
}

Rect inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// A marked area: a bright frame, a dark fill, the word "AD" and the size.
void draw_ad_area(Rect r, const std::string& label, DrawList& list) {
    list.push_back(rect_item(r, kAdFrame));
    // The frame is what the fill leaves uncovered: 6 units at most, less on thin areas, so a
    // height of 16 gives 2.
    list.push_back(rect_item(inset(r, std::min(6.0f, r.h / 8)), kAdFill));
    // A height of 100 gives text size 32 and a tag 70.4 wide. The rewarded panel's 600 would give
    // 192 and is held at 40.
    const float size = std::clamp(r.h * 0.32f, 14.0f, 40.0f);
    const float tag = size * 2.2f;
    list.push_back(text_item({r.x + 12, r.y, tag, std::min(r.h, 100.0f)}, "AD", size, kAdFrame));
    list.push_back(
        text_item({r.x + 12 + tag, r.y, r.w - 24 - tag, r.h}, label, size * 0.6f, kAdText));
}

Rect rewarded_panel() {
    // On the 1920 x 1080 canvas this is 460, 240, 1000 x 600.
    return {kCanvasWidth / 2 - 500, kCanvasHeight / 2 - 300, 1000, 600};
}

}  // namespace

void draw_banner_ad(Rect rect, DrawList& list) {
    draw_ad_area(rect, "Test ad " + decimal(rect.w) + " x " + decimal(rect.h), list);
}

void draw_rewarded_ad(const AdReward& reward, DrawList& list) {
    list.push_back(rect_item({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.82f}));
    const Rect panel = rewarded_panel();
    draw_ad_area(panel, "", list);
    list.push_back(
        text_item({panel.x, panel.y + 120, panel.w, 100}, "Rewarded test ad", 64, kAdText));
    list.push_back(text_item({panel.x, panel.y + 250, panel.w, 80},
                             "Reward: " + decimal(reward.amount) + " " + reward.type, 44, kAdText));
    const Rect close = rewarded_ad_close_button();
    list.push_back(rect_item(close, kAdFrame));
    list.push_back(text_item(close, "Close", 44, kAdFill));
}

Rect rewarded_ad_close_button() {
    const Rect panel = rewarded_panel();
    // Centred in the panel at 780, 690, ending 40 units above the panel's lower edge.
    return {panel.x + panel.w / 2 - 180, panel.y + panel.h - 150, 360, 110};
}

}  // namespace ge
