#pragma once
// The draw list as the page reads it: a flat array of floats, kFields per item, and a table of
// the strings (sprite names and texts) the items name by number.

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"

namespace ge::web {

// An item's fields in order, and the kinds of item, by name. The page reads them through the
// same table (page/js/draw_layout.js); tests/web/draw_layout_test.cpp holds the two equal.
enum class DrawField { kind, x, y, w, h, rotation, r, g, b, a, font_size, align, string, count };
inline constexpr std::array<std::string_view, static_cast<int>(DrawField::count)> kDrawFieldNames =
    {"kind", "x", "y", "w", "h", "rotation", "r", "g", "b", "a", "font_size", "align", "string"};
enum class DrawKind { sprite, text, rect, missing, count };
inline constexpr std::array<std::string_view, static_cast<int>(DrawKind::count)> kDrawKindNames = {
    "sprite", "text", "rect", "missing"};

class DrawExport {
  public:
    static constexpr int kFields = static_cast<int>(DrawField::count);
    // A string no item has named for this many fills is let go (the page forgets what it read
    // more often than that, every kPageForgets frames), so a clock's old seconds do not pile up.
    static constexpr long kIdleFills = 600;
    static constexpr long kPageForgets = 300;
    // Numbers stay exact in a float; past this they start again at 0, skipping those in use.
    static constexpr int kNumbers = 1 << 24;

    void fill(const DrawList& list);
    const std::vector<float>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size() / kFields); }
    // The string of a number the items of the last fill use ("" for one let go).
    const std::string& string(int number) const;
    int strings() const { return static_cast<int>(strings_.size()); }

  private:
    struct Entry {
        std::string text;
        long last_fill = 0;
    };
    int number_of(std::string_view text);
    void let_go_of_idle();
    std::vector<float> items_;
    std::unordered_map<int, Entry> strings_;
    std::unordered_map<std::string, int> numbers_;
    long fills_ = 0;
    int next_ = 0;
};

}  // namespace ge::web
