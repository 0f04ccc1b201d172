#pragma once
// A level's names for players: what the keyboard's ring and a screen reader call each object
// that can take focus. Written by hand per level (names.cpp beside the hints), never made from
// the scene's own names.

#include <string>
#include <vector>

#include "levels/framework/steps.h"

namespace ge {

struct NameRow {
    Named<SceneObject> object{};  // "Ladder_Obj"; an item's icon image names the slot showing it
    std::string name{};           // "Ladder"
    bool closes = false;          // Escape taps it while it is on screen (a close button)
};

// Words a player should never read: a name with an underscore, or with a capital inside a word
// ("InstructiON", "telescopeIcon"), or letters run into digits ("BG12").
bool looks_internal(const std::string& name);

// The names of a level's slots: the item's name, and where it is.
std::string slot_name(const std::string& item);

}  // namespace ge
