// The park level's tables: pickups, characters, repairs, dollars, rooms, close-ups, placements,
// the drive-away and the finish.

#include "levels/park/park_main_script.h"

#include "levels/park/hints.h"
#include "levels/park/lines.h"
#include "levels/park/names.h"

namespace ge {

namespace {
// The seven places, in the order of the signposts, with the placeholder each shows and where
// the running fountain draws there (none: it stays where it is).
struct Place {
    const char* handler;
    const char* background;
    // Must be spelt as in the drop rows: each of the six placeholders named in this table belongs
    // to one placement. Null means that nothing can be placed there.
    const char* placeholder;
    const char* marker;  // the signpost's "you are here" mark
    // Null adds no layer step to the room's row, so the fountain keeps the layer and order it had
    // in the place before.
    const char* fountain_layer;
    // Read only when fountain_layer is set; the 0 beside a null layer has no effect.
    int fountain_order;
};
// Only the fountain's own place draws the water on "MG" with order 1. Four others put it back to
// "Default" with order 0, and the book stall and the car leave it alone.
constexpr Place kPlaces[] = {
    {"Goto_Entrance_BG", "Entrance_Bg", "Laddar_PH", "Nav_Here_Entrance", "Default", 0},
    {"Goto_Book_Stall_BG", "Book_Stall_Bg", nullptr, "Nav_Here_Book_Stall", nullptr, 0},
    {"Goto_Car_BG", "Car_Bg", "Driver_PH", "Nav_Here_Car", nullptr, 0},
    {"Goto_Fountain_BG", "Fountain_Bg", "Tap_Valve_PH", "Nav_Here_Fountain", "MG", 1},
    {"Goto_Anil_BG", "Anil_Bg", "Anil_PH", "Nav_Here_Anil", "Default", 0},
    {"Goto_Electritian_BG", "Electritian_Bg", "Key_PH", "Nav_Here_Electrician", "Default", 0},
    {"Goto_Giant_Wheel_BG", "Giant_Wheel_Bg", "Giant_PH", "Nav_Here_Giant_Wheel", "Default", 0},
};
}  // namespace

// Fills the rule tables and the step lists that the level's own operations use. Scene objects are
// touched only inside Run steps and callbacks, which read the fields when they run and not while
// the tables are built. Those callbacks hold `this`, so a copied or moved level would still act on
// the first object.
Park_Main_Script::Park_Main_Script() {
    rules.view_only = {"telescope_Icon", "Star_Bg_Icon"};
    rules.static_view_slots = 8;  // a tap on an item in the bar says its name
    rules.pickup_sound = "Pickup_Audio";
    rules.zoom_sound = "Click_1";
    rules.refusal_sound = "Wrong__Audio";  // one wrong sound for the whole park
    // The same panel that Close_Instruction_Panel hides and that the first hint waits on.
    rules.instructions = "Instruction";
    // Gives the message's icon the empty picture in full white, whatever picture and tint it had
    // before. Without an image on the object it does nothing.
    rules.message_icon = [this] {
        if (UiImage* image = Intract_Item->get<UiImage>()) {
            image->sprite = Empty_Icon->sprite;
            image->color = Color::white();
        }
    };

    // Taking an item leaves its place empty: the open box in the room, the bin.
    const Steps box_done = {Lock("Button_1"), Lock("Button_2"), Lock("Button_3"),
                            Lock("Button_4"), Lock("Button_5"), Hide("Wooden_Box_Grease_Look")};
    // Resets the flower count, redraws the pressed flowers and locks both flower buttons, so the
    // emptied mailbox takes no more presses. Tap_Wheel_Picked then rules out both mailbox hints,
    // which list it under `unless`.
    const Steps mail_done = {Run([this] {
                                 Flower_Order = 0;
                                 show_flowers_pressed();
                             }),
                             Lock("Mail_Button_1"), Lock("Mail_Button_2"), Set(Tap_Wheel_Picked)};
    // The order matters: the backdrop and the blast are hidden first, and dollar_taken() then
    // brings them back if another note is still on offer. The other way round, a waiting note
    // would lose both.
    const Steps dollar_gone = {Hide("Transparency_Bg"), Hide("PaperBlast_Anim"), dollar_taken()};
    // Items that need only the common pickup are listed here. The ladder has its own operation,
    // Laddar_Pick_Up, and the second and third dollars go through `trade` below, because each
    // replaces an item already held.
    rules.pickups = {
        {.handler = "Grease_Pick_Up",
         .room_object = "Grease_OBJ",
         .icon = "Grease_Icon",
         .message = "Grease Picked Up",
         .before = box_done},
        {.handler = "Waste_Paper_Pick_Up",
         .room_object = "Waste_Paper_Obj",
         .icon = "Waste_Paper_Icon",
         .message = "Paper Picked Up",
         .before = {Hide("Dustbin_Paper_Look")}},
        {.handler = "Tap_Wheel_Pick_Up",
         .room_object = "Tap_Wheel_Obj",
         .icon = "Tap_Wheel_Icon",
         .message = "Pipe Valve Picked Up",
         .before = mail_done},
        {.handler = "Key_Pick_Up",
         .room_object = "Key_Obj",
         .icon = "Key_Icon",
         .message = "Key Picked Up"},
        // The scene's tap lists the first dollar; the later ones list themselves.
        {.handler = "Dollar_1_Pickup",
         .room_object = "Dollar_1",
         .before = dollar_gone,
         .notice = false},
    };

    // Each later dollar takes the place of the one before. The sound comes after the refill,
    // which ends the handler while the bar is not full: it plays only with the bar full.
    auto trade = [this, dollar_gone](const char* offered, const char* given_back,
                                     Field<UiImage>& taken) {
        // The taken note must be hidden before the dollar_gone steps, or dollar_taken() would find
        // it still active and bring the backdrop back for it.
        Steps steps = {Hide(offered)};
        steps.insert(steps.end(), dollar_gone.begin(), dollar_gone.end());
        // The smaller sum leaves the list before the larger one is picked up, so the dollars
        // remain one item: taking Dollar_3 unlists Two_Dollar_Icon and picks up Three_Dollar_Icon.
        // The inner step refers to the member field passed in, which lives as long as the level,
        // so it stays valid after `trade` has returned.
        steps.insert(steps.end(), {Unlist(given_back), Run([this, &taken] { pickup(taken.get()); }),
                                   Call("add_Sprite"), Play("Pickup_Audio")});
        return steps;
    };

    // Steps reach these rows by name, as Later does, so a renamed handler must be renamed wherever
    // it is called. The drive-away is such a chain: paying the driver starts Car_Healing after one
    // second, then Man_goto_Car, car_Anim and Great_Escape_Function follow at one second each,
    // four seconds in all, which is the wait in the "Ride out" hint. The board and the tap lock
    // their own button when used, so one repair cannot count two dollars, and both call
    // Dollar_Management two seconds later.
    rules.handlers = {
        {"Dollar_2_Pickup", trade("Dollar_2", "One_Dollae_Icon", Two_Dollar_Icon)},
        {"Dollar_3_Pickup", trade("Dollar_3", "Two_Dollar_Icon", Three_Dollar_Icon)},
        {.handler = "Dollar_Collect_FX",
         .steps = {Show("Transparency_Bg"), Animate("PaperBlast_Anim", "Conflict")}},
        {.handler = "Anil_Distrub", .steps = {Say("Don't distrub me")}},
        {.handler = "Electrician_Line", .steps = {Run([this] { say(electrician_line()); })}},
        {.handler = "Bookseller_Line", .steps = {Say("Match my books to Anil's box.")}},
        // Locked and out of reach: refused with the wrong sound; the rest only tell.
        {.handler = "Park_Board_Reach_Line",
         .steps = {Refuse("Park_Button", "It hangs too high to reach.")}},
        {.handler = "Park_Gate_Line", .steps = {Refuse({}, "Locked. Ride out with the driver!")}},
        {.handler = "Exit_Sign_Line",
         .steps = {Refuse("Final_Outdoor", "The way out, once the car runs.")}},
        {.handler = "Car_Flat_Line", .steps = {Say("The tyre is flat.")}},
        {.handler = "Fountain_Dry_Line", .steps = {Say("The fountain is dry.")}},
        {.handler = "Valve_Pipe_Line", .steps = {Say("The pipe has no wheel to turn.")}},
        {.handler = "Anil_Smoke_Clears", .steps = {Hide("Anil_Particle")}},
        {.handler = "Driver_Need_Dollar", .steps = {Say("I need 3 Dollar")}},
        {.handler = "Park_Board_Fix",
         .steps = {Animate("Park_Board_Anim", "Park_Board_Anim"), Lock("Park_Button"),
                   count_dollar(), Later("Dollar_Management", 2.0), Play("Park_Board_Audio")}},
        {.handler = "tap_Open",
         .steps = {Animate("Tap_Wheel_Rotation", "tap_Wheel_Rotation"), Set(Tap_Opened),
                   Lock("Tap_Button"), Hide("Fountain_Empty"), Show("Fountain_Anim"),
                   Animate("Fountain_Anim", "fountain_Anim"), count_dollar(),
                   Later("Dollar_Management", 2.0), Play("Magic_Audio"), Hide("Tap_Turn_Arrow")}},
        {.handler = "key_reveal", .steps = {Show("Key_Obj")}},
        // The drive-away, one second apart.
        {.handler = "Car_Healing",
         .steps = {Show("Car_Particle"), Hide("Car_Punture"), Show("Car_Normal"),
                   Later("Man_goto_Car", 1.0), Play("Magic_Audio")}},
        {.handler = "Man_goto_Car",
         .steps = {Animate("Man_Happy", "driver-Anim"), Later("car_Anim", 1.0)}},
        {.handler = "car_Anim",
         .steps = {Hide("Man_Happy"), Hide("Car_Particle"), Animate("Car_Normal", "Car-Anim"),
                   Later("Great_Escape_Function", 1.0)}},
        {.handler = "Close_Instruction_Panel", .steps = {Hide("Instruction")}},
        {.handler = "Mail_Box_Open", .steps = {}},
        {.handler = "Pickup_Sound", .steps = {Play("Pickup_Audio")}},
        {.handler = "Wrong_Sound", .steps = {Play("Wrong__Audio")}},
        {.handler = "Click_Sound", .steps = {Play("Click_1")}},
        {.handler = "Click_2_Sound", .steps = {Play("Click_2")}},
        {.handler = "Magic_Sound", .steps = {Play("Magic_Audio")}},
        {.handler = "park_board", .steps = {Play("Park_Board_Audio")}},
    };

    // Index 0 holds the steps that offer Dollar_1, index 2 those for Dollar_3. The naming step
    // comes last, when the note and its backdrop are already showing.
    const char* offered[] = {"Dollar_1", "Dollar_2", "Dollar_3"};
    for (int i = 0; i < 3; ++i)
        dollar_offers_[i] = {Show(offered[i]), Show("Transparency_Bg"), Show("PaperBlast_Anim"),
                             Run([this] { name_note_on_top(); })};

    // Builds one room row for each place, so a new place needs only a line in kPlaces to get its
    // background, its mark and the hiding of its mark elsewhere.
    for (const Place& place : kPlaces) {
        RoomRow row{.handler = place.handler, .background = place.background};
        // The book stall has no placeholder, and its null pointer must not be turned into a name.
        if (place.placeholder) row.placeholders = {place.placeholder};
        if (place.fountain_layer)
            row.steps.push_back(fountain_layer(place.fountain_layer, place.fountain_order));
        // This hides the place's own mark too, so the Show below has to come after the loop. Going
        // to the car hides all seven marks and then shows Nav_Here_Car, whichever place the player
        // came from.
        for (const Place& other : kPlaces) row.steps.push_back(Hide(other.marker));
        row.steps.push_back(Show(place.marker));
        rules.rooms.push_back(std::move(row));
    }

    // Whatever a row shows here must also be hidden in on_zoom_close, or it would still be showing
    // after the window closes. The wooden box also hides Anil_Anim while it is looked at, and
    // closing brings it back if Anil is still there. The red book has no row because Red_Book_View
    // is an operation of its own.
    rules.close_ups = {
        {.handler = "Green_Book_View", .steps = {Show("Green_Book")}},
        {.handler = "Blue_Book_View", .steps = {Show("Blue_Book")}},
        {.handler = "Yellow_Book_View", .steps = {Show("Yellow_Book")}},
        {.handler = "Voilet_Book_View", .steps = {Show("Voilet_Book")}},
        {.handler = "Wood_BoX_View", .steps = {Show("Wooden_Box_Zoom_Close"), Hide("Anil_Anim")}},
        {.handler = "Dustbin_View", .steps = {Show("Dustbin")}},
        // A solved mailbox is still open when looked at again.
        {.handler = "Mail_Box_View",
         .steps = {Show("Mail_Close"), If(mail_opened_, Show("Mail_Open"))}},
    };
    // Kept outside the close-up table for that operation; its Hide still stands with the other
    // books' in on_zoom_close.
    red_book_ = {Show("Red_Book")};
    // The open box lies inside the closed one's close-up, so it goes with it. Anil comes back
    // only if he has not been sent away.
    rules.on_zoom_close = {Hide("Red_Book"),
                           Hide("Green_Book"),
                           Hide("Blue_Book"),
                           Hide("Yellow_Book"),
                           Hide("Voilet_Book"),
                           Hide("Wooden_Box_Zoom_Close"),
                           Hide("Dustbin"),
                           Hide("Mail_Close"),
                           Hide("Mail_Open"),
                           If(anil_here_, Show("Anil_Anim")),
                           Run([this] { match_box_dots(); })};

    // The puzzles' answers: open for good, or refused with a shake and a word.
    mail_opens_ = {Show("Mail_Open"), Set(mail_opened_), Hide("Mail_Check_Button"),
                   Show("Mail_Box_Open_Look"), Hide("Notification_")};
    // The refusal names the close-up the player is looking at, not the mailbox in the room.
    mail_refuses_ = {Refuse("Mail_Close", "It doesn't open.")};
    // Hiding the check button ends the puzzle, and the two room looks change places, which moves
    // the hints from opening the box to taking the grease. No flag is needed as for the mailbox:
    // on_zoom_close leaves Wooden_Boz_Zoom_Open on, so it shows again with the close-up around it.
    box_opens_ = {Show("Wooden_Boz_Zoom_Open"), Hide("Wooden_Box_Check_Button"),
                  Hide("Wooden_Box_Shut_Look"), Show("Wooden_Box_Open_Look"),
                  Hide("Notification_")};
    box_refuses_ = {Refuse("Wooden_Box_Zoom_Close", "It doesn't open.")};

    // `icon` is the name the hints hold and drag an item by, while `removes` is the item's name in
    // the bar, as in the pickups: the valve is "wheel" in one and "Tap_Wheel_Icon" in the other.
    // Mixing them up breaks the match. The giant wheel's dollar is counted when the grease goes
    // on, not when the wheel is started. Clearing anil_here_ keeps a closing window from showing
    // Anil_Anim again and changes what the electrician says.
    rules.drops = {
        PlacementRow{.icon = "Grease",
                     .placeholder = "Giant_PH",
                     .areas = {"Giant_Wheel"},
                     .steps = {Set(Grease_Applied), count_dollar(), Announce("Ready to operate")},
                     .success = "Grease_Appplied",
                     .failure = "gREASE-nOT APPPLIED",
                     .removes = "Grease_Icon"},
        PlacementRow{
            .icon = "Waste_Paper",
            .placeholder = "Anil_PH",
            .areas = {"Anil_Dummy"},
            .steps = {Hide("Anil_Anim"), Show("Anil_Particle"), Play("Magic_Audio"),
                      Later("key_reveal", 1.0), Hide("Anil_Dummy"),
                      Run([this] { anil_here_ = false; }), Later("Anil_Smoke_Clears", 1.6)},
            .success = "Paper throw",
            .failure = "Paper not throw",
            .removes = "Waste_Paper_Icon"},
        PlacementRow{.icon = "key",
                     .placeholder = "Key_PH",
                     .areas = {"Chain_Lock"},
                     .steps = {Run([this] {
                                   // Moves the electrician on to his last line and lets the "Take
                                   // the ladder" hint apply.
                                   Laddar_Locked = false;
                                   post_item_notice(Ladder_Icon->sprite, "Laddar Unlocked");
                                   // The button is made usable here and shown by the last step of
                                   // this row, in place of the chained ladder.
                                   Laddar_Button->interactable = true;
                               }),
                               Hide("Laddar_Dummy"), Hide("Chain_Lock"), Show("Laddar_Button")},
                     .success = "KEY GIVE",
                     .failure = "KEY NOT GIVE",
                     .removes = "Key_Icon"},
        PlacementRow{
            .icon = "Ladder_Icon 2",
            .placeholder = "Laddar_PH",
            .areas = {"Park_Button", "Park_Board_Stand"},
            .steps = {Show("Laddar_Obj_Entrance"),
                      Run([this] { Park_Button->interactable = true; }), Hide("Park_Board_Reach")},
            .success = "LADDAR PLACED",
            .failure = "LADDAR NOT PLACED",
            .removes = "Ladder_Icon"},
        PlacementRow{.icon = "wheel",
                     .placeholder = "Tap_Valve_PH",
                     .areas = {"Valve_Pipe"},
                     // The fitted wheel asks to be turned, as the greased wheel asks to be
                     // started.
                     .steps = {Show("Tap_Valve_On_Fountain"), Hide("Valve_Pipe_Bare"),
                               Announce("The wheel fits. Turn it to open the tap.")},
                     .success = "tap fixed",
                     .failure = "tap NOT PLACED",
                     .removes = "Tap_Wheel_Icon"},
        // Every slot can hand the three dollars over: every slot of the bar can be dragged.
        PlacementRow{.icon = "three-dollar icon",
                     .placeholder = "Driver_PH",
                     .areas = {"Man_Dull"},
                     .steps = {Hide("Man_Dull"), Show("Man_Happy"), Announce("Thank You My Dear"),
                               Later("Car_Healing", 1.0)},
                     .success = "tap fixed",
                     .failure = "tap NOT PLACED",
                     .removes = "Three_Dollar_Icon"},
    };

    // The park's finish shows no banner and plays no sound; the park rests behind the card, so
    // no tap on it puts a line over the result.
    rules.finish = {.then = {Show("Escape_Backdrop")}};
    // The level is still being built at this point, which is fine because park_hints() only takes
    // addresses and references and reads no field.
    rules.hints = park_hints(*this);
    rules.names = park_names();
    // These handlers only say a line, and none of their names appears in rules.handlers above.
    rules.tap_lines = park_tap_lines();
}

// The base class handles its own rows first. The step lists kept in members of this class lie
// outside `rules`, so each is passed to need() here; a new list of that kind has to be added too.
void Park_Main_Script::name_rows() {
    LevelController::name_rows();
    for (Steps& offer : dollar_offers_) need(offer);
    for (Steps* steps : {&red_book_, &mail_opens_, &mail_refuses_, &box_opens_, &box_refuses_})
        need(*steps);
}

// The step keeps the bare pointer and uses it each time the room is entered, so `layer` must point
// to text that lasts. The literals in kPlaces do; the text of a temporary string would not.
Step Park_Main_Script::fountain_layer(const char* layer, int order) {
    return Run([this, layer, order] {
        Fountain_Water->layer = layer;
        Fountain_Water->order = order;
    });
}

// The electrician's word follows the ladder's story.
const char* Park_Main_Script::electrician_line() const {
    // Tested before the lock, because the ladder is still locked while Anil sits on the key. With
    // the two tests swapped, the player would be told to try a key that has not appeared yet.
    if (anil_here_) return "Anil sat on my key. He hates litter!";
    // Anil has gone but the chain still holds; dropping the key on it clears this flag.
    if (Laddar_Locked) return "My key! Try it on the padlock.";
    return "Take the ladder: the board needs it.";
}

// The count rises when the step runs, not when the row is built. Three rows use it, one for each
// repair: the board, the tap and the grease.
Step Park_Main_Script::count_dollar() {
    return Run([this] { ++Dollar_Order; });
}

// Looks for a note still on offer after one has been taken. If Dollar_3 was already showing when
// Dollar_2 is taken, the backdrop and the blast return for Dollar_3; if no note is left, both stay
// hidden.
Step Park_Main_Script::dollar_taken() {
    return Run([this] {
        // The lowest-numbered active note ends the search, so the backdrop is restored once even
        // when two notes are waiting.
        for (SceneObject* note : {Dollar_[0].get(), Dollar_[1].get(), Dollar_[2].get()}) {
            if (!note->active_self()) continue;
            Transparency_Bg->set_active(true);
            PaperBlast_Anim->set_active(true);
            // Called only after the taken note is hidden and the backdrop is back, so it sees the
            // notes as they now stand.
            name_note_on_top();
            return;
        }
    });
}

// Adds the park's own methods to the common level operations under the names that rows and steps
// call, such as the "Dollar_Management" given to Later. The table is built on the first call and
// shared by every instance, which works because it holds pointers to methods and not to one level.
// A new method that is to be called by name needs an entry here.
const Operations& Park_Main_Script::operations() const {
    static const Operations table = level_operations().with(operations_of({
        {"Laddar_Pick_Up", op(&Park_Main_Script::Laddar_Pick_Up)},
        {"Giant_Wheel_Jerk", op(&Park_Main_Script::Giant_Wheel_Jerk)},
        {"Dollar_Management", op(&Park_Main_Script::Dollar_Management)},
        {"mail_b1", op(&Park_Main_Script::mail_b1)},
        {"mail_b2", op(&Park_Main_Script::mail_b2)},
        {"Mail_Puzzle_Check", op(&Park_Main_Script::Mail_Puzzle_Check)},
        {"Wooden_Box_Puzzle_Check", op(&Park_Main_Script::Wooden_Box_Puzzle_Check)},
        {"Red_Book_View", op(&Park_Main_Script::Red_Book_View)},
    }));
    return table;
}

}  // namespace ge
