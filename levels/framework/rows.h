#pragma once
// The rows a level hands to the framework: its pickups, drops, rooms, static views and named
// handlers. Rows refer to the level's own fields, which the scene wires after construction.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

using Action = std::function<void()>;
using SlotAction = std::function<void(int slot)>;  // slot number, 1-based
using Condition = std::function<bool()>;

// An item held several at a time: one icon in the bar, a count, a tag its room objects carry.
struct Stack {
    std::string tag;       // "Swords"
    int* count = nullptr;  // the level's counter
    Field<UiImage>* icon = nullptr;
    int maximum = 0;  // most the drop row accepts
};

// One place a stack item can go.
struct StackTarget {
    Field<SceneObject>* placeholder = nullptr;
    float radius = 100.0f;
    bool* placed = nullptr;  // the target's placed flag
    Action effects;          // show an object, play a sound
};

// A level's own pickup handler for one item.
struct PickupRow {
    std::string handler;                        // "Barrel_Pick_Up"
    Field<SceneObject>* room_object = nullptr;  // hidden when taken
    Field<UiImage>* icon = nullptr;             // its sprite goes on the notice
    std::string message;                        // "Barrel Picked Up"
    Stack* stack = nullptr;                     // stack items are counted and listed in code
    Action before;                              // runs before the notice
    Field<AudioSource>* sound = nullptr;        // this item's own sound, else the level's
    bool silent = false;                        // no sound at all
    bool notice = true;                         // post the notice at all
    bool show_panel = true;                     // the notice shows `Notification_`
};

// Which drop handlers test a row: every one, or only these slots.
using SlotList = std::vector<int>;

// Using an item on a placeholder.
struct PlacementRow {
    std::string icon;  // sprite name that selects the row
    Field<SceneObject>* placeholder = nullptr;
    float radius = 100.0f;
    Condition condition;                     // extra flags, or none
    SlotAction effects;                      // in order
    std::string success;                     // printed on success, or empty
    std::string failure;                     // printed on failure, or empty
    Field<UiImage>* icon_removed = nullptr;  // taken out of the slot list on success
    bool placeholder_must_be_shown = true;
    SlotList slots;                        // empty: every drop handler
    bool consume = true;                   // on success empty the slot, take the icon, refill
    bool log_slot = true;                  // write the slot image to the log when consumed
    Field<SceneObject>* tested = nullptr;  // object whose distance is tested, else the slot
};

// Dropping one of a stack on whichever free target it lands on.
struct StackRow {
    std::string icon;
    Stack* stack = nullptr;
    std::vector<StackTarget> targets;
    SlotList slots;                       // empty: every drop handler
    bool use_up_when_all_placed = false;  // else when the count reaches 0
    bool log_slot = true;                 // write the slot image to the log when used up
};

// A drop that only runs an action: no distance test, no return home.
struct ActionRow {
    std::string icon;
    SlotAction action;
    SlotList slots;  // empty: every drop handler
};

using DropRow = std::variant<PlacementRow, StackRow, ActionRow>;

// A room switch: its background, the placeholders it shows (all other listed ones are hidden),
// and extras applied after.
struct RoomRow {
    std::string handler;  // "Goto_1st_BG"
    Field<SceneObject>* background = nullptr;
    std::vector<Field<SceneObject>*> placeholders_shown;
    Action extras;
};

// Tapping a slot that shows this item opens its close-up.
struct StaticViewRow {
    std::string icon;
    Action show_close_up;  // after the zoom window has opened
};

// Any other operation the scene binds by name: sound handlers, viewers, panels.
struct NamedAction {
    std::string handler;
    Action action;
};

}  // namespace ge
