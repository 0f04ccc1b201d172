#pragma once
// One running game as every front-end, tool and test starts it: the content, the registry of
// every component type, the engine with its host services, the build index and the start scene.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/sprite.h"

namespace ge {

class GameAdService;
class GamePushService;
class Progress;
class StorageService;

struct SessionPaths {
    std::filesystem::path content = GE_CONTENT_DIR;  // scenes, sprites, sound recipes, font
    std::filesystem::path sounds = GE_SOUND_DIR;     // the synthesised clips
};

class Session {
  public:
    explicit Session(const SessionPaths& paths = {});
    ~Session();  // the services go before the engine; handles the scene still holds do nothing
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Engine& engine() { return engine_; }
    ContentLibrary& content() { return content_; }
    // Open for tests that add fixture component types before loading their scenes.
    ComponentRegistry& registry() { return registry_; }

    // Reads content/scenes/build_index.json; false with the problems in `error`.
    bool read_build_index(std::string& error);
    // Loads `scene` (build index or name) or, when empty, the lowest build index that loads;
    // false with every reason in `error`. When a scene was skipped on the way, `error` holds
    // why even though another loaded. On success `error` holds the problems of the scenes
    // passed over on the way (empty when the first one loaded).
    bool load_start_scene(const std::string& scene, std::string& error);

    // The player's progress (best times, the sound setting, runs in progress). Read from
    // `storage` once the build index is read; without one, nothing is read or stored. A store
    // set aside as unreadable leaves its message in `message`.
    void open_progress(std::unique_ptr<StorageService> storage, std::string& message);
    Progress& progress() { return *progress_; }

  private:
    ContentLibrary content_;
    ComponentRegistry registry_;
    Engine engine_;
    // The game's own ad and push stand-ins, installed as the engine's host services.
    std::unique_ptr<GameAdService> ads_;
    std::unique_ptr<GamePushService> push_;
    std::unique_ptr<StorageService> storage_;
    std::unique_ptr<Progress> progress_;
};

}  // namespace ge
