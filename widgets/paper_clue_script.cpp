/*
 * Steps the button's caption through a fixed list of letters, using the caption as the only state.
 */
#include "widgets/paper_clue_script.h"

#include <array>
#include <string_view>

#include "widgets/cycle.h"

namespace ge {

namespace {

// F wraps round to G. Keep the letters distinct: the search stops at the first match, so a repeat
// would cut the cycle short.
constexpr std::array<std::string_view, 6> kLetters{"G", "H", "Q", "J", "B", "F"};

}  // namespace

const Operations& Paper_Clue_Script::operations() const {
    static const Operations table =
        operations_of({{"Text_Switch", op(&Paper_Clue_Script::Text_Switch)}});
    return table;
}

void Paper_Clue_Script::Text_Switch() {
    TextLabel* label = caption(button->object());
    if (!label) return;
    auto next = next_in_cycle<std::string_view>(
        kLetters, label->text, [](std::string_view a, const std::string& b) { return a == b; });
    if (next) label->text = std::string(*next);
}

}  // namespace ge
