// Lines for taps on drawn things that open nothing.

#include "levels/park/lines.h"

namespace ge {

std::vector<TapLine> park_tap_lines() {
    return {
        {.handler = "Mail_Letters_Line", .line = "Only old letters. None for the driver."},
        {.handler = "Fuse_Box_Line", .line = "The fuse box hums. Best left to the electrician."},
        {.handler = "Electrician_Hut_Line", .line = "The electrician's hut is shut."},
        {.handler = "Rides_Booth_Line", .line = "Nobody sells tickets today."},
    };
}

}  // namespace ge
