/*
 * Reads the caption as a number, steps it and writes it back, so the caption itself carries the
 * state from click to click.
 */
#include "widgets/number_safe.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui.h"

namespace ge {

namespace {

// The whole caption as a base-10 integer (spaces around it allowed), or nothing.
std::optional<int> whole_number(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars takes a minus sign but no plus, so a leading plus is removed first.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end means stray characters, so "7a" is refused and the click changes
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int next_digit(int value) {
    // Anything from 9 up goes to 0, so a caption of 42 also restarts the dial.
    return value >= 9 ? 0 : value + 1;
}

}  // namespace

const Operations& Number_Safe::operations() const {
    static const Operations table = operations_of({{"Num_Switch", op(&Number_Safe::Num_Switch)}});
    return table;
}

void Number_Safe::Num_Switch() {
    TextLabel* label = caption(*but);
    if (!label) return;
    const auto value = whole_number(label->text);
    if (!value) return;
    num = next_digit(*value);
    label->text = std::to_string(num.value);
}

}  // namespace ge
