#pragma once
// Play scripts as text: one command per line that drives the game from outside through the real
// pointer path, for walkthrough tests, bug reports, recordings and the levels' hint actions. The
// parser turns script text into commands (all lines are checked before anything runs); the
// naming is shared with recorders. The runner that plays them is in play_script/.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace ge {

class Scene;
class SceneObject;
class UiImage;

namespace play {

// What an `expect`, `wait until` or `until` tests.
struct Condition {
    enum class Kind {
        log,
        shown,
        hidden,
        interactable,
        text,
        sprite,
        angle,
        slots,
        scene,
        time_scale,
        tint,
        sound,    // a clip asked to play since the last acting line began
        focused,  // the object under the keyboard's focus ring, or the slot showing a sprite
        held,     // the sprite shown by the slot the keyboard holds
        answered  // a shake or a line shown since the last acting line began
    };
    Kind kind = Kind::shown;
    bool negated = false;
    std::string name;     // object name (shown, hidden, interactable, text, sprite, angle, focused)
    std::string text;     // log line, text, sprite, scene index or name, clip
    double number = 0.0;  // angle in degrees, time scale
    std::vector<std::string> slots;  // slots: what slots 1, 2, ... show; "" for a blank (`-`)
    std::array<int, 4> rgba{};       // tint: 0-255
};

struct Command {
    enum class Kind {
        scene,         // target: build index or scene name
        tap,           // target: object name
        tap_at,        // point: canvas position
        tap_slot,      // target: sprite shown by the slot
        press,         // target: operation name
        drag_to,       // target: sprite shown by the slot (or an object name), to: object name
        drag_by,       // target: as drag_to, offset
        drag_from,     // point to end: canvas positions
        wait,          // seconds
        wait_until,    // condition
        seek,          // target: object or operation name
        expect,        // condition
        screenshot,    // target: file, relative to the screenshot folder
        key,           // target: key name ("space"): to the focus at once, down for the next frame
        resume,        // target: scene name or build index whose saved run is resumed
        quit,          // the game ends as when its window closes, saving first
        follow_hints,  // the level's current hint's action, again and again, to the finish
    };
    Kind kind = Kind::wait;
    int line = 0;
    std::string source;  // the line as written, without its comment
    std::string target;
    std::string to;
    Vec2 offset;
    Vec2 point;  // tap_at: where; drag_from: the start
    Vec2 end;    // drag_from: the end
    double seconds = 0.0;
    Condition condition;             // wait_until, expect
    std::optional<Condition> until;  // tap, tap_slot, press, key: repeat until it holds
    bool attempt = false;            // `try`: a failure is noted and the script goes on
};

// Sane limits of what a line may ask for.
inline constexpr double kLongestWait = 3600.0;      // seconds of one `wait`
inline constexpr double kFarthestPixels = 10000.0;  // canvas positions and drag offsets

struct Script {
    std::string file;  // as named in messages
    std::vector<Command> commands;
};

struct ParseError {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const;  // "FILE:LINE: MESSAGE"
};

struct ParseResult {
    Script script;
    std::vector<ParseError> errors;  // every malformed line; the script must not run when any
    bool ok() const { return errors.empty(); }
};

ParseResult parse_script(std::string_view text, const std::string& file);
// Reads and parses a script file; an unreadable file is an error on line 0.
ParseResult load_script(const std::filesystem::path& file);

// What a line expects, as its failure says it: "to tap Barrel_Obj".
std::string expected_of(const Command& command);

// The condition as a script writes it: `not text Your_Best_Time "Your Best Time is  *"`.
std::string describe(const Condition& condition);

// ---- naming, shared with recorders ----

// A word as a script writes it: as is, or quoted when it has spaces, quotes, '#' or is empty.
std::string quoted_if_needed(std::string_view word);
// Always quoted, for texts and sprite names.
std::string in_quotes(std::string_view text);
// A trailing '*' in the pattern matches any rest.
bool text_matches(std::string_view pattern, std::string_view text);

// The first shown object of that name in hierarchy order, else the first of that name.
SceneObject* find_object(const Scene& scene, std::string_view name);

// The inventory bar's slot images, slot 1 first: the level controller's `slot_1`, `slot_2`, ...
// fields, else objects named slot_1, slot_2, ... Empty when the scene has no bar.
std::vector<UiImage*> bar_slots(const Scene& scene);
// The sprite a slot shows ("" when empty: no sprite or a transparent tint).
std::string slot_shows(const UiImage& slot);
// What the bar shows, for messages: `slots "Barrel_Icon" "Key_Icon"` or `an empty bar`.
std::string describe_slots(const std::vector<UiImage*>& slots);

// How a script names what a pointer hit: `slot "Barrel_Icon"` for a bar slot showing an item,
// else the object's name (quoted when needed), taken from the nearest object, the hit one or an
// ancestor, that a script naming it would reach again.
std::string script_target(const Scene& scene, const SceneObject& hit);
// How a script names an object: its name, quoted when needed.
std::string script_name(const SceneObject& object);
// How a script names a slot: the sprite it shows, always quoted; "" for an empty slot.
std::string slot_name(const UiImage& slot);

}  // namespace play
}  // namespace ge
