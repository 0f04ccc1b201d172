// The first castle level's tables: stacks, pickups, rooms, placements, close-ups, handlers and
// the finish.

#include "levels/castle_first/main_script.h"

#include <cmath>

#include "levels/castle_first/hints.h"
#include "levels/castle_first/lines.h"
#include "levels/castle_first/names.h"

namespace ge {

// Describes one castle level as data: the constructor fills `rules` with tables of rows, and each
// row ties a handler or icon name to steps that show, hide, play or set flags. Progress travels
// through those flags: a step in one row sets one, and `needs`, `If` or a lambda in another row
// reads it. Step lists that belong to no table are kept as members, and name_rows passes them to
// `need` beside the base class's rows. Rows hold pointers to members and lambdas hold `this`, so
// the level must stay at one address once constructed.
Main_Script::Main_Script() {
    rules.static_view_slots = 8;
    // Each icon here also has a row in `static_views` below, which gives the steps that show its
    // view.
    rules.view_only = {"telescope_Icon", "Star_Bg_Icon"};
    rules.pickup_sound = "Pickup_Audio";
    rules.zoom_sound = "Click_1";
    rules.instructions = "InstructiON";
    rules.close_up_line = "click";
    // A line said shows a speech bubble where an item's picture goes.
    rules.message_icon = [this] {
        // If Intract_Item has no UiImage the message goes without the bubble and nothing else
        // changes.
        if (UiImage* image = Intract_Item->get<UiImage>()) {
            image->sprite = Speech_Icon->sprite;
            // The colour is set along with the sprite, so the bubble does not inherit a tint left
            // by an earlier picture.
            image->color = Color::white();
        }
    };
    // The magic disc never leaves its slot: let go away from it, it shakes there and says why.
    rules.after_drop_rows = [this](int n) {
        // Slot numbers start at 1 and the arrays at 0, so n = 1 reads slot[0] and slot_parent[0].
        const UiImage& image = *slot[n - 1];
        if (sprite_name(image.sprite) != "Star_Bg_Icon") return;
        // Measured from the slot's parent, not from the slot's own image. An offset of (30, 40)
        // gives a distance of 50, and the refusal comes only when that distance is at least
        // kDiscStaysWithin; a shorter one counts as a plain tap and stays silent.
        const Vec2 off = engine().pointer_position() - slot_parent[n - 1]->position();
        if (std::hypot(off.x, off.y) < kDiscStaysWithin) return;
        refuse(nullptr, "Nothing here takes the disc. Tap it in the bar to look closer.");
        shake_slot(n);
    };

    // Each `tag` is the key that pickup rows and StackRows use in their `stack` field, so the
    // spelling must agree in all three places. `maximum` equals both the number of pickups and the
    // number of targets: four swords for four rings, two buttons for two sockets. Adding a fifth
    // sword means changing all three together. `count` points at a member of this level, which is
    // where the running number lives.
    rules.stacks = {
        {.tag = "Swords",
         .count = &Sword_Count,
         .icon = "Sword_Icon",
         .maximum = 4,
         .labels = numbered<TextLabel>("Sl__", 6, "_Count")},
        {.tag = "Symbol_Button",
         .count = &Button_Count_Int,
         .icon = "Button_Icon",
         .maximum = 2,
         .labels = {"Slot_1_Button_Count", "Slot_2_Button_Count"}},
    };

    // The `before` steps carry the side effects on the puzzle. Telescope_PickUp sets
    // Telescope_Taken, which stops Fish_Locker_View from showing the telescope in the locker
    // again. Gem_Pick_Up unlists the disc and calls Zoom_Window_Exit. Star_Bg_Pick_Up unlists the
    // telescope at once, but its notice follows 1.5 seconds later through the Telescope_Put_Away
    // handler, so that handler's name must stay in step with the one given to `Later`.
    rules.pickups = {
        {.handler = "Sword_1_Pickup",
         .room_object = "Sword_1_Obj",
         .icon = "Sword_Icon",
         .message = "Sword Picked Up",
         .stack = "Swords"},
        {.handler = "Sword_2_Pickup",
         .room_object = "Sword_2_Obj",
         .icon = "Sword_Icon",
         .message = "Sword Picked Up",
         .stack = "Swords"},
        {.handler = "Sword_3_Pickup",
         .room_object = "Sword_3_Obj",
         .icon = "Sword_Icon",
         .message = "Sword Picked Up",
         .stack = "Swords"},
        {.handler = "Sword_4_Pickup",
         .room_object = "Sword_4_Obj",
         .icon = "Sword_Icon",
         .message = "Sword Picked Up",
         .stack = "Swords"},
        {.handler = "Button_1_Pickup",
         .room_object = "Button_Obj_1",
         .icon = "Button_Icon",
         .message = "Button Picked Up",
         .stack = "Symbol_Button"},
        {.handler = "Button_2_Pickup",
         .room_object = "Button_Obj_2",
         .icon = "Button_Icon",
         .message = "Button Picked Up",
         .stack = "Symbol_Button"},
        {.handler = "Ladder_Pick_Up",
         .room_object = "Ladder_Obj",
         .icon = "Ladder_Icon",
         .message = "Ladder Picked Up",
         .before = {Show("Hall_Banner_Left")}},  // the banner behind it can be tapped now
        {.handler = "Barrel_Pick_Up",
         .room_object = "Barrel_Obj",
         .icon = "Barrel_Icon",
         .message = "Barrel Picked Up"},
        {.handler = "Telescope_PickUp",
         .room_object = "Telescope_Obj",
         .icon = "Telescope_Icon",
         .message = "Telescope Picked Up",
         .before = {Hide("Locker_Telescope"), Set(Telescope_Taken)}},
        {.handler = "Key_Pick_Up",
         .room_object = "Key_Obj",
         .icon = "Key_Icon",
         .message = "key Picked Up"},
        {.handler = "Gem_Pick_Up",
         .room_object = "Gem_Obj",
         .icon = "Gem_Icon",
         .message = "Gem Picked Up",
         .before = {Unlist("Star_Bg_Icon"), Call("Zoom_Window_Exit")}},
        {.handler = "Star_Bg_Pick_Up",
         .room_object = "Star_Bg_Obj",
         .icon = "Star_Bg_Icon",
         .message = "Magic Disc Picked Up",
         .before = {Set(Star_Bg_Collected), Unlist("Telescope_Icon"),
                    Later("Telescope_Put_Away", 1.5)}},
    };

    // Every switch shows its background and its placeholders and hides the rest.
    const Step globe_off = Hide("Globe_Particle");
    // The globe's particles belong to the third room alone, so the other rooms carry `globe_off`,
    // and a new room needs it too. The third room shows them only once Symbol_Solved is set. Its
    // sockets and those upstairs are listed as placeholders because they are drop areas in the
    // rows below.
    rules.rooms = {
        {.handler = "Goto_1st_BG", .background = "BG_1", .steps = {globe_off}},
        {.handler = "Goto_2nd_BG", .background = "BG_2", .steps = {globe_off}},
        {.handler = "Goto_3rd_BG",
         .background = "BG_3",
         .placeholders = {"ph_1", "Button_1_PlaceHolder", "Button_2_PlaceHolder", "Button_1_Socket",
                          "Button_2_Socket"},
         .steps = {If(Symbol_Solved, Show("Globe_Particle"))}},
        {.handler = "Goto_4th_BG",
         .background = "BG_4",
         .placeholders = {"Gem_Placeholder"},
         .steps = {globe_off}},
        {.handler = "Goto_5th_BG",
         .background = "BG_5",
         .placeholders = {"ph_2"},
         .steps = {globe_off}},
        {.handler = "Goto_Upstair_BG",
         .background = "BG_Upstair",
         .placeholders = {"Sword_PlaceHolder_1", "Sword_PlaceHolder_2", "Sword_PlaceHolder_3",
                          "Sword_PlaceHolder_4", "Sword_Ring_1", "Sword_Ring_2", "Sword_Ring_3",
                          "Sword_Ring_4"},
         .steps = {globe_off}},
    };

    // The zoom window covers the room: its placeholders go, the symbols drop below the UI.
    auto symbols_on_layer = [this](const char* layer) {
        // The step keeps the `layer` pointer, not a copy of the text, and runs long after this
        // constructor returns. Pass string literals, as both uses do; a pointer into a temporary
        // string would dangle by then.
        return Run([this, layer] {
            for (auto& symbol : SYMBOL_Rend) {
                symbol->layer = layer;
                // Order is reset to 0 in both directions, so any other order given to a symbol is
                // lost the first time the window opens.
                symbol->order = 0;
            }
        });
    };
    // The placeholders and sockets hidden here are not shown again by `on_zoom_close`; only the
    // symbols' layer change is undone there. A new drop area in a room needs a Hide in this list,
    // or it could take an item released over the window.
    rules.on_zoom_open = {
        Hide("Sword_PlaceHolder_1"),
        Hide("Sword_PlaceHolder_2"),
        Hide("Sword_PlaceHolder_3"),
        Hide("Sword_PlaceHolder_4"),
        Hide("Button_1_PlaceHolder"),
        Hide("Button_2_PlaceHolder"),
        symbols_on_layer("_BG"),
        Hide("Globe_Particle"),
        Hide("Gem_Placeholder"),
        // What takes drops in the room takes none under the window.
        Hide("Sword_Ring_1"),
        Hide("Sword_Ring_2"),
        Hide("Sword_Ring_3"),
        Hide("Sword_Ring_4"),
        Hide("Button_1_Socket"),
        Hide("Button_2_Socket"),
    };
    // Counterpart of the views that open in the window: Shield_Clue, Fish_Locker_ZOOM,
    // Telescope_Anim and Star_Bg are each shown by a close-up or static view and hidden here. A
    // new view needs its Hide in this list, or it stays on screen after the window closes. The
    // symbols go back from "_BG" to "MG".
    rules.on_zoom_close = {
        Hide("Shield_Clue"), Hide("Fish_Locker_ZOOM"), Hide("Telescope_Anim"),
        Hide("Star_Bg"),     symbols_on_layer("MG"),
    };

    // Kept as a member because two places apply it, the telescope's drop row and its static view,
    // so both ways in show the same thing.
    telescope_view = {Show("Telescope_Anim")};
    // The flags set here put the puzzle in order. Hanging the barrel sets Light_Reveal, which the
    // ladder and gem rows need; until then a drop of either answers with its `not_yet` line. The
    // barrel also shows Door_Socket, one of the gem's two areas. The ladder sets Ladder_Placed,
    // which lets Hatch_Tap lead upstairs to the sword rings. In the stack rows each target has its
    // own `placed` flag, so a filled ring is told apart from an empty one.
    rules.drops = {
        PlacementRow{
            .icon = "Barrel_Icon",
            .placeholder = "ph_1",
            .areas = {"Chain_Reach"},
            .steps = {Show("Barrel_Hang_Obj"), Animate("Barrel_Hang_Anim", "Barrel_Hang_Anim"),
                      Play("Barrel_Hang_Audio"), Set(Barrel_Placed),
                      FromSlot(1, Text("Sl__2_Count", "")), Set(Light_Reveal), Hide("Dark_Overlay"),
                      Show("Light_Overlay"), Show("Door_Socket"),
                      Hide("Notification_")},  // the chain wants no more weight
            .success = "Barrel_placed",
            .failure = "Barrel_Not_Placed",
            .removes = "Barrel_Icon"},
        PlacementRow{.icon = "Key_Icon",
                     .placeholder = "ph_3",
                     .areas = {"Fish_LOCK_", "Fish_Locker_Button"},
                     .steps = {Show("Key_Open_Anim"), Animate("Key_Open_Anim", "Key_Animation"),
                               Play("Key_Audio"), Set(KEY_Placed), Later("Key_Anim_Fadein", 3.0),
                               Show("Telescope_Obj"), Hide("ph_3"), Hide("Fish_Locker_Lock"),
                               Show("Fish_Locker_Open")},
                     .success = "Key_placed",
                     .failure = "key_Not_Placed",
                     .removes = "Key_Icon"},
        // The telescope never leaves its slot: releasing it opens its view.
        ActionRow{.icon = "telescope_Icon", .steps = {Log("click"), Run([this] {
                                                          // With Zoom_Window_Call set, the release does
                                                          // nothing, so the window is not opened a second time
                                                          // over a view already there.
                                                          if (Zoom_Window_Call) return;
                                                          Zoom_Window();
                                                          // Applied after Zoom_Window so that the view's steps
                                                          // come on top of whatever opening the window
                                                          // changes.
                                                          apply(telescope_view);
                                                      })}},
        PlacementRow{
            .icon = "Ladder_Icon 2",
            .placeholder = "ph_2",
            .areas = {"Hatch_Beam"},
            .needs = {&Light_Reveal},
            .steps = {Show("Ladder_Place_On_Bg"), Show("Yellow_Light"),
                      Show("Upstair_Entry_Button"), Play("Drop_Audio"), Set(Ladder_Placed)},
            .success = "ladder_placed",
            .failure = "laddar_Not_Placed",
            .not_yet = "It is too dark to set it there.",
            .removes = "Ladder_Icon"},
        StackRow{.icon = "Sword_Icon",
                 .stack = "Swords",
                 .targets = {{.placeholder = "Sword_PlaceHolder_1",
                              .placed = &Blue_Sword_Placed,
                              .steps = {Show("Blue_Sword"), Play("Barrel_Hang_Audio")},
                              .areas = {"Sword_Ring_1"}},
                             {.placeholder = "Sword_PlaceHolder_2",
                              .placed = &Red_Sword_Placed,
                              .steps = {Show("Red_Sword"), Play("Barrel_Hang_Audio")},
                              .areas = {"Sword_Ring_2"}},
                             {.placeholder = "Sword_PlaceHolder_3",
                              .placed = &Yellow_Sword_Placed,
                              .steps = {Show("Yellow_Sword"), Play("Barrel_Hang_Audio")},
                              .areas = {"Sword_Ring_3"}},
                             {.placeholder = "Sword_PlaceHolder_4",
                              .placed = &Pink_Sword_Placed,
                              .steps = {Show("Pink_Sword"), Play("Barrel_Hang_Audio")},
                              .areas = {"Sword_Ring_4"}}}},
        StackRow{.icon = "Button_Icon",
                 .stack = "Symbol_Button",
                 .targets = {{.placeholder = "Button_1_PlaceHolder",
                              .radius = 50,
                              .placed = &Button_1_Placed,
                              .steps = {Show("Symbol_B2"), Play("Drop_Audio")},
                              .areas = {"Button_1_Socket"}},
                             {.placeholder = "Button_2_PlaceHolder",
                              .placed = &Button_2_Placed,
                              .steps = {Show("Symbol_B3"), Play("Drop_Audio")},
                              .areas = {"Button_2_Socket"}}}},
        PlacementRow{
            .icon = "Gem_Icon",
            .placeholder = "Gem_Placeholder",
            .areas = {"Door_Socket", "Great_Door"},
            .needs = {&Light_Reveal},
            .steps = {Show("Gem_Particle"), Show("Gem_On_Door"), Call("Great_Escape_Function")},
            .success = "gem_placed",
            .failure = "gem_Not_Placed",
            .not_yet = "It is too dark to find where it fits.",
            .removes = "Gem_Icon"},
    };

    // The locker view depends on three flags. With KEY_Placed set but Key_Faded not, the lock is
    // hidden, while the key's animation is left alone and the telescope stays inactive. Once
    // Key_Faded is set, the animation is hidden, the open locker appears and the telescope becomes
    // active, until Telescope_Taken turns it off for good. The last step sets the active state
    // both ways, so it is right however often the view is reopened.
    rules.close_ups = {
        {.handler = "Shield_Clue_View", .steps = {Show("Shield_Clue"), Set(Shield_Clue_Viewed)}},
        {.handler = "Fish_Locker_View",
         .steps = {If(KEY_Placed, Hide("Fish_LOCK_")), If(Key_Faded, Hide("Key_Open_Anim")),
                   If(Key_Faded, Show("Fish_Locker_Zoom_Open")), Show("Fish_Locker_ZOOM"),
                   Show("ph_3"),
                   Run([this] { Locker_Telescope->set_active(Key_Faded && !Telescope_Taken); })}},
    };
    // The telescope's row reads `telescope_view` when it runs, not when the table is built.
    // Whatever a row here shows must be hidden again in `on_zoom_close`.
    rules.static_views = {
        {.icon = "telescope_Icon", .steps = {Run([this] { apply(telescope_view); })}},
        {.icon = "Star_Bg_Icon", .steps = {Show("Star_Bg")}},
    };

    // Lambdas are used where the reply depends on progress, because their flags are read at the
    // moment of the tap. Hatch_Tap splits on one flag over two steps: without Ladder_Placed only
    // the line is said, with it only the room switch runs. Telescope_Reveal locks its own button
    // after setting Telescop_Symbol_Reveal. This assignment replaces the whole list, so rows added
    // by code must come after it.
    rules.handlers = {
        {.handler = "Close_Instruction_Panel", .steps = {Hide("InstructiON")}},
        {.handler = "Pickup_Sound", .steps = {Play("Pickup_Audio")}},
        {.handler = "Click_Sound", .steps = {Play("Click_1")}},
        // The telescope's sky: clouded until it is focused.
        {.handler = "Telescope_Sky_Tap", .steps = {Run([this] {
                                             say(Telescop_Symbol_Reveal
                                                     ? "Three symbols in the stars, numbered 1 "
                                                       "to 3."
                                                     : "Clouds hide the stars. Press Focus to "
                                                       "clear them.");
                                         })}},
        // The chain's second binding: once the barrel hangs it says what holds it.
        {.handler = "Hung_Chain_Tap",
         .steps = {If(Barrel_Placed, Say("The chain holds the barrel fast."))}},
        // The telescope leaves the bar with the disc: say so, with its picture.
        {.handler = "Telescope_Put_Away", .steps = {Run([this] {
                                              // The picture comes from the Telescope_Icon member
                                              // and not from a bar slot, since the disc's pickup
                                              // has already unlisted the icon by the time this
                                              // runs.
                                              post_item_notice(Telescope_Icon->sprite,
                                                               "The telescope is put away: its "
                                                               "stars are read.");
                                          })}},
        // Taps on what is shut answer that it is.
        {.handler = "Great_Door_Tap", .steps = {Refuse({}, "It is locked.")}},
        // The picture behind the walls is a clue, not an item.
        {.handler = "Mural_Tap", .steps = {Run([this] {
                                     // Wall_Opened is set by `wall_opens`, so the line changes as
                                     // soon as those steps are applied, without waiting for the
                                     // wall animations.
                                     say(Wall_Opened
                                             ? "A picture: the great door, a green gem in it."
                                             : "Two stone walls, close together. They look as if "
                                               "they slide.");
                                 })}},
        {.handler = "Hatch_Tap",
         .steps = {Run([this] {
                       // Out of reach until the ladder stands; then the ladder leads up.
                       if (!Ladder_Placed) say("It is too high to reach.");
                   }),
                   If(Ladder_Placed, Call("Goto_Upstair_BG"))}},
        {.handler = "Fish_Lock_Tap", .steps = {Run([this] {
                                         // Once KEY_Placed is set the tap gives no answer, even
                                         // while the lock is still in the close-up.
                                         if (!KEY_Placed)
                                             refuse(&Fish_LOCK_->object(),
                                                    "It is locked. It needs a key.");
                                     })}},
        {.handler = "Telescope_Reveal",
         .steps = {Animate("Telescope_Anim", "Telescope_Anim"), Play("Telescope_Audio"),
                   Call("Telescope_Sound"), Set(Telescop_Symbol_Reveal), Lock("Telescope_Button")}},
    };

    rules.finish = {
        .first = {Play("Door_Open_Audio"), Show("Great_Escape"), Show("Final_Outdoor")},
    };

    // The sword wall's solution, in the order the check tests it.
    wall = {{
        {"Blue_Sword_Rotation", "Blue_Sword", 315, &Blue_Sword_Placed},
        {"Red_Sword_Rotation", "Red_Sword", 135, &Red_Sword_Placed},
        {"Yellow_Sword_Rotation", "Yellow_Sword", 45, &Yellow_Sword_Placed},
        {"Pink_Sword_Rotation", "Pink_Sword", 225, &Pink_Sword_Placed},
    }};
    // Adds one turning handler per sword, for example Blue_Sword_Rotation turning Blue_Sword. The
    // loop must follow both the filling of `wall` and the assignment of `rules.handlers`, which
    // would otherwise discard these rows. Each lambda keeps a reference to its element of `wall`,
    // so the elements must not be moved or replaced by a growing container afterwards.
    for (WallSword& sword : wall)
        rules.handlers.push_back({sword.turn_handler, {Run([this, &sword] {
                                      // The turn happens whether or not the sword hangs there, so
                                      // a ring can be set to its angle before its sword is placed.
                                      turn(*sword.sword);
                                      if (!*sword.placed) say("The empty ring turns.");
                                  })}});
    // The flag comes first, then the animations and sound, then the locks on the wheel and all
    // four shield buttons, which keep the solved wall from being worked again. A fifth sword would
    // need its button locked here as well.
    wall_opens = {Set(Wall_Opened),
                  Animate("Left_Wall_Anim", "Left_Wall_Anim"),
                  Animate("Right_Wall_Anim", "Right_Wall_Anim"),
                  Animate("Ship_Wheel", "Ship_Wheel_Rotation"),
                  Play("Dungion_Open"),
                  Lock("Ship_Sheel_Button"),
                  Lock("Blue_Shield_Button"),
                  Lock("Red_Shield_Button"),
                  Lock("Yellow_Shield_Button"),
                  Lock("Pink_Shield_Button")};
    // Sets no flag and locks nothing, so the player can go on turning swords and try the wheel
    // again.
    wall_stays_shut = {Animate("Ship_Wheel", "Ship_Wheel_Lock"), Play("Wrong__Audio")};
    // These are the same two labels that the Symbol_Button stack lists; a label added there has to
    // be hidden here too.
    buttons_done = {Hide("Slot_1_Button_Count"), Hide("Slot_2_Button_Count")};
    // The solved panel stops turning.
    disc_appears = {Set(Symbol_Solved),     Show("Star_Bg_Obj"), Show("Star_BG_Particle"),
                    Show("Globe_Particle"), Lock("Symbol_B1"),   Lock("Symbol_B2"),
                    Lock("Symbol_B3")};
    // The level is still under construction when it is passed in, so the hints may rely only on
    // what has been set up to this point. Keep the call after the tables and the wall.
    rules.hints = castle_first_hints(*this);
    rules.tap_lines = castle_first_tap_lines();
    rules.names = castle_first_names();
}

// The base class goes first, then the references that live outside `rules`. `telescope_view` has
// to be passed on its own because the tables reach it only from inside lambdas, where code walking
// the rows cannot see its steps. A step list added as a member needs a line here for the same
// reason.
void Main_Script::name_rows() {
    LevelController::name_rows();
    // The turning handlers dereference `sword.sword`, so each of the four has to be passed before
    // a ring can be tapped.
    for (WallSword& sword : wall) need(sword.sword);
    need(wall_opens);
    need(wall_stays_shut);
    need(disc_appears);
    need(telescope_view);
    need(buttons_done);
}

// Joins the shared level operations with this level's own, under the names that steps use as
// strings: `Later("Key_Anim_Fadein", 3.0)` and `Call("Telescope_Sound")` both refer to entries
// here. Renaming a method therefore leaves its string to be kept in step by hand.
const Operations& Main_Script::operations() const {
    // Built on the first call and then shared by every instance of the level, so it must hold
    // member functions only and nothing taken from one particular object.
    static const Operations table = level_operations().with(operations_of({
        {"Sword_Angle_Check", op(&Main_Script::Sword_Angle_Check)},
        {"Key_Anim_Fadein", op(&Main_Script::Key_Anim_Fadein)},
        {"Telescope_Sound", op(&Main_Script::Telescope_Sound)},
        {"Chain_Click_Anim", op(&Main_Script::Chain_Click_Anim)},
        {"Clear_Count", op(&Main_Script::Clear_Count)},
        {"Clear_Button_Count", op(&Main_Script::Clear_Button_Count)},
    }));
    return table;
}

}  // namespace ge
