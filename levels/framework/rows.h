#pragma once
// The rows a level hands to the framework: its stacks, pickups, drops, rooms, close-ups, named
// handlers and finish. Rows name scene objects by their names; the framework wires every name
// when the scene loads, so a missing object fails the load like any other field.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "levels/framework/steps.h"

namespace ge {

using SlotAction = std::function<void(int slot)>;  // slot number, 1-based

// Which drop handlers test a row: every one, or only these slots.
using SlotList = std::vector<int>;

// An item held several at a time: one icon in the bar, a count, a tag its room objects carry,
// and a count label over each slot that may show it.
struct Stack {
    std::string tag{};                       // "Swords"
    int* count = nullptr;                    // the level's counter
    Named<UiImage> icon{};                   // "Sword_Icon"
    int maximum = 0;                         // most the drop row accepts
    std::vector<Named<TextLabel>> labels{};  // over slots 1, 2, ...
    bool use_up_when_all_placed = false;     // else when the count reaches 0
};

// A level's own pickup handler for one item.
struct PickupRow {
    std::string handler{};             // "Barrel_Pick_Up"
    Named<SceneObject> room_object{};  // hidden when taken
    Named<UiImage> icon{};             // its sprite goes on the notice
    std::string message{};             // "Barrel Picked Up"
    std::string stack{};               // the tag of the stack it counts towards, or none
    Steps before{};                    // run before the notice
    Named<AudioSource> sound{};        // this item's own sound, else the level's
    bool silent = false;               // no sound at all
    bool notice = true;                // post the notice at all
    bool show_panel = true;            // the notice shows `Notification_`
};

// Using an item on a placeholder.
struct PlacementRow {
    std::string icon{};  // sprite name that selects the row
    Named<SceneObject> placeholder{};
    float radius = 100.0f;
    // What a player sees as the target: a drop released inside the drawn area of any shown one
    // lands, as well as one within the radius of the placeholder.
    std::vector<Named<SceneObject>> areas{};
    std::vector<const bool*> needs{};  // progress flags that must be set
    Condition when{};                  // any other condition, or none
    Steps steps{};                     // the effects of a success, in order
    std::string success{};             // printed on success, or empty
    std::string failure{};             // printed on failure, or empty
    // Said to the player when the item lands on its target but the row's flags or condition do
    // not hold yet ("The sack is tied tight."), or empty.
    std::string not_yet{};
    Named<UiImage> removes{};  // taken out of the slot list on success
    bool placeholder_must_be_shown = true;
    SlotList slots{};             // empty: every drop handler
    bool consume = true;          // on success empty the slot and take the icon out
    bool refill = true;           // ... and refill the bar
    bool log_slot = true;         // write the slot image to the log when consumed
    Named<SceneObject> tested{};  // object whose distance is tested, else the slot
    // A failure sends the slot home; a row that only tries leaves it where it was let go, for
    // the next row of the same icon.
    bool home_on_failure = true;
};

// One place a stack item can go.
struct StackTarget {
    Named<SceneObject> placeholder{};
    float radius = 100.0f;
    bool* placed = nullptr;                   // the target's placed flag
    Steps steps{};                            // show an object, play a sound
    std::vector<Named<SceneObject>> areas{};  // drawn areas that take the drop too
};

// Dropping one of a stack on whichever free target it lands on.
struct StackRow {
    std::string icon{};
    std::string stack{};  // the stack's tag
    std::vector<StackTarget> targets{};
    SlotList slots{};      // empty: every drop handler
    bool log_slot = true;  // write the slot image to the log when used up
};

// A drop that only runs its steps: no distance test, no return home.
struct ActionRow {
    std::string icon{};
    Steps steps{};
    SlotList slots{};  // empty: every drop handler
};

using DropRow = std::variant<PlacementRow, StackRow, ActionRow>;

// A room switch: its background, the placeholders it shows (all others that any room lists are
// hidden), and steps applied after.
struct RoomRow {
    std::string handler{};  // "Goto_1st_BG"
    Named<SceneObject> background{};
    std::vector<Named<SceneObject>> placeholders{};
    Steps steps{};
};

// A close-up opened from a tap in a room: nothing while a window is open, else the zoom window
// and the steps.
struct CloseUpRow {
    std::string handler{};  // "Shield_Clue_View"
    Steps steps{};
};

// Tapping a slot that shows this item opens its close-up.
struct StaticViewRow {
    std::string icon{};
    Steps steps{};  // after the zoom window has opened
};

// A line of the game's own for a tap on something drawn to be tapped that does nothing else:
// the operation the scene binds to the tap, and what it says.
struct TapLine {
    std::string handler{};  // "Bottles_Tap"
    std::string line{};     // "Old bottles, long empty."
};

// A line for a refused drop let go on a drawn thing: which icons it answers (none: every one),
// when (none: always), and what it says. The first row that fits speaks.
struct RefusalLine {
    Named<SceneObject> area{};
    std::vector<std::string> icons{};
    Condition when{};
    std::string line{};
};

// Any other operation the scene binds by name: sound handlers, panels.
struct NamedAction {
    std::string handler{};
    Steps steps{};
};

// The level's finish: `finished` is set, `first` runs, the clock turns yellow and the best-time
// line repeats it, `then` runs, and the common closing steps follow as chosen.
struct FinishRow {
    std::string handler = "Great_Escape_Function";
    Steps first{};                                 // the sound, the banner, the scenery
    Named<TextLabel> best_time{"Your_Best_Time"};  // the line that repeats the clock
    // Below it, the best time of earlier runs when one was faster; empty otherwise.
    Named<TextLabel> earlier_best{"Earlier_Best_Time"};
    Named<TextLabel> hints_used{"Hints_Used"};  // "2 hints", beside the time
    Steps then{};
    bool show_time_panel = true;  // `Time_Notification_Panel`
    bool hide_notice = true;      // `Notification_`
    bool lock_slots = true;       // every slot stops taking taps and drags
    bool stop_time = true;        // time scale 0
};

}  // namespace ge
