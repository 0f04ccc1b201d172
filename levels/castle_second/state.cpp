// The tower's counts, progress flags and quiet locks, kept in a checkpoint.

#include "levels/castle_second/mainscript_castle_v2.h"

namespace ge {

// Hands the level's counts, progress flags, room flags and quiet lock activity to a StateIo, each
// as a fixed name paired with the member itself. Counts carry a range of 0 to 100. Sphere turns,
// banners and window colours are not listed, because the puzzles keep those in scene objects. The
// lock groups are walked by index, so the constructor must have built quiet_locks first.
void MainScript_Castle_V2::sync_level_state(StateIo& io) {
    io.value("activeWindowCount", activeWindowCount, 0, 100);
    io.value("Diamond_Count", Diamond_Count, 0, 100);
    io.value("Flower_Stone_Count", Flower_Stone_Count, 0, 100);
    io.value("Wood_Count", Wood_Count, 0, 100);
    io.value("Red_Gem_Count", Red_Gem_Count, 0, 100);
    // A new progress flag needs a row here to be part of the state; the names are its keys and
    // should stay as spelled.
    const std::pair<const char*, bool*> flags[] = {
        {"Torch_1", &Torch_1},
        {"Torch_2", &Torch_2},
        {"Torch_3", &Torch_3},
        {"Torch_4", &Torch_4},
        {"Diamond_1_Placed", &Diamond_1_Placed},
        {"Diamond_2_Placed", &Diamond_2_Placed},
        {"Barrel_Breaked", &Barrel_Breaked},
        {"Left_Flower_Stone_Placed", &Left_Flower_Stone_Placed},
        {"Right_Flower_Stone_Placed", &Right_Flower_Stone_Placed},
        {"Lemon_Droped", &Lemon_Droped},
        {"Potion_Droped", &Potion_Droped},
        {"Garlic_Droped", &Garlic_Droped},
        {"Wood_1_Placed", &Wood_1_Placed},
        {"Wood_2_Placed", &Wood_2_Placed},
        {"Wood_3_Placed", &Wood_3_Placed},
        {"Wood_4_Placed", &Wood_4_Placed},
        {"Gem_1_Reveal", &Gem_1_Reveal},
        {"Gem_2_Reveal", &Gem_2_Reveal},
        {"Gem_3_Reveal", &Gem_3_Reveal},
        {"Chakra_Gem_1_Placed", &Chakra_Gem_1_Placed},
        {"Chakra_Gem_2_Placed", &Chakra_Gem_2_Placed},
        {"Chakra_Gem_3_Placed", &Chakra_Gem_3_Placed},
        {"Map_Viewed", &Map_Viewed},
        {"Wheel_Reveal", &Wheel_Reveal},
        {"Seed_Placed", &Seed_Placed},
        {"Sack_Breaked", &Sack_Breaked},
        {"left_Flower_mela_Vanthachu", &left_Flower_mela_Vanthachu},
        {"Right_Flower_Mela_Vanthachu", &Right_Flower_Mela_Vanthachu},
        {"Diamond_1_Picked", &Diamond_1_Picked},
        {"seed_Picked", &seed_Picked},
        {"Main_Gem_Material_Change", &Main_Gem_Material_Change},
        {"Right_Pot_Placed", &Right_Pot_Placed},
        {"Left_Pot_Placed", &Left_Pot_Placed},
        {"Left_Stone_Reveal", &Left_Stone_Reveal},
        {"Right_Stone_Reveal", &Right_Stone_Reveal},
        {"chest_zoom_under_panel", &chest_zoom_under_panel},
        {"torch_let_go", &torch_let_go},
        {"torch_lit_fire", &torch_lit_fire},
    };
    for (const auto& [name, flag] : flags) io.value(name, *flag);
    io.value("Bg_Active", Bg_Active);
    // What the player has done to each quiet lock since it last answered.
    for (std::size_t i = 0; i < quiet_locks.size(); ++i)
        io.group("quiet_lock_" + std::to_string(i), [&](StateIo& in) {
            // The group name comes from the index, so quiet_lock_0 stands for whichever lock is
            // first, and reordering the locks would give one lock another's activity. Only these
            // three running values are passed on; the conditions and steps of a lock are built
            // anew by the constructor.
            QuietLock& q = quiet_locks[i];
            in.value("moved", q.moved);
            in.value("last_move", q.last_move, 0.0, 1e7);
            in.value("waiting", q.waiting);
        });
}

}  // namespace ge
