#pragma once
// Hint rows: what a stuck player is told, step by step. The level's table lists its steps
// earliest first; the first row whose condition holds is the hint. A row says when it applies
// (on the level's own state: flags, items held, objects shown), a nudge that names where to
// look, the answer, and the action that solves the step as play-script lines:
//     HintRow{.name = "Hang the barrel",
//             .unless = {&Barrel_Placed},
//             .holding = {"Barrel_Icon"},  // the sprite its slot shows
//             .nudge = "The chain in the dark room wants some weight.",
//             .answer = "Hang the barrel on the hook of the chain.",
//             .action = {"seek ph_1", "drag \"Barrel_Icon\" to ph_1"}}

#include <string>
#include <vector>

#include "levels/framework/steps.h"

namespace ge {

struct HintRow {
    std::string name{};  // the step, for messages and scene notes: "Hang the barrel"
    // When it applies: every flag of `needs` set and none of `unless`, an item of every sprite
    // of `holding` in the bar and none of `not_holding` (items named by the sprite their slot
    // shows, as the action drags them), every object of `shown` shown (itself, whichever room is
    // on screen) and none of `hidden`, and `when`, if any, true.
    std::vector<const bool*> needs{};
    std::vector<const bool*> unless{};
    std::vector<std::string> holding{};
    std::vector<std::string> not_holding{};
    std::vector<Named<SceneObject>> shown{};
    std::vector<Named<SceneObject>> hidden{};
    Condition when{};
    std::string nudge{};                // first press on the step
    std::string answer{};               // second press on the same step
    std::vector<std::string> action{};  // play-script lines that solve the step
};

// A hint's action in the room: first the zoom window goes, whatever it shows.
inline std::vector<std::string> in_room(std::vector<std::string> lines) {
    lines.insert(lines.begin(), "try press Zoom_Window_Exit");
    return lines;
}

// Take what lies in the room: found first, then tapped.
inline std::vector<std::string> take_action(const std::string& object) {
    return in_room({"seek " + object, "tap " + object});
}

// Drag an icon from the bar onto a place in the room, found first.
inline std::vector<std::string> drop_action(const std::string& icon, const std::string& place) {
    return in_room({"seek " + place, "drag \"" + icon + "\" to " + place});
}

// What the hint panel says when no row applies.
inline constexpr const char* kNoHintText = "Look around: something here has changed.";
// What it says once the level is finished.
inline constexpr const char* kEscapedHintText = "You are out: the way is open.";

}  // namespace ge
