// The tower's puzzles: spheres, wood flags, window grids, the chest, the main gem, and the
// reveals its frame step tests.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "levels/castle_second/mainscript_castle_v2.h"
#include "platform/sprite.h"

namespace ge {

namespace {
// Builds the tower's puzzles and decides when they are solved. build_puzzles fills the sphere,
// banner, grid and reveal tables and registers the press handlers. A press changes the scene
// itself, by showing a flag or recolouring a window button, and level_frame_step reads that scene
// state back together with the progress flags that the drop rows set. When a row's conditions
// hold, its flag is set and its steps are applied once. The chest and the main gem are judged at
// the moment of the tap instead, in Chest_Check and Pickup_Main_Gem.
const Color kBlack{0, 0, 0, 1};
// The fourth reveal writes this colour to the main gem and Pickup_Main_Gem compares against it, so
// both must keep using this one constant.
const Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};

std::string numbered(const std::string& prefix, int n) {
    return prefix + std::to_string(n);
}
}  // namespace

// Fills tables whose rows hold pointers to this object's own flags, so a row sees a flag's value
// at the moment it is tested, not its value when the table was built.
void MainScript_Castle_V2::build_puzzles() {
    // Spheres: yellow turns on four animators of its own, the others on their first.
    for (const char* colour : {"Yellow", "Green", "Blue", "Red"}) {
        const std::string c = colour;
        // The spellings differ by colour and have to be kept. For turn 3, yellow uses animator
        // Yellow_Sphere_Anim_3 with state Yellow_Speare_Anim_3, while green uses animator
        // Green_Sphere_Anim_1 with state green_Sphere_Anim_3.
        Sphere s{.press = c == "Yellow" ? "Yellow_Flag_" : c + "_Flag", .sphere = c + "_Sphere"};
        for (int p = 1; p <= 4; ++p) {
            s.flags[p - 1] = numbered(c + "_Flag_", p);
            s.animators[p - 1] =
                c == "Yellow" ? numbered("Yellow_Sphere_Anim_", p) : c + "_Sphere_Anim_1";
            s.states[p - 1] = c == "Yellow"  ? numbered("Yellow_Speare_Anim_", p)
                              : c == "Green" ? numbered("green_Sphere_Anim_", p)
                                             : numbered(c + "_Sphere_Anim_", p);
        }
        spheres.push_back(std::move(s));
        // The press name has two underscores before Wood and the flag objects have one:
        // Red_Flag__Wood is the handler, Red_Flag_Wood_2 a flag.
        WoodFlags w{.press = c + "_Flag__Wood"};
        for (int k = 1; k <= 4; ++k) w.flags[k - 1] = numbered(c + "_Flag_Wood_", k);
        wood_flags.push_back(std::move(w));
    }
    // The handler captures the index and looks the sphere up at the press, so it does not depend
    // on where the vector keeps its elements. The same index is the control number given to moved:
    // yellow 0, green 1, blue 2, red 3. A press that changed nothing is not reported as a move.
    for (std::size_t i = 0; i < spheres.size(); ++i)
        rules.handlers.push_back({spheres[i].press, {Run([this, i] {
                                      if (press_sphere(spheres[i])) moved(kSpheres, int(i));
                                  })}});
    for (std::size_t i = 0; i < wood_flags.size(); ++i)
        rules.handlers.push_back({wood_flags[i].press, {Run([this, i] {
                                      if (press_wood_flags(wood_flags[i])) moved(kBanners, int(i));
                                  })}});

    // Window grids: each button toggles between black and clear.
    for (int n = 1; n <= 9; ++n) {
        // Handler numbers run from 1 and array indices from 0, so Left_Wind_B3 toggles
        // Left_Window_B[2] and reports control 2.
        rules.handlers.push_back({numbered("Left_Wind_B", n), {Run([this, n] {
                                      if (press_window(*Left_Window_B[n - 1]))
                                          moved(kLeftWindow, n - 1);
                                  })}});
        rules.handlers.push_back({numbered("Right_Wind_B", n), {Run([this, n] {
                                      if (press_window(*Right_Window_B[n - 1]))
                                          moved(kRightWindow, n - 1);
                                  })}});
    }
    // Gives the steps that both grids share. The nine buttons are locked so the solved pattern
    // stays as it is, and the flower and its picture are hidden because the stone takes their
    // place.
    auto grid_reveal = [](const std::string& side) {
        Steps steps = {Show(side + "_Flower_Stone"), Show(side + "_Flower_Stone_Particle_Group"),
                       Play("Magic_Items_Audio"), Hide(side + "_Flower"),
                       Hide(side + "_Flower_Dummy")};
        for (int n = 1; n <= 9; ++n) steps.push_back(Lock(numbered(side + "_Window_B", n)));
        return steps;
    };
    // Entry n - 1 of black belongs to button n, so here buttons 3, 4, 6 and 7 must be black and
    // the other five clear.
    grids.push_back({.buttons = &Left_Window_B,
                     .black = {false, false, true, true, false, true, true, false, false},
                     .pot_placed = &Left_Pot_Placed,
                     .flower_floated = &left_Flower_mela_Vanthachu,
                     .stone_revealed = &Left_Stone_Reveal,
                     .reveal = grid_reveal("Left")});
    // The particle time differs by side, two seconds here and three on the right, so it is added
    // outside grid_reveal. This has to run before the right grid is pushed, while back() is still
    // the left one.
    grids.back().reveal.push_back(
        Run([this] { remove_later("Left_Flower_Stone_Particle_Group", 2.0); }));
    // On this side only buttons 2 and 5 must be black.
    grids.push_back({.buttons = &Right_Window_B,
                     .black = {false, true, false, false, true, false, false, false, false},
                     .pot_placed = &Right_Pot_Placed,
                     .flower_floated = &Right_Flower_Mela_Vanthachu,
                     .stone_revealed = &Right_Stone_Reveal,
                     .reveal = grid_reveal("Right")});
    grids.back().reveal.push_back(
        Run([this] { remove_later("Right_Flower_Stone_Particle_Group", 3.0); }));

    // Applied by level_frame_step once both flower stones are in their sockets. It has no done
    // flag of its own: clearing the two placed flags keeps it from running again.
    stones_placed = {Show("Potion_OBJ"),
                     Show("Key_2_Obj"),
                     Show("Key_Particle_Group"),
                     Run([this] { remove_later("Key_Particle_Group", 3.0); }),
                     Show("Potion_Particle_Group"),
                     Run([this] { remove_later("Potion_Particle_Group", 3.0); }),
                     Play("Magic_Items_Audio"),
                     Log("Magic portion enga da")};

    // The reveals of the frame step, in its order; each runs once.
    reveals.push_back(
        {.on_screen = {"Yellow_Flag_3", "Green_Flag_1", "Blue_Flag_4", "Red_Flag_2"},
         .needs = {&Map_Viewed},
         .done = &Gem_1_Reveal,
         .steps = {Unlist("Paper_Scrol_Icon"), Play("Magic_Items_Audio"), Show("Red_Gem_1"),
                   Show("Red_Gem_But_2nd_BG"), Log("Gem_1_Kadachachu>>>"),
                   Announce("The flags match the map: a red gem appears."),
                   // Solved: the spheres stop turning.
                   Lock("Yellow_Sphere"), Lock("Green_Sphere"), Lock("Blue_Sphere"),
                   Lock("Red_Sphere")}});
    // The flags must be active in the hierarchy, so a right setting under a hidden parent does not
    // count. The last plank and the last banner may come in either order, since both conditions
    // are tested again on later frames.
    reveals.push_back(
        {.on_screen = {"Yellow_Flag_Wood_3", "Green_Flag_Wood_4", "Blue_Flag_Wood_1",
                       "Red_Flag_Wood_2"},
         .needs = {&Wood_1_Placed, &Wood_2_Placed, &Wood_3_Placed, &Wood_4_Placed},
         .done = &Gem_2_Reveal,
         .steps = {Show("Red_Gem_2"), Play("Magic_Items_Audio"), Show("Red_Gem_But_8th_BG"),
                   Run([this] { Wood_Count = 0; }), Log("Gem_2_irku"),
                   Announce("The walkway is whole and the banners are right: a red gem appears."),
                   // Solved: the banners stay as they hang.
                   Lock("Yellow_Wood_Flag_Hook"), Lock("Green_Wood_Flag_Hook"),
                   Lock("Blue_Wood_Flag_Hook"), Lock("Red_Wood_Flag_Hook")}});
    // With no on_screen list, this depends on the three flags alone, and the ingredients may fall
    // in any order.
    reveals.push_back({.needs = {&Potion_Droped, &Lemon_Droped, &Garlic_Droped},
                       .done = &Gem_3_Reveal,
                       .steps = {Show("Red_Gem_3"), Play("Magic_Items_Audio"),
                                 Show("Red_Gem_But_9th_BG"), Log("gem3irku")}});
    reveals.push_back(
        {.needs = {&Chakra_Gem_1_Placed, &Chakra_Gem_2_Placed, &Chakra_Gem_3_Placed},
         .done = &Main_Gem_Material_Change,
         .steps = {Play("Magic_Items_Audio"), Show("Chakra_Particle_Group"), Run([this] {
                       // The three gems are in their sockets by now, so the count of carried gems
                       // goes back to zero.
                       Red_Gem_Count = 0;
                       remove_later("Chakra_Particle_Group", 6.0);
                       // The gem shows the colour its material takes.
                       Chakra_Main_Gem->color = kYellow;
                       // The yellow is kept on the material, where Pickup_Main_Gem reads it. The
                       // image is optional, so an object without one is simply left as it is.
                       if (auto* image = Chakra_Main_Gem->object().get<UiImage>())
                           image->color = Color::white();
                   }),
                   Show("Main_Gem_Button")}});
    // This must stay the fifth reveal. level_frame_step tests the window grids when it reaches
    // index 4, so a row inserted earlier moves that point, and with fewer than five rows the grids
    // would not be tested.
    reveals.push_back({.needs = {&Diamond_1_Placed, &Diamond_2_Placed},
                       .done = &Wheel_Reveal,
                       .steps = {Play("Magic_Items_Audio"), Show("Wheel_Obj"),
                                 Show("Wheel_Particle_Group"), Run([this] {
                                     remove_later("Wheel_Particle_Group", 3.0);
                                     Diamond_Count = 0;
                                 })}});

    main_gem_taken = {Hide("Chakra_Main_Gem"), Hide("Main_Gem_Button"), Play("Pickup_Audio")};
    // The symbol buttons go as well as the check button, so the symbols cannot be changed after
    // the chest has opened.
    chest_opens = {Log("click da niyazu"), Hide("Chest_Symbol_Button_1"),
                   Hide("Chest_Symbol_Button_2"), Hide("Chest_Symbol_Button_3"),
                   Animate("Chest_Open_Anim", "chest_Open"), Show("Diamond_OBJ_1"),
                   // The open chest: no button left to press, no dots left to match, and the
                   // room shows it open.
                   Hide("Chest_Check_Button"), Hide("Chest_Socket_Dots"),
                   Run([this] { Chest_Normal_View->sprite = Chest_Open_Sprite.value; }),
                   Show("Chest_Room_Diamond")};
    // The debris takes the broken barrel's place with the same picture; the barrel, left clear,
    // still answers a tap.
    debris_once = {Run([this] { Barrel_Break->color = Color::clear(); })};
}

