#pragma once
// The draw list as the page reads it: a flat array of floats, kFields per item, and a table of
// the strings (sprite names and texts) the items name by number.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/draw_list.h"

namespace ge::web {

class DrawExport {
  public:
    // kind (0 sprite, 1 text, 2 rect, 3 missing sprite), x, y, w, h, rotation, r, g, b, a,
    // font size, align, string number
    static constexpr int kFields = 13;

    void fill(const DrawList& list);
    const std::vector<float>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size() / kFields); }
    // The string of a number the items use; numbers only ever grow.
    const std::string& string(int number) const;
    int strings() const { return static_cast<int>(strings_.size()); }

  private:
    int number_of(std::string_view text);
    std::vector<float> items_;
    std::vector<std::string> strings_;
    std::unordered_map<std::string, int> numbers_;
};

}  // namespace ge::web
