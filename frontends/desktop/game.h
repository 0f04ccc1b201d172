#pragma once
// The game as every mode of escape runs it: the content, the component types and the engine.

#include <filesystem>
#include <string>

#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/sprite.h"

namespace ge::desktop {

class Game {
  public:
    // Content from `content_dir` (empty: the source tree's), sounds from the build's folder.
    explicit Game(const std::filesystem::path& content_dir);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Engine& engine() { return engine_; }
    ContentLibrary& content() { return content_; }

    // The build index; false with the problems in `error`.
    bool read_build_index(std::string& error);
    // Loads `scene` (build index or name) or, when empty, the lowest build index that loads.
    bool load_start_scene(const std::string& scene, std::string& error);

  private:
    ContentLibrary content_;
    ComponentRegistry registry_;
    Engine engine_;
};

}  // namespace ge::desktop
