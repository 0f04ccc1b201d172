/*
 * Builds a playable game from a content folder: the registry and engine first, then the ad and
 * push services and the player's progress. The Session owns the services and lends the engine
 * plain pointers to them. Read the build index before asking for a start scene without a name,
 * because that search walks the index.
 */
#include "game/session.h"

#include <algorithm>
#include <vector>

#include "game/game_components.h"
#include "platform/services.h"
#include "progress/progress.h"
#include "shell/game_ad_service.h"
#include "shell/game_push_service.h"

namespace ge {
namespace {

ComponentRegistry game_registry() {
    ComponentRegistry registry;
    register_game_components(registry);
    return registry;
}

}  // namespace

// The engine is constructed from content_ and registry_, so the class must declare both ahead of
// engine_.
Session::Session(const SessionPaths& paths)
    : content_(paths.content), registry_(game_registry()), engine_(content_, registry_) {
    content_.set_sound_dir(paths.sounds);
    ads_ =
        std::make_unique<GameAdService>(engine_, GameAdService::behaviour_from_settings(engine_));
    push_ = std::make_unique<GamePushService>(engine_,
                                              GamePushService::behaviour_from_settings(engine_));
    engine_.services().ads = ads_.get();
    engine_.services().push = push_.get();
    progress_ = std::make_unique<Progress>(engine_);
}

Session::~Session() {
    // Runs before any member is destroyed, so later teardown cannot reach a freed store through
    // the engine.
    engine_.services().storage = nullptr;
}

void Session::open_progress(std::unique_ptr<StorageService> storage, std::string& message) {
    // The Session keeps the store alive; the engine and the progress receive only its address.
    storage_ = std::move(storage);
    engine_.services().storage = storage_.get();
    progress_->open(storage_.get(), message);
}

bool Session::read_build_index(std::string& error) {
    LoadReport report;
    const auto file = content_.root() / "scenes" / "build_index.json";
    if (engine_.read_build_index(file, report)) return true;
    error = report.text();
    return false;
}

bool Session::load_start_scene(const std::string& scene, std::string& error) {
    // A named scene has no fallback: if it fails, no other is tried.
    if (!scene.empty()) {
        LoadReport report;
        error.clear();
        if (engine_.load_scene(scene, report)) return true;
        error = "scene " + scene + " does not load:\n" + report.text();
        return false;
    }
    std::vector<BuildEntry> entries = engine_.build_index();
    // Sorts a copy, leaving the engine's list alone; entries with equal indexes keep their listed
    // order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const BuildEntry& a, const BuildEntry& b) { return a.index < b.index; });
    error.clear();
    for (const BuildEntry& entry : entries) {
        LoadReport report;
        // If scene 0 fails and scene 1 loads, the result is true while the text still describes
        // scene 0, so judge success by the return value.
        if (engine_.load_scene(entry.index, report)) return true;  // `error`: what was skipped
        error +=
            "scene " + std::to_string(entry.index) + " does not load:\n" + report.text() + "\n";
    }
    if (entries.empty()) error = "the build index lists no scene";
    return false;
}

}  // namespace ge
