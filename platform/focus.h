#pragma once
// Keyboard focus: what the screen offers now, in focus order, under one ring, each with a name
// for players. The engine owns it, like the pointer; components of the scene tell it what it
// cannot see for itself.

#include <string>
#include <vector>

namespace ge {

class SceneObject;

// A component that tells the keyboard focus about its scene (a level controller, the shell's
// scene components).
class FocusHelper {
  public:
    virtual ~FocusHelper() = default;
    // The player's name for an object; empty when this helper does not name it.
    virtual std::string player_name(const SceneObject&) const { return {}; }
    // Enter holds this object, to let it go elsewhere (a bar slot showing an item that drags).
    virtual bool holdable(const SceneObject&) const { return false; }
    // Places beyond the objects that take taps where a held item can be let go now.
    virtual void drop_targets(std::vector<SceneObject*>&) const {}
    // Escape taps this object while it is on screen (a close-up's or a panel's close button).
    virtual bool closes(const SceneObject&) const { return false; }
};

// One stop of the focus, in focus order.
struct FocusItem {
    SceneObject* object = nullptr;
    std::string name;      // the player's name; empty when no table names it
    bool focused = false;  // under the ring
    bool held = false;     // the item held, to be let go elsewhere
};

// Takes taps or drags: an enabled, interactable button, or a pointer relay for clicks or drags.
bool takes_input(const SceneObject& object);

// Focus keys, by the names front-ends give keys.
inline constexpr const char* kFocusNext[] = {"tab", "right", "down"};
inline constexpr const char* kFocusPrevious[] = {"shift+tab", "left", "up"};
inline constexpr const char* kFocusActivate[] = {"return", "keypad_enter", "space"};
inline constexpr const char* kFocusBack = "escape";

}  // namespace ge