// Passes the scene names held in this class's own tables to need, after the base has handled its
// own. A new table or Steps list kept outside rules has to be added here too.
void MainScript_Castle_V2::name_rows() {
    LevelController::name_rows();
    for (Sphere& s : spheres) {
        need(s.sphere);
        for (auto& f : s.flags) need(f);
        for (auto& a : s.animators) need(a);
    }
    for (WoodFlags& w : wood_flags)
        for (auto& f : w.flags) need(f);
    for (WindowGrid& g : grids) need(g.reveal);
    for (PanelProp& p : panel_props) need(p.object);
    for (Reveal& r : reveals) {
        for (auto& o : r.on_screen) need(o);
        need(r.steps);
    }
    for (Steps* steps : {&stones_placed, &main_gem_taken, &chest_opens, &debris_once, &panel_hides,
                         &panel_restores, &flowers_hidden, &dummies_back, &chest_refused,
                         &chest_not_yet, &chest_empty, &main_gem_not_yet})
        need(*steps);
    for (QuietLock& q : quiet_locks) {
        need(q.seen);
        need(q.missing);
        need(q.wrong);
    }
}

// The base start runs first, so the values set below are the ones that stand when play begins.
void MainScript_Castle_V2::start() {
    LevelController::start();
    Zoom_Window_Call = false;
    Torch_4 = true;
    Seed_Bowl_Obj->raycast_target = false;  // the bowl takes taps once the sack is split
    activeWindowCount = 1;                  // the instruction panel, open at start
}

