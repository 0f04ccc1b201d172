#pragma once
// What is kept of the player between runs, and its text form (README.md): each level's best time
// and whether it was escaped, the sound setting, and each level's run in progress as a journal.
// Reading checks every field; a text that fails is refused whole with the key that failed.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/geometry.h"

namespace ge {

inline constexpr int kStoreVersion = 1;

struct LevelRecord {
    bool escaped = false;
    std::optional<double> best_time;  // seconds of the fastest escape
};

// One thing the player did, or a stretch of frames, in the order it happened.
struct JournalEntry {
    enum class Kind { frames, down, move, up, key, sound };
    Kind kind = Kind::frames;
    long count = 0;      // frames: how many
    double dt = 0.0;     // frames: seconds each
    Vec2 at{};           // down, move, up
    std::string name{};  // down: the object the press hit ("" for none); key: the key
    bool on = true;      // sound: the setting applied
};

struct SavedRun {
    TimeBase start;       // where the engine stood as the level's scene started
    bool sound = true;    // the sound setting then
    double played = 0.0;  // the level's clock, seconds
    std::string screen;   // fingerprint of what was drawn when saved
    // The level's whole state where the journal begins, as its difference from the scene as
    // loaded (JSON text, checked against the scene as it is restored); empty when the journal
    // begins as the scene started. And the level's clock then.
    std::string checkpoint;
    double checkpoint_played = 0.0;
    std::vector<JournalEntry> journal;
    std::string journal_text;  // the same entries as the store writes them, comma-separated
    long frames = 0;           // the journal's frames in all
    double seconds = 0.0;      // and the time they take
};

struct PlayerStore {
    bool sound = true;
    std::map<std::string, LevelRecord, std::less<>> levels;  // by scene name
    std::map<std::string, SavedRun, std::less<>> runs;       // by scene name
};

// Sane limits of stored values.
inline constexpr double kLongestStoredTime = 100.0 * 3600.0;  // seconds
inline constexpr double kLatestStoredTime = 1e9;              // the engine's clocks, seconds
inline constexpr double kLongestStoredFrame = 1.0;            // seconds of one frame
// A saved run's whole journal, so that Continue stays short: two hours of frames at 60 a second,
// and two hours of time in them.
inline constexpr long kMostReplayedFrames = 2L * 3600 * 60;
inline constexpr double kLongestReplayedTime = 2.0 * 3600.0;  // seconds
// The engine's frame count at a run's start: far below where counting on would overflow.
inline constexpr std::int64_t kLatestStoredFrame = std::int64_t{1} << 53;
// The game runs its clock at 0 (paused) or 1.
inline constexpr float kLargestStoredTimeScale = 1.0f;
inline constexpr float kFarthestStoredPixels = 10000.0f;
inline constexpr std::size_t kLongestStoredName = 200;
// A checkpoint's text: far more than any level's state differs from its scene as loaded.
inline constexpr std::size_t kLongestStoredCheckpoint = 256 * 1024;

// What was read of a store: every level's record and run that passed its checks (levels the
// build lacks too: a newer build may have them), and each one left out, with the key that
// failed: "runs.park.journal[12][1]: expects a number from 0 to 1".
struct StoreReading {
    PlayerStore store;
    std::vector<std::string> refused;
};
// Reads a store. False with what is wrong when the text is not this game's store at all (not
// JSON, another game or version, a top key wrong): nothing of it is kept then.
bool read_store(std::string_view text, StoreReading& out, std::string& error);

// Two games' stores as one, so neither loses anything: the best of each level's best times,
// escaped where either escaped, the runs of the levels `mine_played` (its runs, or none where
// it has none) and of every other level `theirs`; the sound setting of `mine` where
// `mine_set_sound`. A `theirs` that is not a store gives way to `mine`.
std::string merge_stores(const std::string& mine, const std::string& theirs,
                         const std::set<std::string, std::less<>>& mine_played,
                         bool mine_set_sound);

// The store as text. Each run's journal goes in as its `journal_text`, so a long run is not
// encoded again on every save.
std::string write_store(const PlayerStore& store);
// What a run's level clock may be off by, as a float clock rounds: the clock shows at most the
// time of the journal's frames (it runs at most at the time scale of 1), and a replay at most
// what the run claims to have played, each give or take this.
double clock_slack(const SavedRun& run);
// Adds one entry to a run: to its list and, comma-separated, to its text.
void append_entry(SavedRun& run, const JournalEntry& entry);

}  // namespace ge
