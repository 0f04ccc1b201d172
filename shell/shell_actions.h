#pragma once
// What the shell's buttons ask of the engine: scene loads and links.

namespace ge {

class Engine;

// Loads a scene by build index at once. A failed load is logged with its report and the
// current scene stays.
void load_at_once(Engine& engine, int build_index);

// Opens the link kept under `key` in the settings file; a missing or broken setting is logged
// and opens nothing.
void open_setting_link(Engine& engine, const char* key);

}  // namespace ge