// The object is looked up when the step runs, not when the table is built. If the scene has no
// object of that name, nothing is scheduled.
void MainScript_Castle_V2::remove_later(const char* object, double seconds) {
    if (SceneObject* o = engine().scene()->find(object)) engine().destroy_later(*o, seconds);
}

// The heads-up buttons are locked while exactly one panel is open and free with none.
void MainScript_Castle_V2::lock_panel_buttons() {
    // With two or more panels open neither line applies, and the buttons keep the state they had.
    if (activeWindowCount == 1) CloseBut->interactable = Instruction_But->interactable = false;
    if (activeWindowCount == 0) CloseBut->interactable = Instruction_But->interactable = true;
}

// Runs the stones first, then reveals 0 to 3, the grids and the wheel. The quiet locks are
// answered last, when a puzzle solved in this frame already has its flag set.
void MainScript_Castle_V2::level_frame_step() {
    if (Left_Flower_Stone_Placed && Right_Flower_Stone_Placed) {
        // The flags are cleared before the steps run, which makes the pair a trigger that fires
        // once. One stone alone leaves its flag set and waits for the other.
        Left_Flower_Stone_Placed = Right_Flower_Stone_Placed = false;
        apply(stones_placed);
    }
    for (std::size_t i = 0; i < reveals.size(); ++i) {
        if (i == 4) {
            // The window grids come before the wheel.
            for (WindowGrid& grid : grids) {
                // The nine colours are compared only when the three flags allow it. A pattern set
                // before the pot is placed is kept in the buttons and counts as soon as the flower
                // floats.
                if (*grid.stone_revealed || !*grid.pot_placed || !*grid.flower_floated ||
                    !grid_solved(grid))
                    continue;
                *grid.stone_revealed = true;
                apply(grid.reveal);
            }
        }
        Reveal& r = reveals[i];
        // These flags are part of the checkpoint state, so a reveal that has already run stays
        // done after a restore.
        if (*r.done) continue;
        bool ready = true;
        // An empty list passes, because ready starts true. After the first condition that fails,
        // the remaining objects are no longer asked.
        for (const auto& o : r.on_screen) ready = ready && o->active_in_hierarchy();
        for (const bool* f : r.needs) ready = ready && *f;
        if (!ready) continue;
        *r.done = true;
        apply(r.steps);
    }
    answer_quiet_locks();
}

