#pragma once
// One step along a dial's fixed cycle: the entry after the first one matching what is shown,
// wrapping round to the first. Nothing when what is shown is not on the cycle.

#include <cstddef>
#include <optional>
#include <span>

namespace ge {

template <class Entry, class Shown, class Matches>
std::optional<Entry> next_in_cycle(std::span<const Entry> cycle, const Shown& shown,
                                   Matches matches) {
    for (std::size_t i = 0; i < cycle.size(); ++i)
        if (matches(cycle[i], shown)) return cycle[(i + 1) % cycle.size()];
    return std::nullopt;
}

}  // namespace ge
