#pragma once
// The player's progress over a store (README.md): best times, escaped levels, the sound setting,
// and the run in progress of each level, kept as a journal of the player's inputs and frames and
// resumed by replaying it headless. Reached by game components through `Services::progress`.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine.h"
#include "platform/services.h"
#include "progress/store.h"

namespace ge {

class Progress : public InputObserver {
  public:
    // Saves while a run is played at least this often, in frames, besides after every release.
    static constexpr long kSaveEveryFrames = 300;
    // A save takes a checkpoint of the level, and the journal starts again from it, once this
    // many frames have been journalled since the last, or the journal has grown this long: so
    // Continue replays at most that much, and a saved run stays small at any length of play.
    static constexpr long kCheckpointEveryFrames = 600;
    static constexpr std::size_t kCheckpointEveryText = 8 * 1024;

    explicit Progress(Engine& engine);
    ~Progress() override;
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Reads the store. Without a storage nothing is read or written. A store that cannot be read
    // or is not this game's is set aside and the game starts fresh; a level's record or run that
    // fails its checks is left out alone, the store as it was set aside. The message says so,
    // naming the file and each key that failed.
    void open(StorageService* storage, std::string& message);
    bool stored() const { return storage_ != nullptr; }
    // Nothing the player does can be kept (the storage said so as the game started, or a player's
    // window found no folder for it): the player is told once, on the level select.
    void cannot_keep() { notice_ = kCannotKeep; }
    static constexpr const char* kCannotKeep =
        "Your progress cannot be saved on this device: escapes and best times will not be kept.";
    // The page's line while its storage refuses saves (cleared, full); it goes on trying.
    static constexpr const char* kCannotKeepNow =
        "Your progress cannot be saved right now. The game keeps trying.";
    // The line for the player, once: empty when there is none or it was taken.
    std::string take_notice() { return std::exchange(notice_, std::string()); }
    const PlayerStore& store() const { return store_; }

    // ---- levels (the framework) ----
    // The level controller of the scene now starting: its run begins (a new game replaces the
    // level's saved run) unless it is being resumed.
    void level_started();
    // The level's clock, seconds played.
    void level_clock(double played);
    // The escape: best time and escaped kept, the saved run cleared. The best time of earlier
    // runs when one of them was faster than `played`.
    std::optional<double> level_escaped(double played);
    // The scene name of the level being played, "" outside a level.
    const std::string& playing() const { return playing_; }

    // ---- the sound setting (the in-level menu) ----
    bool sound_on() const;
    void set_sound(bool on);

    // ---- the level select ----
    const LevelRecord* level(std::string_view scene) const;
    const SavedRun* saved_run(std::string_view scene) const;
    // Resumes once the frame being stepped has ended (a button's click).
    void request_resume(std::string scene);
    // Loads the scene and replays its saved run. False with why: no run saved, or a run the
    // scene refuses (then the run is dropped, the level starts fresh and best times stay).
    bool resume(const std::string& scene, std::string& error);
    bool replaying() const { return replaying_; }
    // Asked now and then while a run is replayed: true stops the replay (the window is closing).
    // The saved run is then kept as it was and the level is left as it stood.
    void set_replay_stop(std::function<bool()> stop) { replay_stop_ = std::move(stop); }

    // ---- saving ----
    void save();
    // Saves and waits for the storage: the game is ending. An error, if any.
    std::string quit();

    // What is drawn, as one fingerprint: equal screens, equal fingerprints.
    static std::string screen_fingerprint(const Engine& engine);

    // ---- InputObserver ----
    void scene_starting() override;
    void scene_started() override;
    void frame(double dt) override;
    void pointer(Pointer kind, Vec2 canvas) override;
    void key(std::string_view key) override;

  private:
    void flush_pending();
    void record(const JournalEntry& entry);
    SavedRun* live_run();
    enum class Replayed { whole, refused, stopped };
    Replayed replay(const SavedRun& run, std::string& error);
    // The level's state now, kept in the run in place of the journal so far.
    void take_checkpoint(SavedRun& run);
    // The run's checkpoint restored into its scene as loaded; false with why.
    bool restore_checkpoint(const SavedRun& run, std::string& error);
    // The live run back to what was last saved of it.
    void keep_as_saved(SavedRun& run) const;
    void restore_host_sound();
    void apply_sound(bool on);

    Engine* engine_;
    StorageService* storage_ = nullptr;
    PlayerStore store_;
    std::string notice_;
    // What this game changed of the store since its last save, which the save keeps over
    // another game's: the levels whose runs it started, resumed, refused or ended, and the
    // sound setting.
    std::set<std::string, std::less<>> played_;
    bool set_sound_ = false;

    // Where the engine stood as the current scene started.
    TimeBase scene_start_;
    bool scene_sound_ = true;
    std::string scene_name_;
    std::string playing_;  // the level whose run is recorded, "" when none

    long pending_frames_ = 0;
    double pending_dt_ = 0.0;
    std::optional<Vec2> pending_hover_;
    long frames_since_save_ = 0;
    nlohmann::json as_loaded_;  // the level's scene right after its start-ups, null when unknown
    long frames_since_checkpoint_ = 0;
    struct SavedMark {  // the live run as last saved
        std::size_t entries = 0;
        std::size_t text = 0;
        long frames = 0;
        double seconds = 0.0;
        double played = 0.0;
    };
    SavedMark saved_;
    bool run_full_ = false;  // the live run reached what a store keeps: it stays as last saved
    double clock_ = 0.0;     // the level's clock as it last said
    bool save_due_ = false;
    bool replaying_ = false;
    std::function<bool()> replay_stop_;
    std::optional<bool> replay_sound_;      // the sound setting as the replayed run had it
    std::optional<double> escaped_faster_;  // what the level's escape answered
};

}  // namespace ge
