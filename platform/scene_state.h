#pragma once
// A scene's whole state at a moment, between frames: every object (shown, parent and place
// among its siblings, position, turn, size, layer, tag), every component (enabled, its wired
// fields and settings, its own state), the objects destroyed and components removed so far,
// and the engine's clocks, time scale, random source, delayed calls and pointer. Restored into
// the same scene freshly loaded, the game goes on exactly as it would have.

#include <nlohmann/json.hpp>
#include <string>

namespace ge {

class Engine;

// False with why while something cannot be kept (a routine running, a scene change pending).
bool capture_scene_state(Engine& engine, nlohmann::json& state, std::string& error);
// Into the scene as loaded; checks every value first where it can. False with the key that
// failed: the scene is then half restored and must be loaded again.
bool restore_scene_state(Engine& engine, const nlohmann::json& state, std::string& error);

// What `now` changes of `base`: the members of objects that differ, recursively; lists and
// plain values whole. Its size follows what play changed, not how long it lasted.
nlohmann::json state_difference(const nlohmann::json& now, const nlohmann::json& base);
// `base` with a difference laid over it. False with the key when the difference names what
// `base` lacks.
bool apply_difference(nlohmann::json& base, const nlohmann::json& difference, std::string& error);

}  // namespace ge
