// Lines for taps on drawn things that open nothing.

#include "levels/park/lines.h"

namespace ge {

std::vector<TapLine> park_tap_lines() {
    return {};
}

}  // namespace ge
