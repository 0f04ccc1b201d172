// The house level's tables: pickups, placements, close-ups, inspections from the bar, the
// locks and their codes, sound handlers and the finish.

#include "levels/house/inventory_list.h"

#include <algorithm>
#include <cctype>

#include "levels/house/hints.h"
#include "levels/house/lines.h"
#include "levels/house/names.h"

namespace ge {

namespace {

// Follows the item's name in used_item_tap, or stands alone when the item has no name.
constexpr const char* kUsedItemLine = "Drag it onto what it is used on.";
constexpr const char* kCloseFirstLine = "Close this view first, then drop it there.";
constexpr const char* kNoPairLine = "These two don't go together.";

}  // namespace

// The order of the assignments matters. The drop rows are copied into rules.drops, so their
// conditions, areas and failure flags have to be final by then, and the loop over checks adds to
// rules.handlers and rules.close_ups, so both must already be filled. Many hooks hold this or the
// address of a field, so the level must stay where it was constructed.
inventory_List::inventory_List() {
    rules.static_view_prefix = "Photo_Frame_View_S";
    // The loop in operations() counts its Used_Item_Tap_S handlers up to 8 with a number of its
    // own, so a change in the number of slots touches both places.
    rules.static_view_slots = 8;
    rules.view_only = {"blade_icon"};  // the blade is looked at, never dragged
    rules.look_after_close_line = "Close this view to look at it closely.";
    // Both arguments are slot numbers from 1; bar_refusal subtracts 1 to index the slot array.
    rules.bar_refusal_line = [this](int dragged, int onto) { return bar_refusal(dragged, onto); };
    rules.pickup_sound_before_fadeout = true;
    rules.instructions = "Instruction_Panel";
    rules.bar_before_finish_check = false;
    rules.refill_on_gap_every_frame = true;  // the pickups' taps only list the icon
    rules.on_drag = [this](int) {
        apply(drag_sound);
        return false;
    };
    // Held in a member because name_rows has to wire the name inside it and the on_drag hook runs
    // it long after the constructor has returned. jar_sound, soap_large, photo_frame_first_look
    // and startup are members wired the same way.
    drag_sound = {Play("Drag_Sound")};
    // A line said shows a speech bubble where an item's picture goes.
    rules.message_icon = [this] {
        // An Intract_Item without an image component is left as it is. White shows the bubble in
        // its own colours, whatever tint the image had before.
        if (UiImage* image = Intract_Item->get<UiImage>()) {
            image->sprite = Speech_Icon->sprite;
            image->color = Color::white();
        }
    };
    jar_sound = {Play("Jadi_Move_Sound")};

    // Fields not set here keep the defaults of PickupRow, so these items post a notice and count
    // towards no stack. The rows that pass false for panel are the six items taken out of the box,
    // the safe and the drawers; the four picked up in the room pass true.
    auto item = [](const char* handler, const char* room_object, const char* icon,
                   const char* message, const char* sound, bool panel, Steps before = {}) {
        return PickupRow{.handler = handler,
                         .room_object = room_object,
                         .icon = icon,
                         .message = message,
                         .before = std::move(before),
                         .sound = sound,
                         .show_panel = panel};
    };
    // The steps before the notice also tidy the room: a container that has been emptied gets its
    // button locked and the picture of its content hidden. The tablet's row sets Tablet_Viewed
    // itself, so the bee drawer's clue counts from the pickup on, without the tablet's close-up
    // having been opened.
    rules.pickups = {
        item("Coin_Picked_Up", "Coin_Obj", "Coin", "Coin Picked Up", "Coin_Pickup_Sound", true),
        item("Paper_Picked_Up", "Paper_Obj", "paper_Clue_Icon", "Paper Picked Up", "Paper_Sound",
             true),
        item("Hammar_Picked_Up", "Hammar_Obj", "hammer_Icon", "Hammar Picked Up", "Pickup_Sound",
             true),
        item("Knife_Picked_Up", "Knife_Obj", "knife", "Knife Picked Up", "Pickup_Sound", true,
             {Animate("Jadi", "Jadi_Anim_Back_Clip"), Lock("Jadi_Obj")}),
        item("Photo_Frame_Picked_Up", "Photo_Frame_Obj", "Photo_Frame_Icn", "Photo Frame Picked Up",
             "Pickup_Sound", false, {Lock("Wood_Box_Obj"), Hide("Wood_Box_Room_Frame")}),
        item("Sack_Picked_up", "Sack_Obj", "Sack_Icon", "Sack Picked Up", "Sack_Pick_Up_Sound",
             false,
             {Set(Remove_Photo_Frame_Bool), Lock("Large_Safe_Button"),
              Hide("Large_Safe_Room_Sack")}),
        item("Tablet_Picked_Up", "Tablet_Obj", "Tablet_Icon", "Tablet Picked Up", "Pickup_Sound",
             false, {Set(Tablet_Viewed), Lock("Drawer_1_Button"), Hide("Drawer_1_Room_Item")}),
        item("Lever_Picked_Up", "Lever_Obj", "Lever_Icon", "Lever Picked Up", "Pickup_Sound", false,
             {Lock("Drawer_3_Button"), Hide("Drawer_3_Room_Item")}),
        item("Soap_Picked_Up", "Soap_Obj", "Soap_Icn", "Soap Picked Up", "Pickup_Sound", false,
             {Lock("Drawer_2_Button"), Hide("Drawer_2_Room_Item")}),
        item("Blade_Picked_Up", "Blade_Obj", "Blade_Icon", "Blade Picked Up", "Pickup_Sound", false,
             {Lock("Drawer_4_Button"), Hide("Drawer_4_Room_Item")}),
    };

    // The rows do not ask whether their placeholder is shown; their conditions gate them. A
    // drop that fails prints nothing and glides home.
    auto active = [](const Field<Animator>& animator) {
        // The lambda refers to the field and reads the animator through it only when a drop is
        // tested, because nothing is wired yet while the constructor runs. The field passed in
        // must therefore be a member, not a temporary.
        return
            [&animator] { return animator->enabled && animator->object().active_in_hierarchy(); };
    };
    auto place = [](const char* icon, const char* placeholder, Steps steps, const char* success,
                    const char* removes) {
        // icon and removes name different things: the first is the sprite shown in the slot, such
        // as hammer_icon, and the second the scene image taken out of the slot list, such as
        // hammer_Icon. The radius stays at its default of 100 unless a row changes it below.
        return PlacementRow{.icon = icon,
                            .placeholder = placeholder,
                            .steps = std::move(steps),
                            .success = success,
                            .removes = removes,
                            .placeholder_must_be_shown = false};
    };
    // The sound's component is removed after 2.0 and the frame appears after 2.4, through the
    // Photo_Frame handler listed further down. That name has to stay the same in both places.
    PlacementRow hammer = place(
        "hammer_icon", "ph_1",
        {Animate("Wooden_Box_Anim_Controler", "Wooden_Box_Animation"), Play("nail_pull_sound"),
         Run([this] { engine().remove_later(*nail_pull_sound, 2.0); }), Later("Photo_Frame", 2.4)},
        "Hammar_placed", "hammer_Icon");
    hammer.when = active(Wooden_Box_Anim_Controler);
    PlacementRow coin = place("coin_icon", "ph_2",
                              {Play("Unscrew_Sound"), Show("Photo_Frame_Anim_Controler"),
                               Animate("Photo_Frame_Anim_Controler", "Photo_Frame_Anim"),
                               Set(Photo_Frame_Viewed), Set(Photo_Clue_Reveal)},
                              "coin_placed", "Coin");
    // Wider than the default of 100, so the coin may be let go a little further from the screw.
    coin.radius = 120;
    coin.when = active(Photo_Frame_Anim_Controler);
    PlacementRow sack = place(
        "sack_icon", "ph_3",
        {Show("Sack_On_Machine"), Run([this] {
             // The reading has to match the dials of Drawer_1_Puzzle_Check, which spell 3247
             // separately. A machine without a caption is skipped.
             if (TextLabel* weight = caption(*Weight_Machine)) weight->text = "3247";
         }),
         Set(Weight_Clue_Viewed), Play("Sack_Pick_Up_Sound"), Show("Weight_Machine_Room_Sack")},
        "Sack_Placed", "Sack_Icon");
    // Set by the steps of the Weight_Machine_View close-up, so this row cannot succeed before that
    // view has been opened. Lever_Clue_Active does the same for the lever through
    // Lever_View_Button.
    sack.needs = {&Weight_Clue_Active};
    // Both flags are set at the drop, while the cut is still playing; Soap_Large follows 1.3
    // later. Knife_Sliced also ends the hints for the jar and for the soap.
    PlacementRow knife =
        place("knife_icon", "ph_4",
              {Animate("Soap_Anim_Controler", "Soap_Anim_New"), Later("Soap_Large", 1.3),
               Set(Knife_Sliced), Play("Knife_Slice_Sound"), Set(Soap_Clue_Viewed)},
              "Knife_Placed", "knife");
    knife.needs = {&Soap_Clue_Active};
    // Lever_B2 is the second of the five levers that Lever_Puzzle_Check reads, and it is shown
    // here as its cover goes.
    PlacementRow lever = place("Lever__Icon", "ph_5",
                               {Hide("Lever_Panel"), Show("Lever_B2"), Play("Lever_Placed_Sound")},
                               "Lever_Placed", "Lever_Icon");
    lever.needs = {&Lever_Clue_Active};
    // What a player aims at besides the placeholder: the lid, the machine, the soap, the cover.
    hammer.areas = {"Wood_Over"};
    sack.areas = {"Weight_Machine"};
    knife.areas = {"Soap_Half_Left", "Soap_Half_Right"};
    lever.areas = {"Lever_Panel"};
    // The same use dropped on the thing in the room, with no window open: its close-up opens
    // and the item is used there. The close-up row leaves a miss where it was let go for it.
    auto from_room = [](PlacementRow& row, const char* room_object, const char* view) {
        // The row comes in by reference because this flag must change on the close-up row itself.
        // The copy made next gets the flag back as true, since it is the last to try the item and
        // has to send a miss home.
        row.home_on_failure = false;
        PlacementRow room = row;
        room.placeholder = room_object;
        // With no radius left, what counts is the drawn area of the room object.
        room.radius = 0;
        room.areas = {room_object};
        // The flags asked for here are set by opening the close-up, which has not happened yet
        // when the item is dropped in the room. Kept, they would refuse a first drop of the sack
        // or the lever.
        room.needs = {};
        room.when = {};  // the room takes no drop while a window covers it
        // Placed in front, so the close-up is open before the steps of the use animate or show
        // anything in it.
        room.steps.insert(room.steps.begin(), Call(view));
        room.home_on_failure = true;
        return room;
    };
    // An item dropped on the one in the bar it is used on, with no window open: that one opens
    // as when it is tapped, and the item is used there. With that one's own close-up open it is
    // used at once; another window open takes no such drop.
    auto on_bar_item = [this](PlacementRow& row, const char* used_on) {
        row.home_on_failure = false;
        PlacementRow bar = row;
        bar.placeholder = {};
        // Every slot of the bar is a target, from slot_1_parent up to the number in rules.slots;
        // which item lies in the slot is decided by the condition below.
        bar.areas = numbered<SceneObject>("slot_", rules.slots, "_parent");
        bar.needs = {};
        // The row's own flags and condition move in here, because they hold only with its close-up
        // open and must not be asked when no window is. They are copied at this point, so the row
        // needs its final needs and when before on_bar_item is called.
        bar.when = [this, icon = row.icon, used_on = std::string(used_on), needs = row.needs,
                    view_open = row.when] {
            // The condition also stores the slot it found, and the first step reads it back, so
            // the test has to run before the steps of the same drop. 0 means that no slot under
            // the item holds the wanted one.
            bar_target_ = slot_under(icon, used_on);
            // With the soap in slot 3 and no window open this returns true at once; with slot 0 it
            // returns false, window or not. Only a found slot under an open window goes on to the
            // test of the item's own view.
            if (bar_target_ == 0 || !Zoom_Window_Call) return bar_target_ != 0;
            // For the coin the list of flags is empty, which counts as met, so its animator
            // condition decides. For the knife there is no such condition, and Soap_Clue_Active
            // decides.
            return std::all_of(needs.begin(), needs.end(), [](const bool* f) { return *f; }) &&
                   (!view_open || view_open());
        };
        bar.steps.insert(bar.steps.begin(), Run([this] {
                             // Skipped when a window is open, since the condition has already
                             // established that it is the right one.
                             if (!Zoom_Window_Call) static_view(bar_target_);
                         }));
        bar.home_on_failure = true;
        // bar_refusal looks pairs up here, to tell a real use that came at the wrong moment from
        // two items that have nothing to do with each other.
        bar_uses_.push_back({row.icon, used_on});
        return bar;
    };
    // These five calls also change the rows passed to them, so they have to come before the rows
    // are copied into rules.drops.
    const PlacementRow coin_on_frame = on_bar_item(coin, "Photo_Frame_Icon");
    const PlacementRow knife_on_soap = on_bar_item(knife, "Soap_Icon");
    const PlacementRow hammer_on_box = from_room(hammer, "Wood_Box_Obj", "Wodden_Box_Button");
    const PlacementRow sack_on_scale =
        from_room(sack, "Weight_Machine_Button", "Weight_Machine_View");
    const PlacementRow lever_on_box = from_room(lever, "Lever_Button", "Lever_View_Button");
    // Clue items are only looked at: wherever they are let go, they go back to their slot.
    auto clue = [](const char* icon) { return PlacementRow{.icon = icon}; };
    // The blade never leaves the bar; a try at dragging it is told what it is for.
    const ActionRow blade = {.icon = "blade_icon", .steps = {Say("Tap it to look at it closely.")}};
    // A clue let go on the lock it opens is told how that lock opens; then it goes home.
    auto on_its_lock = [](const DropLine& said) {
        // The condition never holds, so the row cannot succeed: a clue that lands on the lock only
        // gets the not_yet line. The item is left where it is for the clue row added after it.
        return PlacementRow{.icon = said.icon,
                            .areas = {said.target},
                            .when = [] { return false; },
                            .not_yet = said.line,
                            .home_on_failure = false};
    };
    // In each pair the close-up row stands before its room or bar row. Its miss leaves the item in
    // place for the second; the other way round, the second row's refusal would send the item home
    // first.
    rules.drops = {
        hammer,        hammer_on_box, coin,          coin_on_frame, sack,
        sack_on_scale, knife,         knife_on_soap, lever,         lever_on_box,
    };
    // Before the clue rows, whose refusal sends the item home.
    for (const DropLine& said : house_drop_lines()) rules.drops.push_back(on_its_lock(said));
    for (const char* icon : {"paper_Clue_Icon", "Photo_Frame_Icon", "Tablet_icon", "Soap_Icon"})
        rules.drops.push_back(clue(icon));
    rules.drops.push_back(blade);

    // The handler names are matched with the view of each check below, and a solved lock gets a
    // further step appended. It runs after these, so the closed look is put up first and then
    // replaced by the open one.
    rules.close_ups = {
        {.handler = "Wodden_Box_Button", .steps = {Show("Wooden_Box_Animation"), Show("ph_1")}},
        {.handler = "Large_Safe", .steps = {Show("Large_Safe_Close")}},
        {.handler = "Weight_Machine_View",
         .steps = {Show("Weight_Machine"), Show("ph_3"), Set(Weight_Clue_Active)}},
        {.handler = "Drawer_1_View", .steps = {Show("Drawer_1_Close")}},
        {.handler = "Drawer_2_View",
         .steps = {Show("Drawer_2_Close"), Run([this] { preset_drawer_2_letters(); })}},
        {.handler = "Drawer_3_View", .steps = {Show("Drawer_3_Close")}},
        {.handler = "Drawer_4_View", .steps = {Show("Drawer_4_Close")}},
        {.handler = "Lever_View_Button", .steps = {Show("Lever_Set"), Set(Lever_Clue_Active)}},
        {.handler = "Honey_Bee_Clue_View",
         .steps = {Show("Honey_Bee_Clue"), Set(Honey_Bee_Clue_Viewed)}},
    };

    soap_large = {Hide("Soap_Anim_Controler"), Show("Soap_Large_Clue")};
    photo_frame_first_look = {Show("Photo_Frame_Static"), Show("Photo_Frame_Anim_Controler")};
    // Icons are compared exactly with the sprite name, letter case included: the tablet is
    // Tablet_icon here, while its scene image is Tablet_Icon.
    rules.static_views = {
        {.icon = "Photo_Frame_Icon",
         .steps = {Show("ph_2"), Run([this] { inspect_photo_frame(); })}},
        {.icon = "Tablet_icon", .steps = {Show("Tablet_Clue_View")}},
        {.icon = "paper_Clue_Icon", .steps = {Show("Paper_Clue_Obj"), Set(Paper_Clue_Viewed)}},
        {.icon = "Soap_Icon", .steps = {Run([this] { inspect_soap(); })}},
        {.icon = "blade_icon", .steps = {Show("Blade_Large"), Set(Blade_Clue_Viewed)}},
    };

    // Closing the window hides every close-up, the loose items in opened drawers with them, and
    // forgets which view was open.
    rules.on_zoom_close = {
        Hide("Wooden_Box_Animation"),
        Hide("Photo_Frame_Static"),
        Hide("Photo_Frame_Anim_Controler"),
        Hide("Photo_Frame_Clue"),
        Hide("ph_1"),
        Hide("ph_2"),
        Hide("ph_3"),
        Hide("Large_Safe_Open"),
        Hide("Large_Safe_Close"),
        Hide("Weight_Machine"),
        Hide("Drawer_1_Open"),
        Hide("Drawer_1_Close"),
        Hide("Drawer_2_Close"),
        Hide("Drawer_2_Open"),
        Hide("Soap_Obj"),
        Hide("Honey_Bee_Clue"),
        Hide("Tablet_Clue_View"),
        Hide("Drawer_3_Close"),
        Hide("Drawer_3_Open"),
        Hide("Lever_Obj"),
        Hide("Paper_Clue_Obj"),
        Hide("Soap_Anim_Controler"),
        Hide("Drawer_4_Close"),
        Hide("Drawer_4_Open"),
        Hide("Blade_Obj"),
        Hide("Blade_Large"),
        Hide("Lever_Set"),
        Run([this] { clear_clue_flags(); }),
        Run([this] { mirror_lever_box(); }),
        Hide("Soap_Large_Clue"),
    };

    // Besides what the scene binds, this list serves the level's own steps: Photo_Frame is called
    // by the hammer's Later. The handlers of the checks are added afterwards, so this assignment
    // must stay ahead of that loop.
    rules.handlers = {
        {.handler = "Button_Click_1", .steps = {Play("Click_1")}},
        {.handler = "Button_Click_2", .steps = {Play("Click_2")}},
        {.handler = "Lever__Sound", .steps = {Play("Lever_Sound")}},
        {.handler = "Door__Open_Sound", .steps = {Play("Door_Open_Sound")}},
        {.handler = "Knife__Slice__Sound", .steps = {Play("Knife_Slice_Sound")}},
        {.handler = "Sack_Sound", .steps = {Play("Sack_Pick_Up_Sound")}},
        {.handler = "Coin__Pickup_Sound", .steps = {Play("Coin_Pickup_Sound")}},
        {.handler = "Pick__up__Sound", .steps = {Play("Pickup_Sound")}},
        {.handler = "Jadi__Move_Sound", .steps = {Play("Jadi_Move_Sound")}},
        {.handler = "Paper__Sound", .steps = {Play("Paper_Sound")}},
        {.handler = "Unscrew__Sound", .steps = {Play("Unscrew_Sound")}},
        {.handler = "Nail_Pull_Sound", .steps = {Play("nail_pull_sound")}},
        {.handler = "Lever__Placed__Sound", .steps = {Play("Lever_Placed_Sound")}},
        {.handler = "Drag__Sound", .steps = {Play("Drag_Sound")}},
        {.handler = "Wrong__Sound", .steps = {Play("Wrong_Sound")}},
        {.handler = "Instruction_Close", .steps = {Hide("Instruction_Panel")}},
        // The box in the room shows open, with the frame in it, when the frame appears.
        {.handler = "Photo_Frame", .steps = {Show("Photo_Frame_Obj"), Show("Wood_Box_Room_Open")}},
        {.handler = "Locked_Door", .steps = {Say("The door is locked.")}},
    };

    // The codes, dial by dial in the order each check reads them.
    auto digits = [](const char* prefix, const char* code, const char* suffix = "") {
        std::vector<Dial> dials;
        // Digits are numbered from 1: the prefix March_B with the code 31 gives March_B1 reading 3
        // and March_B2 reading 1.
        for (int i = 0; code[i]; ++i)
            dials.push_back({.button = std::string(prefix) + std::to_string(i + 1) + suffix,
                             .caption = std::string(1, code[i])});
        return dials;
    };
    // The first list is a copy and can be extended freely. The paper drawer joins three lists of
    // four into twelve dials: the C row, then N, then L.
    auto join = [](std::vector<Dial> a, const std::vector<Dial>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Step unlocks = Play("Door_Open_Sound");
    // Captions are compared as text, so letters and digits work alike, while the lever dials name
    // a sprite instead. Drawers 2 to 4 show their loose item in open_look, because closing the
    // window hides it and each later opening has to bring it back.
    checks = {
        {.handler = "Large_Safe_Puzzle_Check",
         .view = "Large_Safe",
         .dials = digits("Number_Safe_B", "6294"),
         .clues = {&Photo_Frame_Viewed},
         .lock = "Large_Safe_Close",
         .open_look = {Show("Large_Safe_Open"), Hide("Large_Safe_Check"),
                       Show("Large_Safe_Room_Open")},
         .opens = {unlocks},
         .item = {"Photo_Frame_Icon", "Photo_Frame_Icn", "1_Photo_Frame_ICN"}},
        {.handler = "Drawer_1_Puzzle_Check",
         .view = "Drawer_1_View",
         .dials = digits("Yellow_Button", "3247"),
         .clues = {&Weight_Clue_Viewed},
         .lock = "Drawer_1_Close",
         .open_look = {Show("Drawer_1_Open"), Hide("Drawer_1_Check"), Show("Drawer_1_Room_Open")},
         .opens = {Lock("Weight_Machine_Button"), unlocks}},
        {.handler = "Drawer_2_Puzzle_Check",
         .view = "Drawer_2_View",
         .dials = join(join(digits("C_B", "FGQJ"), digits("N_B", "QGJF")), digits("L_B", "GFQJ")),
         .clues = {&Paper_Clue_Viewed},
         .lock = "Drawer_2_Close",
         .open_look = {Show("Drawer_2_Open"), Show("Soap_Obj"), Hide("Drawer_2_Check"),
                       Show("Drawer_2_Room_Open")},
         .opens = {unlocks},
         .keeps = {"Soap_Obj", "Drawer_2_Button"},
         .item = {"paper_Clue_Icon", "paper_Clue_Icon", "paper_Clue_DRAWER"}},
        {.handler = "Drawer_3_Puzzle_Check",
         .view = "Drawer_3_View",
         .dials = digits("Drawer_3_B", "21"),
         .clues = {&Tablet_Viewed, &Honey_Bee_Clue_Viewed},
         .lock = "Drawer_3_Close",
         .open_look = {Show("Drawer_3_Open"), Show("Lever_Obj"), Hide("Drawer_3_Check"),
                       Show("Drawer_3_Room_Open")},
         .opens = {Set(Remove_Tablet_Bool), Lock("Honey_Bee_Button"), unlocks},
         .keeps = {"Lever_Obj", "Drawer_3_Button"},
         .item = {"Tablet_icon", "Tablet_Icon", "2_tABLET_iCN"}},
        {.handler = "Drawer_4_Puzzle_Check",
         .view = "Drawer_4_View",
         .dials = join(digits("March_B", "31"), digits("June_B", "30")),
         .clues = {&Soap_Clue_Viewed},
         .lock = "Drawer_4_Close",
         .open_look = {Show("Drawer_4_Open"), Show("Blade_Obj"), Hide("Drawer_4_Check"),
                       Show("Drawer_4_Room_Open")},
         .opens = {unlocks},
         .keeps = {"Blade_Obj", "Drawer_4_Button"},
         .item = {"Soap_Icon", "Soap_Icn", "3_Soap_icn"}},
        {.handler = "Lever_Puzzle_Check",
         .dials = {{.button = "Lever_B1", .lever = &Lever_Down},
                   {.button = "Lever_B2", .lever = &Lever_Down},
                   {.button = "Lever_B3", .lever = &Lever_Up},
                   {.button = "Lever_B4", .lever = &Lever_Up},
                   {.button = "Lever_B5", .lever = &Lever_Up}},
         .clues = {&Blade_Clue_Viewed},
         .lock = "Lever_Set",
         .wrong = "The door stays locked.",
         .opens = {Log("Door_Unlocked"), Call("Zoom_Window_Exit"), Later("Great_Escape_", 0.2),
                   Set(Remove_Blade_Bool), unlocks, Show("Next_Room_Button")},
         .item = {"blade_icon", "Blade_Icon", "4_Blade_icn"}},
    };
    for (CodeCheck& code : checks) {
        // The hooks refer to the element inside checks, so nothing may be added to or removed from
        // that vector after this loop.
        rules.handlers.push_back({code.handler, {Run([this, &code] { check(code); })}});
        // A solved lock whose close-up opens again shows itself open.
        for (CloseUpRow& row : rules.close_ups)
            if (row.handler == code.view)
                row.steps.push_back(Run([this, &code] {
                    // The flag is read at each opening, so a lock that is solved later needs no
                    // change to its row.
                    if (code.solved) show_open(code);
                }));
    }

    // Each pair gives the picture in the room first and its close-up counterpart second.
    // mirror_lever_box runs among the steps that close the window.
    lever_box_mirror = {{"Lever_Box_Lever_1", "Lever_B1"}, {"Lever_Box_Lever_2", "Lever_B2"},
                        {"Lever_Box_Lever_3", "Lever_B3"}, {"Lever_Box_Lever_4", "Lever_B4"},
                        {"Lever_Box_Lever_5", "Lever_B5"}, {"Lever_Box_Cover", "Lever_Panel"}};

    // Every opening starts each letter one step before the paper's (G H Q J B F): the lock
    // never comes set, and the paper's letters are one tap each.
    drawer_2_letters = {{"C_B1", "B"}, {"C_B2", "F"}, {"C_B3", "H"}, {"C_B4", "Q"},
                        {"N_B1", "H"}, {"N_B2", "F"}, {"N_B3", "Q"}, {"N_B4", "B"},
                        {"L_B1", "F"}, {"L_B2", "B"}, {"L_B3", "H"}, {"L_B4", "Q"}};

    startup = {Hide("Zoom_Window_Image"),
               Hide("Photo_Frame_Clue"),
               Hide("Large_Safe_Open"),
               Hide("Large_Safe_Close"),
               Hide("ph_1"),
               Hide("ph_2")};

    // The lever check reaches this handler by name, 0.2 after it is solved. The music's component
    // is removed before the victory sound starts, so the two do not play over each other.
    rules.finish = {
        .handler = "Great_Escape_",
        .first = {Log("Mmm_Print_Aahuthuuuu"), Show("Door_Open_Img"), Hide("Lever_Button"),
                  Call("Zoom_Window_Exit"), Hide("Front_Door")},
        .then = {Show("Great_Escape"), Animate("Great_Escape_Anim", "Great_Escape_Anim"),
                 Run([this] { Bgm->object().remove(*Bgm); }), Play("Victory_Sound"),
                 Lock("Lever_Button")},
    };
    rules.hints = house_hints(*this);
    rules.names = house_names();
    rules.tap_lines = house_tap_lines();
}

// A Named starts with a null pointer, and apply uses the pointer without testing it. Any new
// member that holds names or steps therefore has to be added here, or its first use would go
// through null.
void inventory_List::name_rows() {
    LevelController::name_rows();
    for (CodeCheck& code : checks) {
        for (Dial& dial : code.dials) need(dial.button);
        need(code.lock);
        need(code.open_look);
        // Wiring a step list also records the operations it calls, so Zoom_Window_Exit and
        // Great_Escape_ from the lever check are among the names unknown_operations() looks up.
        need(code.opens);
        need(code.item.icon);
        need(code.keeps.item);
        need(code.keeps.taken_when_off);
    }
    // By reference, so that the pointer is stored in the pair itself and not in a copy.
    for (auto& [button, letter] : drawer_2_letters) need(button);
    for (auto& [room, close_up] : lever_box_mirror) {
        need(room);
        need(close_up);
    }
    need(startup);
    need(photo_frame_first_look);
    need(drag_sound);
    need(jar_sound);
    need(soap_large);
}

const Operations& inventory_List::operations() const {
    // Built once, on the first call, and shared by every level of this class. The lambda uses this
    // only while building; the entries get their component as an argument and keep no pointer to
    // the first level.
    static const Operations table = [this] {
        Operations t = level_operations().with(operations_of({
            {"Jadi_Anim_Reveal", op(&inventory_List::Jadi_Anim_Reveal)},
            {"Soap_Large", op(&inventory_List::Soap_Large)},
            {"Jadi_Anim_Back", op(&inventory_List::Jadi_Anim_Back)},
        }));
        for (int n = 1; n <= 8; ++n)
            t.add("Used_Item_Tap_S" + std::to_string(n),
                  {[n](Component& c, const Argument&) {
                       // The number is captured by value, so each handler keeps its own slot. The
                       // cast relies on the table being reached only through this class, which
                       // makes the component an inventory_List.
                       static_cast<inventory_List&>(c).used_item_tap(n);
                   },
                   {}});
        return t;
    }();
    return table;
}

// An item refused on another in the bar: a use of the bar with another window open is told to
// close it; any other pair is told it does not go together.
std::string inventory_List::bar_refusal(int dragged, int onto) const {
    const std::string_view a = sprite_name(slot[dragged - 1]->sprite);
    const std::string_view b = sprite_name(slot[onto - 1]->sprite);
    // The direction counts: the knife dropped on the soap is a use, the soap dropped on the knife
    // is not.
    const bool a_use = std::any_of(bar_uses_.begin(), bar_uses_.end(), [&](const auto& use) {
        return use.first == a && use.second == b;
    });
    if (a_use && Zoom_Window_Call) return kCloseFirstLine;
    std::string first = item_name(dragged), second = item_name(onto);
    // Both names are needed for the sentence, and the line after this one writes to the first
    // letter of the second name, which an empty string does not have.
    if (first.empty() || second.empty()) return kNoPairLine;
    // The second name stands inside the sentence, so names Coin and Knife would give "Coin and
    // knife don't go together." The cast to unsigned char is there because tolower is undefined
    // for negative values.
    second[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(second[0])));
    return first + " and " + second + " don't go together.";
}

// A tap on an item that is used, not looked at, says what it is and what to do with it.
void inventory_List::used_item_tap(int n) {
    const std::string_view name = sprite_name(slot[n - 1]->sprite);
    // An empty name gets no line at all.
    if (name.empty()) return;
    const bool looked_at = std::any_of(rules.static_views.begin(), rules.static_views.end(),
                                       [&](const StaticViewRow& row) { return row.icon == name; });
    // Items with a close-up are left to static_view, which opens it.
    if (looked_at) return;
    const std::string item = item_name(n);
    say(item.empty() ? std::string(kUsedItemLine) : item + ". " + kUsedItemLine);
}

}  // namespace ge
