// The tower's own lines for taps on drawn things that open nothing.

#include "levels/castle_second/lines.h"

namespace ge {

std::vector<TapLine> castle_second_tap_lines() {
    return {
        {.handler = "Pillar_Tap", .line = "A stone pillar with a hollow at its foot."},
        {.handler = "Hole_Tap", .line = "Daylight comes in through the hole."},
        {.handler = "Broken_Barrel_Tap", .line = "Only splinters are left of the barrel."},
        {.handler = "Wheel_Socket_Tap", .line = "An axle in the wall, for a wheel."},
    };
}

}  // namespace ge
