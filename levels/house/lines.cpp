// Lines for taps on drawn things that open nothing.

#include "levels/house/lines.h"

namespace ge {

std::vector<TapLine> house_tap_lines() {
    return {
        {.handler = "Tablet_Bee_Box_Line",
         .line = "How many bees? Count them in the picture on the wall."},
        {.handler = "Tablet_Hive_Box_Line",
         .line = "How many hives? Count them in the picture on the wall."},
        {.handler = "Soap_Note_Line",
         .line = "Circled on the note: the 31st of March and the 30th of June."},
    };
}

}  // namespace ge
