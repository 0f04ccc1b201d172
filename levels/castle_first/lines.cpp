// Lines for taps on drawn things that open nothing.

#include "levels/castle_first/lines.h"

namespace ge {

std::vector<TapLine> castle_first_tap_lines() {
    return {};
}

}  // namespace ge