// A button must be black where the pattern says so and clear elsewhere, so one extra black button
// fails the grid. A button without an image, or with any third colour, fails it too.
bool MainScript_Castle_V2::grid_solved(const WindowGrid& grid) const {
    for (int n = 0; n < 9; ++n) {
        const UiImage* image = (*grid.buttons)[n]->object().get<UiImage>();
        if (!image || !(image->color == (grid.black[n] ? kBlack : Color::clear()))) return false;
    }
    return true;
}

// A press reads the sphere's turn: at a quarter turn it raises that flag and turns on.
bool MainScript_Castle_V2::press_sphere(const Sphere& s) {
    const double y = s.sphere->rotation();
    char angles[64];
    // A whole angle needs its own format to keep one decimal: 90 prints as 90.0, where %g would
    // give 90. An angle of 45.5 goes through %g.
    std::snprintf(angles, sizeof angles, y == std::floor(y) ? "(0.0, %.1f, 0.0)" : "(0.0, %g, 0.0)",
                  y);
    print(angles);
    for (int p = 1; p <= 4; ++p) {
        // The comparison is exact, so only 0, 90, 180 and 270 are accepted, as turns 1 to 4. At
        // 180 flag 3 is raised and animator 3 plays. In the middle of a turn, say at 37.5, nothing
        // matches and the press returns false.
        if (y != 90.0 * (p - 1)) continue;
        s.animators[p - 1]->play(s.states[p - 1]);
        for (int k = 1; k <= 4; ++k) s.flags[k - 1]->set_active(k == p);
        return true;
    }
    return false;
}

// Each press moves the shown wood flag of a colour on: 1, 2, 3, 4, 1.
bool MainScript_Castle_V2::press_wood_flags(const WoodFlags& w) {
    print("ullava");
    // Reads the hierarchy, so under a hidden parent no flag counts as shown, next stays 0 and the
    // press is refused.
    auto shown = [&](int k) { return w.flags[k - 1]->active_in_hierarchy(); };
    int next = 0;
    if (shown(4))
        next = 1;
    else if (shown(1))
        next = 2;
    else if (shown(2))
        next = 3;
    else if (shown(3))
        next = 4;
    if (next == 0) return false;
    // Writes the four flags together, which leaves one active even if several were shown before.
    for (int k = 1; k <= 4; ++k) w.flags[k - 1]->set_active(k == next);
    return true;
}

