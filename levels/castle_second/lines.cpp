// The tower's own lines for taps on drawn things that open nothing.

#include "levels/castle_second/lines.h"

namespace ge {

std::vector<TapLine> castle_second_tap_lines() {
    return {
        {.handler = "Barrel_Tap", .line = "A sturdy barrel, its lid nailed shut."},
        {.handler = "Broken_Barrel_Tap", .line = "Only splinters are left of the barrel."},
        {.handler = "Brazier_Tap", .line = "An iron brazier over a stone plate."},
        {.handler = "Flag_Stand_Tap",
         .line = "A flag stand. Pressing its sphere raises a flag here."},
        {.handler = "Pillar_Tap", .line = "A stone pillar with a hollow at its foot."},
        {.handler = "Plaque_Tap",
         .line = "A plaque: the torch lights three fires, and the fires open the chest."},
        {.handler = "Bottles_Tap", .line = "Dusty bottles, every one of them empty."},
        {.handler = "Window_Tap", .line = "Stars over the hills. Far too high to climb down."},
        {.handler = "Dish_Tap", .line = "A shallow dish on a tall stand, left out for a bird."},
        {.handler = "Fed_Dish_Tap", .line = "Husks and a feather: the eagle has eaten here."},
        {.handler = "Wheel_Socket_Tap", .line = "An axle in the wall, for a wheel."},
        {.handler = "Wheel_Mount_Tap", .line = "The wheel is turned as far as it goes."},
        {.handler = "Shrine_Socket_Tap",
         .line = "A round socket in the shrine, carved with a flower."},
        {.handler = "Hole_Tap", .line = "Daylight comes in through the hole."},
        {.handler = "Basin_Tap", .line = "A stone basin below the window."},
        {.handler = "Cauldron_Tap", .line = "A cauldron of green brew, simmering over the fire."},
        {.handler = "Shelves_Tap", .line = "Dried gourds and onions, hard as stone."},
        {.handler = "Stairs_Tap",
         .line = "The steps end at a bare wall. The way up is through the iron door."},
        {.handler = "Chakra_Socket_Tap", .line = "A socket on the circle, cut to hold a gem."},
        {.handler = "Altar_Stone_Tap", .line = "A red stone, cut like the great gem above it."},
    };
}

}  // namespace ge
