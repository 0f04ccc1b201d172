// Lines for taps on drawn things that open nothing.

#include "levels/house/lines.h"

namespace ge {

std::vector<TapLine> house_tap_lines() {
    return {};
}

}  // namespace ge