// Returns true only when the colour changed. A button in a third colour, or without an image, is
// left alone and the press is not counted as a move.
bool MainScript_Castle_V2::press_window(Button& b) {
    UiImage* image = b.object().get<UiImage>();
    if (!image) return false;
    if (image->color == kBlack)
        image->color = Color::clear();
    else if (image->color == Color::clear())
        image->color = kBlack;
    else
        return false;
    return true;
}

// Once the diamond is picked the chest no longer opens its zoom view and gives the empty answer
// instead. Otherwise the view stays up until on_zoom_close hides Chest_Zoom.
void MainScript_Castle_V2::Chest_View() {
    if (Diamond_1_Picked) {
        apply(chest_empty);
        return;
    }
    Zoom_Window();
    Click_1->play();
    Chest_Zoom->set_active(true);
}

void MainScript_Castle_V2::Chest_Check() {
    // The three places must show Sym_5, Sym_4 and Sym_3 in that order.
    const bool symbols = Chest_Symbol_Rend[0]->sprite == Sym_5.value &&
                         Chest_Symbol_Rend[1]->sprite == Sym_4.value &&
                         Chest_Symbol_Rend[2]->sprite == Sym_3.value;
    if (symbols && Torch_1 && Torch_2 && Torch_3) {
        apply(chest_opens);
        return;
    }
    // Both refusals sound alike, but the line tells them apart: right symbols with a cold fire get
    // chest_not_yet, and wrong symbols get chest_refused even with three fires burning.
    Wrong__Audio->play();
    apply(symbols ? chest_not_yet : chest_refused);
}

// The main gem goes into the bar only once it has turned yellow.
void MainScript_Castle_V2::Pickup_Main_Gem() {
    // The colour is the gate here, not a progress flag. It turns yellow in the reveal that needs
    // the three chakra gems.
    if (!(Chakra_Main_Gem->color == kYellow)) {
        print("yellow aagala da...");
        apply(main_gem_not_yet);
        return;
    }
    apply(main_gem_taken);
    pickup(Main_Gem_Icon.get());
}

// A torch drag moves its light, not the icon.
bool MainScript_Castle_V2::torch_drag(int n) {
    if (sprite_name(slot[n - 1]->sprite) != "Torch_Icon") return false;
    Torch_Light_Fst_Room->set_active(true);
    // The position left here is the one the torch rows in build_drops test when the torch is let
    // go.
    Torch_Light_Fst_Room->set_position(engine().pointer_position());
    torch_Light_Inventory->set_position(Torch_Light_Fst_Room->position());
    return true;
}

void MainScript_Castle_V2::Apply_ALL_Counts() {
    for (int k = 1; k <= 6; ++k) {
        const std::string_view name = sprite_name(slot[k - 1]->sprite);
        if (name != "Diamond_Icon" && name != "Flower_Stone_Icon" && name != "Wood_Icon" &&
            name != "Red_gem_Icon")
            continue;
        // The slot's label is switched on for each of the four stacks, not just for the one whose
        // icon lies there.
        for (Stack& s : rules.stacks) s.labels[k - 1]->object().set_active(true);
    }
}

void MainScript_Castle_V2::Clear_ALL_Counts() {
    static const std::string_view kPlain[] = {"Lemon_Icon",  "Sword_icon",       "Key_Icon",
                                              "Torch_Icon",  "Wheel_Icon",       "Pot_Icon",
                                              "Seed_Icon",   "Paper_Scrol_Icon", "Potion_Icon",
                                              "Garlic_Icon", "Key_2_Icon",       "Main_Gem_Icon"};
    for (int k = 1; k <= 6; ++k) {
        const std::string_view name = sprite_name(slot[k - 1]->sprite);
        // A slot whose icon is neither in this list nor among the stacked ones is passed over by
        // both functions and keeps its labels as they are.
        if (std::find(std::begin(kPlain), std::end(kPlain), name) == std::end(kPlain)) continue;
        for (Stack& s : rules.stacks) s.labels[k - 1]->object().set_active(false);
    }
}

}  // namespace ge
