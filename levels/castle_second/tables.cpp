// The tower's tables: stacks, pickups, placements, rooms, handlers and the finish.

#include "levels/castle_second/hints.h"
#include "levels/castle_second/lines.h"
#include "levels/castle_second/mainscript_castle_v2.h"
#include "levels/castle_second/names.h"

namespace ge {

// Fills the framework's rules with the tower's data once, at construction; during play the rows
// read and write this object's flags through pointers and captured closures. The usual path is
// that a pickup puts an item in the bar or adds to a stack, a drop row sets a placed flag, and
// level_frame_step sees the flags and reveals the next item. Some effects come later through
// Later, which names a handler. Tables assigned whole come first, and the build functions then
// append to them.
MainScript_Castle_V2::MainScript_Castle_V2() {
    rules.static_view_slots = 8;
    rules.view_only = {"Paper_Scrol_Icon"};
    rules.pickup_sound = "Pickup_Audio";
    rules.instructions = "InstructiON";
    rules.bar_before_finish_check = false;
    rules.fill_every_physics_step = true;
    // The buttons follow activeWindowCount through this hook, so code that opens or closes a panel
    // only has to keep the count right.
    rules.before_finish_check = [this] { lock_panel_buttons(); };
    rules.on_drag = [this](int n) { return torch_drag(n); };
    // The torch's icon never leaves its slot: its light let go over no fire is refused here,
    // the torch shaking in its slot.
    rules.after_drop_rows = [this](int n) {
        // Both flags come from the torch rows in build_drops. Let go over nothing, the torch has
        // torch_let_go set and torch_lit_fire clear, so the drop is refused and slot n shakes.
        // Over a fire place both are set and nothing is said. For another item torch_let_go is
        // false and this does nothing.
        if (torch_let_go && !torch_lit_fire) {
            refuse(nullptr, "Nothing there catches fire.");
            shake_slot(n);
        }
        // Cleared after each drop, or the next item dropped would be taken for a torch.
        // torch_lit_fire may keep its value, since the next torch drop resets it before it is
        // read.
        torch_let_go = false;
    };

    // Each maximum equals the number of places its stack can go in build_drops: two pillars, two
    // sockets, four gaps and three chakra sockets. A stack has six labels, one for each slot. The
    // wood labels are written out because the first starts with Sl_ and the others with S2_ to
    // S6_, which a single numbered prefix cannot give.
    rules.stacks = {
        {.tag = "Diamond",
         .count = &Diamond_Count,
         .icon = "Diamond_Icon",
         .maximum = 2,
         .labels = numbered<TextLabel>("Sl_", 6, "_Diamond_Count"),
         .use_up_when_all_placed = true},
        {.tag = "Flower_Stone",
         .count = &Flower_Stone_Count,
         .icon = "Flower_Stone_Icon",
         .maximum = 2,
         .labels = numbered<TextLabel>("Sl_", 6, "_Flower_Stone_Count"),
         .use_up_when_all_placed = true},
        {.tag = "Wood",
         .count = &Wood_Count,
         .icon = "Wood_Icon",
         .maximum = 4,
         .labels = {"Sl_Wood_Count", "S2_Wood_Count", "S3_Wood_Count", "S4_Wood_Count",
                    "S5_Wood_Count", "S6_Wood_Count"},
         .use_up_when_all_placed = true},
        {.tag = "Red_Gem",
         .count = &Red_Gem_Count,
         .icon = "Red_Gem_Icon",
         .maximum = 3,
         .labels = numbered<TextLabel>("Sl_", 6, "_Red_Gem_Count"),
         .use_up_when_all_placed = true},
    };

    // No pickup of this level posts the notice; the wood and the red gems make no sound.
    auto item = [](const char* handler, const char* room_object, Steps before = {}) {
        // The notice is switched off here, and stacked builds on this same row, so the rule holds
        // for every pickup in the table below.
        return PickupRow{.handler = handler,
                         .room_object = room_object,
                         .before = std::move(before),
                         .notice = false};
    };
    // A single item's row with a stack tag added. The tag has to match one in rules.stacks; the
    // handler and the room object stay separate for each piece, while the count is shared.
    auto stacked = [&](const char* handler, const char* room_object, const char* tag,
                       Steps before = {}, bool silent = false) {
        PickupRow row = item(handler, room_object, std::move(before));
        row.stack = tag;
        row.silent = silent;
        return row;
    };
    // The flags set here also close off earlier steps. Taking the chest's diamond makes Chest_View
    // give the empty answer, taking a flower stone marks its grid as revealed so that it cannot
    // bring the stone back, and taking the seed stops room 6 from drawing the full bowl again.
    rules.pickups = {
        item("Pickup_Sword", "Sword_Obj"),
        item("Pickup_Key", "Key_Obj"),
        item("Pickup_FireTorch", "Fire_Torch_Obj",
             {Run([this] { Torch_4 = false; }), Hide("Sample_Symbol")}),
        item("Pickup_Wheel_Obj", "Wheel_Obj"),
        item("Pickup_Pot", "Pot_Obj"),
        item("Pickup_Seed", "Seed_Bowl_Obj",
             {Set(seed_Picked), Hide("Empty_Bowl"), Hide("Seed_Seq"), Hide("Grain")}),
        item("Pickup_Paper", "Paper_Scrol"),
        item("Pickup_Potion", "Potion_OBJ"),
        item("Pickup_Key_2_", "Key_2_Obj"),
        item("Pickup_Garlic", "Garlic_Obj"),
        item("Pickup_Lemon", "Lemon_Obj"),
        stacked("Pickup_Diamond_From_Chest", "Diamond_OBJ_1", "Diamond",
                {Set(Diamond_1_Picked), Lock("Chest_Check_Button"), Hide("Chest_Room_Diamond")}),
        stacked("Pickup_Diamond_Full", "Diamond_OBJ_2", "Diamond"),
        stacked("Pickup_Flower_Stone_Left", "Left_Flower_Stone", "Flower_Stone",
                {Set(Left_Stone_Reveal)}),
        stacked("Pickup_Flower_Stone_Right", "Right_Flower_Stone", "Flower_Stone",
                {Set(Right_Stone_Reveal)}),
        stacked("Pickup_Wood_1", "Wood_1_Obj", "Wood", {}, true),
        stacked("Pickup_Wood_2", "Wood_2_Obj", "Wood", {}, true),
        stacked("Pickup_Wood_3", "Wood_3_Obj", "Wood", {}, true),
        stacked("Pickup_Wood_4", "Wood_4_Obj", "Wood", {}, true),
        stacked("Pickup_Red_Gem_1", "Red_Gem_1", "Red_Gem", {Hide("Red_Gem_But_2nd_BG")}, true),
        stacked("Pickup_Red_Gem_2", "Red_Gem_2", "Red_Gem", {Hide("Red_Gem_But_8th_BG")}, true),
        stacked("Pickup_Red_Gem_3", "Red_Gem_3", "Red_Gem", {Hide("Red_Gem_But_9th_BG")}, true),
    };

    // The map is only looked at: its slot opens it in the zoom window.
    rules.static_views = {
        {.icon = "Paper_Scrol_Icon",
         .steps = {Show("Map_Scroll_Zoom"), Set(Map_Viewed), Hide("hole_1"), Hide("hole_2"),
                   Hide("hole_3"), Hide("hole_4"), Run([this] { apply(flowers_hidden); })}}};
    // One list closes both zoom views, so it hides the chest and the map whichever was open. The
    // four holes and the flower pictures were hidden only for the map; after the chest view,
    // showing the holes again changes nothing.
    rules.on_zoom_close = {Hide("Chest_Zoom"),
                           Hide("Map_Scroll_Zoom"),
                           Show("hole_1"),
                           Show("hole_2"),
                           Show("hole_3"),
                           Show("hole_4"),
                           Run([this] { apply(dummies_back); })};

    // Assigned whole, so handlers added earlier would be lost; build_puzzles appends its own
    // afterwards. Several rows are started by Later and not by a tap: the eagle's six seconds
    // after the seed, the water's four seconds after the pot and the credits at the finish. The
    // two water rows set the flags that the window grids wait for. The four count handlers do the
    // same thing, because upkeep_stacks is not told which stack to look at.
    rules.handlers = {
        {.handler = "Flg_Sound", .steps = {Play("Flag_Audio")}},
        {.handler = "Magic_ItemAudio", .steps = {Play("Magic_Items_Audio")}},
        {.handler = "Wheel__Audio", .steps = {Play("Wheel_Audio")}},
        {.handler = "Eagle__Audio", .steps = {Play("Eagle_Audio")}},
        {.handler = "Pickup_Sound", .steps = {Play("Pickup_Audio")}},
        {.handler = "Click_Sound", .steps = {Play("Click_1")}},
        {.handler = "Telescope_Sound",
         .steps = {Run([this] { engine().remove_later(*Telescope_Audio, 5.0); })}},
        {.handler = "Particle_Check", .steps = {Run([this] { chakra_Particle->stop(); })}},
        {.handler = "Instruction_Panel_View", .steps = {Show("InstructiON")}},
        {.handler = "Close_Instruction_Panel", .steps = {Hide("InstructiON")}},
        {.handler = "Warning_Page_Open", .steps = {Show("Warning_Page")}},
        {.handler = "Warning_Page_Close", .steps = {Hide("Warning_Page")}},
        {.handler = "Credits_Window_", .steps = {Show("Credits_Window")}},
        {.handler = "UG_Open_",
         .steps = {Animate("Wheel_Spin_Anim", "Wheel_Animation"), Show("Room_5_Next_Button"),
                   Hide("UG_Close"), Show("UG_Open")}},
        {.handler = "Disable_Eagle_Anim", .steps = {Hide("Eagle_Anim"), Show("Paper_Scrol")}},
        {.handler = "Disable__Left_Water_Anim",
         .steps = {Hide("Water_left_"), Hide("Left_Pot"), Set(left_Flower_mela_Vanthachu),
                   Animate("Flower_Left_Float", "Flower-Left-FLOAT")}},
        {.handler = "Disable__Right_Water_Anim",
         .steps = {Hide("Water_Right_"), Hide("Right_Pot"), Set(Right_Flower_Mela_Vanthachu),
                   Animate("Flower_Right_Float", "Flower-Right-FLOAT")}},
        // Locked ways and the tied sack answer a tap.
        {.handler = "First_Door_Tap", .steps = {Say("The door is locked.")}},
        {.handler = "Grate_Tap", .steps = {Say("The grate is locked.")}},
        {.handler = "Sack_Tap", .steps = {Say("The sack is tied tight.")}},
        {.handler = "Iron_Door_Tap", .steps = {Say("The iron door is locked.")}},
        {.handler = "Great_Door_Tap", .steps = {Say("The great door is locked.")}},
        {.handler = "Tapestry_Tap",
         .steps = {Say("A tapestry of the battlement and its banners.")}},
        // The wheel turned once has opened the way: it stops turning and says so.
        {.handler = "Wheel_Turned", .steps = {Lock("Wheel_On_Wall"), Show("Wheel_Mount")}},
        {.handler = "Clear_Diamond_Count", .steps = {Run([this] { upkeep_stacks(); })}},
        {.handler = "Clear_Flower_Stone_Count", .steps = {Run([this] { upkeep_stacks(); })}},
        {.handler = "Clear_Wood_Count", .steps = {Run([this] { upkeep_stacks(); })}},
        {.handler = "Clear_Red_Gem_Count", .steps = {Run([this] { upkeep_stacks(); })}},
    };

    // The finish leaves the time scale alone: the credits come eight seconds later, beside the
    // banner and the time, which stay readable.
    rules.finish = {
        .first = {Play("Door_Open_Audio"), Show("Great_Escape"), Show("Final_Door_Open"),
                  Show("Final_time_text")},
        .best_time = "Final_time_text",
        .then = {Lock("BACK_bUTTOM_12_BG"), Later("Credits_Window_", 8.0)},
        .show_time_panel = false,
        .hide_notice = false,
        .stop_time = false,
    };

    // The order matters for the handlers: build_puzzles appends the sphere, banner and window
    // presses to rules.handlers, and the assignment above would wipe them out if it came later.
    build_rooms();
    build_drops();
    build_puzzles();
    build_answers();
    build_panels();
    rules.hints = castle_second_hints(*this);
    rules.names = castle_second_names();
    rules.tap_lines = castle_second_tap_lines();
    rules.refusal_lines = castle_second_refusal_lines(*this);
}

// Each switch writes its own room flag and its neighbours'; room 12 has none.
void MainScript_Castle_V2::build_rooms() {
    // Indexed by room number minus one, like the placeholder lists below.
    static const char* const kSwitch[12] = {"Goto_1st_BG",  "Goto_2nd_BG",  "Goto_3rd_BG",
                                            "Goto_4th_BG",  "Goto_5th_BG",  "Goto_6th_BG",
                                            "Goto_7th_BG",  "Goto_8th_BG",  "Goto_9th_BG",
                                            "Goto_10th_BG", "Goto_11th_BG", "Goto_12th_BG"};
    // The empty list for room 2, where nothing can be dropped, has to stay. Without it the later
    // rooms would each get the placeholders of the next one.
    const std::vector<std::vector<Named<SceneObject>>> placeholders = {
        {"Barrel_PlaceHolder", "Fst_Key_PlaceHolder", "Fire_Ph_1", "Fire_Ph_2", "Fire_Ph_3"},
        {},
        {"Diamond_Ph_1", "Diamond_Ph_2"},
        {"Seed_Ph"},
        {"Left_Flower_Stone_Ph", "Right_Flower_Stone_Ph", "Wheel_Ph"},
        {"Sword_Sack_Ph"},
        {"Pot_Left_Ph", "Pot_Right_Ph"},
        {"Wood_PH_1", "Wood_PH_2", "Wood_PH_3", "Wood_PH_4"},
        {"Omagundam_Ph"},
        {"Last_Key_Ph"},
        {"Chakra_Ph_1", "Chakra_Ph_2", "Chakra_Ph_3"},
        {"Final_Door_Ph"},
    };
    for (int room = 1; room <= 12; ++room) {
        // The handler, the background and the placeholders are all taken by the same room number:
        // room 4 gets Goto_4th_BG, BG_4 and Seed_Ph.
        RoomRow row{.handler = kSwitch[room - 1],
                    .background = "BG_" + std::to_string(room),
                    .placeholders = placeholders[room - 1]};
        // Room 12 gets no step of this kind, so entering it leaves the flags as they were.
        if (room < 12)
            row.steps.push_back(Run([this, room] {
                // Room n uses index n and index 0 is unused, so the array of twelve ends at room
                // 11. Entering room 5 clears 4, sets 5 and clears 6. The two tests keep room 1
                // from touching index 0 and room 11 from writing index 12, past the end. Only the
                // neighbours are cleared, which is enough as long as rooms are entered from the
                // one beside them.
                if (room > 1) Bg_Active[room - 1] = false;
                Bg_Active[room] = true;
                if (room < 11) Bg_Active[room + 1] = false;
            }));
        // Rows are pushed in room order, so below rooms[0] is room 1, rooms[3] is room 4, rooms[5]
        // is room 6 and rooms[6] is room 7.
        rules.rooms.push_back(std::move(row));
    }
    // What a room shows of the progress made in it.
    rules.rooms[0].steps.push_back(Run([this] {
        // On a return to room 1 the debris is set straight to its last picture and the barrel's
        // image is made clear. Before the barrel is broken the room is left alone.
        if (!Barrel_Breaked) return;
        wood_Debris->sprite = Wood_Last_Sprite.value;
        apply(debris_once);
    }));
    // The eagle keeps its last picture once the seed has been placed, however often room 4 is
    // entered.
    rules.rooms[3].steps.push_back(Run([this] {
        if (Seed_Placed) Eagele->sprite = Eagle_Last_Sprite.value;
    }));
    rules.rooms[5].steps.push_back(Run([this] {
        // Applies only between splitting the sack and taking the seed. Before that the sack is
        // still whole, and afterwards the pickup has already put the bowl and the grain away.
        if (!Sack_Breaked || seed_Picked) return;
        Seed_Bowl_Fade->color = {255, 255, 255, 1};
        Grain->color = Color::clear();
    }));
    // Opening the map hides the floated flowers, so entering their room brings back the pictures
    // that are still due.
    rules.rooms[6].steps.push_back(Run([this] { apply(dummies_back); }));
}

// Fills the drop table. Where several rows share an icon their order counts, above all for the
// torch, whose first row prepares the flags that the later ones change.
void MainScript_Castle_V2::build_drops() {
    auto& drops = rules.drops;

    // The sword breaks the barrel and stays; after the barrel it splits the sack and goes.
    drops.push_back(PlacementRow{
        .icon = "Sword_icon",
        .placeholder = "Barrel_PlaceHolder",
        .areas = {"Barrel_Whole"},
        .when = [this] { return !Barrel_Breaked; },
        .steps = {Play("Metal_Clash"), Hide("Barrel_PlaceHolder"), Show("Sword_Break_Barel"),
                  Animate("Sword_Barrel_Break_Anim", "Sword_Break_Barrel_Anim"),
                  Show("Barrel_Break"), Show("Debris_Particles"),
                  Animate("Debris_Particles", "wood_Dust_Seq"), Set(Barrel_Breaked)},
        .home_on_failure = false});
    // The sword is used up on the sack, so the barrel must be broken first; a sword spent here too
    // early could never break it. Until then the drop gets the not_yet line. Splitting the sack
    // also turns the bowl's taps on again, which start() had switched off.
    drops.push_back(PlacementRow{
        .icon = "Sword_icon",
        .placeholder = "Sword_Sack_Ph",
        .radius = 200,
        .areas = {"Sack_Whole", "Sack_Rope"},
        .needs = {&Barrel_Breaked},
        .steps = {Play("Metal_Clash"), Show("Sword_Sack_"), Show("Seed_Seq"),
                  Animate("Sword_Sack_ANIM", "Sword_Sack"), Animate("Seed_Fall_Anim", "seed_Seq"),
                  Animate("Seed_Bowl_Fade", "seed_Fade"),
                  Run([this] { Seed_Bowl_Obj->raycast_target = true; }), Set(Sack_Breaked)},
        .not_yet = "The sack is tied tight.",
        .removes = "Sword_Icon"});
    // The closed door is both the area that takes the key and the thing hidden by the drop; the
    // button to the next room appears in the same step.
    drops.push_back(
        PlacementRow{.icon = "Key_Icon",
                     .placeholder = "Fst_Key_PlaceHolder",
                     .areas = {"First_Door_Closed"},
                     .steps = {Play("Drop_Audio"), Show("Fst_Door_Open"),
                               Show("First_Room_Next_Button"), Hide("First_Door_Closed")},
                     .removes = "Key_Icon"});
    // The main gem goes in the final door from whichever slot holds it.
    drops.push_back(PlacementRow{.icon = "Main_Gem_Icon",
                                 .placeholder = "Final_Door_Ph",
                                 .areas = {"Final_Door_Socket", "Great_Door_Closed"},
                                 .steps = {Play("Drop_Audio"), Later("Great_Escape_Function", 1.0),
                                           Show("MainGem"), Hide("Great_Door_Closed")},
                                 .removes = "Main_Gem_Icon"});

    // The torch moves a light; where the light is let go decides. An unlit fire place in reach
    // is lit before a lit one is lit again, and the third fire uses the torch up.
    drops.push_back(
        ActionRow{.icon = "Torch_Icon", .steps = {Hide("Torch_Light_Fst_Room"), Run([this] {
                                                      // This row must stand before the torch's placement
                                                      // rows. It clears torch_lit_fire, and a fire row
                                                      // then sets it; placed after them it would wipe out
                                                      // their result, and a fire just lit would be
                                                      // answered as a miss.
                                                      torch_let_go = true;
                                                      torch_lit_fire = false;
                                                  })}});
    // Its rows, tried in this order: a fire place that is the last unlit one (the torch is used
    // up), one of two or three unlit, then one lit already.
    enum class Fire { last_unlit, unlit, lit };
    struct TorchRow {
        int fire;  // Fire_Ph_N and Brazier_N
        Fire when;
    };
    // Unlit rows come before lit ones because a light can be in reach of two fire places. With
    // fire 1 burning and fire 2 cold, the row for fire 2 is met first and lights it, although fire
    // 1 has the lower number.
    const TorchRow torch_rows[] = {
        {.fire = 1, .when = Fire::last_unlit}, {.fire = 1, .when = Fire::unlit},
        {.fire = 2, .when = Fire::last_unlit}, {.fire = 2, .when = Fire::unlit},
        {.fire = 3, .when = Fire::last_unlit}, {.fire = 3, .when = Fire::unlit},
        {.fire = 1, .when = Fire::lit},        {.fire = 2, .when = Fire::lit},
        {.fire = 3, .when = Fire::lit},
    };
    bool* torch[3] = {&Torch_1, &Torch_2, &Torch_3};
    for (const TorchRow& t : torch_rows) {
        bool* lit = torch[t.fire - 1];
        // Picks the other two fires by wrapping round the array. For fire 1 the indices are 1 and
        // 2, for fire 2 they are 2 and 0, and for fire 3 they are 0 and 1.
        bool* other_a = torch[t.fire % 3];
        bool* other_b = torch[(t.fire + 1) % 3];
        const std::string n = std::to_string(t.fire);
        PlacementRow row{.icon = "Torch_Icon",
                         .placeholder = "Fire_Ph_" + n,
                         .areas = {"Brazier_" + n},
                         .steps = {Play("Drop_Audio"), Show("Fire_Torch_Particle_" + n),
                                   Hide("Brazier_Tap_" + n), Set(*lit), Set(torch_lit_fire)},
                         .home_on_failure = false};
        // The icon stays in its slot during a torch drag, so the drop is measured from the light
        // that torch_drag moved.
        row.tested = "Torch_Light_Fst_Room";
        const Fire when = t.when;
        // The captured pointers are read at the moment of the drop, not when the row is built.
        // With fires 1 and 2 burning and 3 cold, both others are lit, so only the last_unlit row
        // of fire 3 passes. With none burning, the same test lets only its unlit row pass. The two
        // can therefore never both hold for one fire.
        row.when = [=] {
            if (when == Fire::lit) return *lit;
            return !*lit && (*other_a && *other_b) == (when == Fire::last_unlit);
        };
        // The torch leaves the bar only here. By then the three flags are set, which is also what
        // Chest_Check asks for besides the symbols.
        if (t.when == Fire::last_unlit) {
            row.removes = "Torch_Icon";
            row.log_slot = false;
        }
        drops.push_back(std::move(row));
    }

    // Either diamond fits either pillar, because a stack does not tell its pieces apart. The two
    // placed flags are what the wheel's reveal waits for.
    drops.push_back(StackRow{.icon = "Diamond_Icon",
                             .stack = "Diamond",
                             .targets = {{.placeholder = "Diamond_Ph_1",
                                          .placed = &Diamond_1_Placed,
                                          .steps = {Play("Drop_Audio"), Show("Diamond_Pillar_1")},
                                          .areas = {"Pillar_1"}},
                                         {.placeholder = "Diamond_Ph_2",
                                          .placed = &Diamond_2_Placed,
                                          .steps = {Play("Drop_Audio"), Show("Diamond_Pillar_2")},
                                          .areas = {"Pillar_2"}}}});
    // Placing the wheel only shows it on the wall. The way underground opens in the UG_Open_
    // handler, and Wheel_Turned locks the wheel afterwards.
    drops.push_back(PlacementRow{.icon = "Wheel_Icon",
                                 .placeholder = "Wheel_Ph",
                                 .areas = {"Wheel_Socket"},
                                 .steps = {Play("Drop_Audio"), Show("Wheel_On_Wall")},
                                 .removes = "Wheel_Icon"});
    // Seed_Placed is set at once, but the map appears only after six seconds, when
    // Disable_Eagle_Anim hides the animation and shows the scroll.
    drops.push_back(PlacementRow{
        .icon = "Seed_Icon",
        .placeholder = "Seed_Ph",
        .radius = 200,
        .areas = {"Eagele"},
        .steps = {Play("Drop_Audio"), Show("Eagle_Anim"), Animate("Eagle_Anim", "Eagle_Anim"),
                  Play("Eagle_Audio"), Later("Disable_Eagle_Anim", 6.0), Set(Seed_Placed),
                  Hide("Eagle_Dish"), Show("Eagle_Dish_Fed")},
        .removes = "Seed_Icon"});
    drops.push_back(PlacementRow{.icon = "Key_2_Icon",
                                 .placeholder = "Last_Key_Ph",
                                 .areas = {"Last_Key_Door_Close"},
                                 .steps = {Play("Drop_Audio"), Hide("Last_Key_Door_Close"),
                                           Show("Last_Key_Door_Next_Button")},
                                 .removes = "Key_2_Icon"});

    // The pot fills one basin and stays; on the second basin it is used up.
    for (bool left : {true, false}) {
        // here is the basin this pass of the loop describes and there is the other one, so the
        // same code serves both sides.
        bool* here = left ? &Left_Pot_Placed : &Right_Pot_Placed;
        bool* there = left ? &Right_Pot_Placed : &Left_Pot_Placed;
        const std::string water = left ? "Water_left_" : "Water_Right_";
        // Shared by both rows of a basin. The pot's flag is set at the drop and the flower's flag
        // four seconds later, in the delayed handler. A window grid needs both, so a pattern
        // already right still waits for the water to finish.
        const Steps fills = {
            Play("Drop_Audio"),
            Show(water),
            Show(left ? "Left_Pot" : "Right_Pot"),
            Hide(left ? "Left_Basin_Tap" : "Right_Basin_Tap"),
            Show(left ? "Left_Basin_Full_Tap" : "Right_Basin_Full_Tap"),
            Animate(water, "water_seq"),
            Later(left ? "Disable__Left_Water_Anim" : "Disable__Right_Water_Anim", 4.0),
            Set(*here)};
        // Makes two rows for each basin, one for filling it first and one for filling it second,
        // since whether the pot is kept is fixed in the row.
        for (bool last : {false, true}) {
            const std::string side = left ? "Left" : "Right";
            PlacementRow row{
                .icon = "Pot_Icon",
                .placeholder = left ? "Pot_Left_Ph" : "Pot_Right_Ph",
                .radius = 150,
                .areas = {side + "_Basin_Back", side + "_Basin_Front", side + "_Stump"},
                .steps = fills,
                .home_on_failure = false};
            // If the left basin is filled first, the right one is still empty, so the row with
            // last false passes and the pot is kept. The right basin then finds the left one
            // filled, its row with last true passes and the pot is used up. A basin already filled
            // matches neither of its rows.
            row.when = [=] { return !*here && *there == last; };
            if (last)
                row.removes = "Pot_Icon";
            else
                row.consume = false;
            drops.push_back(std::move(row));
        }
    }
    // Nothing took it: the pot goes home (a place already filled sends it home too).

    drops.push_back(StackRow{.icon = "Flower_Stone_Icon",
                             .stack = "Flower_Stone",
                             .targets = {{.placeholder = "Left_Flower_Stone_Ph",
                                          .placed = &Left_Flower_Stone_Placed,
                                          .steps = {Play("Drop_Audio"), Show("Left_Stenzil")},
                                          .areas = {"Left_Socket"}},
                                         {.placeholder = "Right_Flower_Stone_Ph",
                                          .placed = &Right_Flower_Stone_Placed,
                                          .steps = {Play("Drop_Audio"), Show("Right_Stenzil")},
                                          .areas = {"Right_Socket"}}}});
    // Each ingredient falls into the cauldron and stays to be seen in the brew.
    struct Ingredient {
        // The icon that has to be dropped on the cauldron for this row to apply.
        const char* icon;
        // The object shown falling; the name of its animation is worked out from this one below.
        const char* drop;
        const char* removes;
        // One of the three flags the third red gem waits for.
        bool* flag;
        // The picture of the ingredient that is shown in the cauldron after the drop.
        const char* in_brew;
    };
    for (const Ingredient& i :
         {Ingredient{"Potion_Icon", "Potion_Drop", "Portion_Icon", &Potion_Droped, "Brew_Potion"},
          Ingredient{"Garlic_Icon", "Garlic_Drop", "Garlic_Icon", &Garlic_Droped, "Brew_Garlic"},
          Ingredient{"Lemon_Icon", "Lemon_Drop", "Lemon_Icon", &Lemon_Droped, "Brew_Lemon"}}) {
        // Cuts the drop's name at its first underscore: Potion_Drop gives Potion and then
        // Potion_Fall_Anim, which serves as both object and state name below. A name without an
        // underscore would be kept whole.
        const std::string fall =
            std::string(i.drop).substr(0, std::string(i.drop).find('_')) + "_Fall_Anim";
        drops.push_back(PlacementRow{.icon = i.icon,
                                     .placeholder = "Omagundam_Ph",
                                     .radius = 200,
                                     .areas = {"Cauldron"},
                                     .steps = {Play("Drop_Audio"), Show(i.drop),
                                               Animate(fall, fall), Show(i.in_brew), Set(*i.flag)},
                                     .removes = i.removes});
    }
    // The four planks are one stack, so any plank can fill any gap; Wood_3_Obj may well end up in
    // the first one.
    StackRow wood{.icon = "Wood_Icon", .stack = "Wood"};
    bool* wood_placed[4] = {&Wood_1_Placed, &Wood_2_Placed, &Wood_3_Placed, &Wood_4_Placed};
    // The values follow the field order of a target: placeholder, radius, flag, steps, areas. For
    // j = 2 that is Wood_PH_2 with a radius of 100, Wood_2_Placed, the steps that show
    // Wood_2_Drop, and the area Wood_Gap_2.
    for (int j = 1; j <= 4; ++j)
        wood.targets.push_back({"Wood_PH_" + std::to_string(j),
                                100,
                                wood_placed[j - 1],
                                {Play("Drop_Audio"), Show("Wood_" + std::to_string(j) + "_Drop")},
                                {"Wood_Gap_" + std::to_string(j)}});
    drops.push_back(std::move(wood));
    StackRow gems{.icon = "Red_gem_Icon", .stack = "Red_Gem"};
    // Entry j - 1 goes with socket j. The three flags together turn the main gem yellow in the
    // frame step, in whatever order the sockets are filled.
    bool* chakra[3] = {&Chakra_Gem_1_Placed, &Chakra_Gem_2_Placed, &Chakra_Gem_3_Placed};
    for (int j = 1; j <= 3; ++j)
        gems.targets.push_back({"Chakra_Ph_" + std::to_string(j),
                                100,
                                chakra[j - 1],
                                {Play("Drop_Audio"), Show("Chakra_gem_" + std::to_string(j))},
                                {"Chakra_Socket_" + std::to_string(j)}});
    drops.push_back(std::move(gems));
}

// Adds this class's named operations to those every level has. The table is a function-local
// static, built on the first call and shared by later ones, which works because the entries are
// member functions and not bound to one object. A method that is to be called by name needs a row
// here.
const Operations& MainScript_Castle_V2::operations() const {
    static const Operations table = level_operations().with(operations_of({
        {"Chest_View", op(&MainScript_Castle_V2::Chest_View)},
        {"Chest_Check", op(&MainScript_Castle_V2::Chest_Check)},
        {"Pickup_Main_Gem", op(&MainScript_Castle_V2::Pickup_Main_Gem)},
        {"Pause_Window_Call_", op(&MainScript_Castle_V2::Pause_Window_Call_)},
        {"Play_Window_Call_", op(&MainScript_Castle_V2::Play_Window_Call_)},
        {"Apply_ALL_Counts", op(&MainScript_Castle_V2::Apply_ALL_Counts)},
        {"Clear_ALL_Counts", op(&MainScript_Castle_V2::Clear_ALL_Counts)},
    }));
    return table;
}

}  // namespace ge
