/*
 * Turns the player's store into text and back, and joins two such texts into one. Reading parses
 * the JSON, checks it member by member and rebuilds each run through the same `append_entry` that
 * adds an entry to a run, so a loaded run carries ready-made journal text and totals. Writing
 * pastes that text, and a checkpoint's state, into the output as they stand. Merging reads both
 * sides, combines the structs and writes the result. A bad top key refuses the whole text, while a
 * bad level or run costs only itself.
 */
#include "progress/store.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "platform/decimal.h"
#include "platform/json_reader.h"

namespace ge {

namespace {

using json = nlohmann::json;

// A value as JSON text; a string that is not valid UTF-8 gets U+FFFD for its bad bytes.
std::string dumped(const json& value) {
    // Indent -1 keeps the text on one line. Without the replace handler, `dump` would throw on a
    // name with invalid UTF-8 and the save would fail.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads a parsed store, checking every field. A level's record or run that fails is left out
// with the first problem found in it; a store that is not this game's is refused whole.
class StoreReader {
  public:
    // `out` is assigned only on success. True does not mean that every record passed: those left
    // out are listed in `out.refused`.
    bool read(const json& doc, StoreReading& out);
    const std::string& problem() const { return problem_; }

  private:
    using Kind = JournalEntry::Kind;

    // The key of a level's record or run, its name cut short where it is absurdly long.
    static std::string level_key(const std::string& where, const std::string& name) {
        if (name.size() <= kLongestStoredName) return JsonReader::key(where, name);
        return JsonReader::key(where, name.substr(0, 40) + "...");
    }

    // Each member of `object` read into `out[name]`; one that fails is left out and said.
    template <class Record>
    void read_by_level(const json& object, const std::string& where,
                       bool (StoreReader::*read_one)(const json&, const std::string&, Record&),
                       std::map<std::string, Record, std::less<>>& out,
                       std::vector<std::string>& refused) {
        for (auto it = object.begin(); it != object.end(); ++it) {
            // Cleared for each member, as only the first problem is kept: an earlier member's
            // failure would otherwise hide this one's and be listed again.
            problem_.clear();
            const std::string at = level_key(where, it.key());
            // A fresh record each time, filled in place by `read_one`. It reaches `out` only after
            // a full pass, so a half-read record is dropped with its problem noted.
            Record record;
            if (it.key().empty() || it.key().size() > kLongestStoredName)
                reader_.fail(at, "expects a level's name of 1 to " +
                                     std::to_string(kLongestStoredName) + " bytes");
            else if ((this->*read_one)(it.value(), at, record))
                out[it.key()] = std::move(record);
            if (!problem_.empty()) refused.push_back(problem_);
        }
    }

    bool read_level(const json& value, const std::string& where, LevelRecord& level) {
        if (!reader_.known_keys(value, where, {"escaped", "best_time"})) return false;
        const json* escaped = reader_.member(value, where, "escaped");
        if (!escaped ||
            !reader_.boolean(*escaped, JsonReader::key(where, "escaped"), level.escaped))
            return false;
        // Optional: a level without it keeps an empty `best_time`, which is also how `write_store`
        // leaves it out.
        if (const json* best = JsonReader::optional(value, "best_time")) {
            double seconds = 0.0;  // an escape takes time: a best of 0 could never be beaten
            if (!reader_.number(*best, JsonReader::key(where, "best_time"), seconds, 0.0,
                                kLongestStoredTime, /*above=*/true))
                return false;
            level.best_time = seconds;
        }
        return true;
    }

    // `T` is deduced from `out`, `low` and `high` together, so the limits must have exactly the
    // field's type; hence `0.0f` for the float time scale and `std::int64_t{0}` for the frame.
    template <class T>
    bool field(const json& object, const std::string& where, const char* name, T& out, T low,
               T high) {
        const json* value = reader_.member(object, where, name);
        return value && reader_.number(*value, JsonReader::key(where, name), out, low, high);
    }

    // Restores where the engine stood. Every number but `random` has a range here; `random` may be
    // whatever its own type can hold.
    bool read_start(const json& v, const std::string& where, TimeBase& base) {
        std::int64_t frame = 0;
        const json* random = reader_.member(v, where, "random");
        if (!reader_.known_keys(v, where,
                                {"frame", "time", "unscaled_time", "time_scale", "random"}) ||
            !field(v, where, "frame", frame, std::int64_t{0}, kLatestStoredFrame) ||
            !field(v, where, "time", base.time, 0.0, kLatestStoredTime) ||
            !field(v, where, "unscaled_time", base.unscaled_time, 0.0, kLatestStoredTime) ||
            !field(v, where, "time_scale", base.time_scale, 0.0f, kLargestStoredTimeScale) ||
            !random || !reader_.number(*random, JsonReader::key(where, "random"), base.random))
            return false;
        base.frame = static_cast<long>(frame);
        return true;
    }

    // Indexing a const JSON array past its end is undefined, so callers must have checked the
    // entry's length with `values` first.
    bool read_point(const json& entry, const std::string& where, Vec2& at) {
        return reader_.number(entry[1], JsonReader::key(where, 1), at.x, -kFarthestStoredPixels,
                              kFarthestStoredPixels) &&
               reader_.number(entry[2], JsonReader::key(where, 2), at.y, -kFarthestStoredPixels,
                              kFarthestStoredPixels);
    }

    // An exact count: a surplus value is refused just as a missing one is.
    bool values(const json& entry, const std::string& where, std::size_t n) {
        return entry.size() == n || reader_.fail(where, "expects " + std::to_string(n) + " values");
    }

    // The first element decides the shape: [120, 0.5] is 120 frames of half a second, and ["d",
    // 40, 25, "door"] a press at (40, 25) that hit "door". Fields the kind does not use keep their
    // defaults, so `e` should come in fresh.
    bool read_entry(const json& entry, const std::string& where, JournalEntry& e) {
        // Must come before `entry[0]` is touched, which an empty array does not have.
        if (!entry.is_array() || entry.empty())
            return reader_.fail(where, "expects a journal entry ([N, DT] or [KIND, ...])");
        // A stretch needs at least one frame, but a frame may last 0 seconds.
        if (entry[0].is_number()) {  // [count, dt]
            e.kind = Kind::frames;
            return values(entry, where, 2) &&
                   reader_.number(entry[0], JsonReader::key(where, 0), e.count, 1L,
                                  kMostReplayedFrames) &&
                   reader_.number(entry[1], JsonReader::key(where, 1), e.dt, 0.0,
                                  kLongestStoredFrame);
        }
        std::string kind;
        if (!reader_.text(entry[0], JsonReader::key(where, 0), kind, kLongestStoredName))
            return false;
        // A press alone carries a name, and it may be empty, for a press that hit nothing.
        if (kind == "d") {
            e.kind = Kind::down;
            return values(entry, where, 4) && read_point(entry, where, e.at) &&
                   reader_.text(entry[3], JsonReader::key(where, 3), e.name, kLongestStoredName);
        }
        if (kind == "m" || kind == "u") {
            e.kind = kind == "m" ? Kind::move : Kind::up;
            return values(entry, where, 3) && read_point(entry, where, e.at);
        }
        if (kind == "k") {
            e.kind = Kind::key;
            if (!values(entry, where, 2) ||
                !reader_.text(entry[1], JsonReader::key(where, 1), e.name, kLongestStoredName))
                return false;
            // Unlike a press, a key entry means nothing without its name, so "" is refused.
            return !e.name.empty() ||
                   reader_.fail(JsonReader::key(where, 1), "expects a key's name");
        }
        if (kind == "s") {
            e.kind = Kind::sound;
            return values(entry, where, 2) &&
                   reader_.boolean(entry[1], JsonReader::key(where, 1), e.on);
        }
        return reader_.fail(JsonReader::key(where, 0),
                            "expects a journal entry's kind (d, m, u, "
                            "k or s), not \"" +
                                kind + "\"");
    }

    // The checkpoint's state is checked against the scene when it is restored.
    bool read_checkpoint(const json& value, const std::string& where, SavedRun& run) {
        // `played` is the level's clock at the point where the journal begins, and `read_run`
        // later adds the journal's seconds to it.
        const json* state = reader_.member(value, where, "state");
        if (!reader_.known_keys(value, where, {"played", "state"}) ||
            !field(value, where, "played", run.checkpoint_played, 0.0, kLongestStoredTime) ||
            !state || !reader_.object(*state, JsonReader::key(where, "state")))
            return false;
        // Kept as text, not as a parsed value, so `write_store` can paste it back. Even an empty
        // state becomes "{}", so an empty `checkpoint` string can only mean that there is none.
        run.checkpoint = dumped(*state);
        return true;
    }

    // Reads the fixed fields first and the journal last, because the check on `played` needs both
    // the checkpoint's clock and the journal's total time. One bad entry refuses the whole run, as
    // a replay with a gap would end up somewhere else.
    bool read_run(const json& value, const std::string& where, SavedRun& run) {
        const json* start = reader_.member(value, where, "start");
        const json* sound = reader_.member(value, where, "sound");
        const json* screen = reader_.member(value, where, "screen");
        const json* journal = reader_.member(value, where, "journal");
        const std::string at = JsonReader::key(where, "journal");
        if (!reader_.known_keys(value, where,
                                {"start", "sound", "played", "screen", "checkpoint", "journal"}) ||
            !start || !read_start(*start, JsonReader::key(where, "start"), run.start) || !sound ||
            !reader_.boolean(*sound, JsonReader::key(where, "sound"), run.sound) ||
            !field(value, where, "played", run.played, 0.0, kLongestStoredTime) || !screen ||
            !reader_.text(*screen, JsonReader::key(where, "screen"), run.screen,
                          kLongestStoredName) ||
            !journal || !reader_.list(*journal, at))
            return false;
        // Without a checkpoint, its text stays empty and its clock 0: the journal then begins at
        // the scene's start.
        if (const json* checkpoint = JsonReader::optional(value, "checkpoint");
            checkpoint && !read_checkpoint(*checkpoint, JsonReader::key(where, "checkpoint"), run))
            return false;
        for (std::size_t i = 0; i < journal->size(); ++i) {
            JournalEntry e;
            if (!read_entry((*journal)[i], JsonReader::key(at, i), e)) return false;
            // Builds the list, the text and the totals together, so the stored journal is encoded
            // afresh rather than copied from the input.
            append_entry(run, e);
            // Checked after each entry, not once at the end: the total is at most 432000 before an
            // entry that adds at most 432000, so it cannot overflow.
            if (run.frames > kMostReplayedFrames)
                return reader_.fail(at, "expects at most " + std::to_string(kMostReplayedFrames) +
                                            " frames in all");
            // The count alone is not enough: 7201 frames of 1 second pass it but exceed the 7200
            // seconds allowed.
            if (run.seconds > kLongestReplayedTime)
                return reader_.fail(at, "expects frames of at most " +
                                            decimal(kLongestReplayedTime) + " seconds in all");
        }
        // With a checkpoint at 60, a journal of 30 seconds and a start time of 100, the slack is
        // 1.00013, so 91 is accepted and 92 refused. A smaller `played` passes, since the clock
        // stands still while paused.
        if (run.played > run.checkpoint_played + run.seconds + clock_slack(run))
            return reader_.fail(JsonReader::key(where, "played"),
                                "expects at most the " +
                                    decimal(run.checkpoint_played + run.seconds) +
                                    " seconds of the checkpoint's clock and the journal's frames");
        return true;
    }

    std::string problem_;  // the first since it was last cleared
    // The callback holds `this`, so a copied or moved StoreReader would report into the original's
    // `problem_`. Keeping the first message preserves the innermost key when outer checks fail
    // after it.
    JsonReader reader_{[this](const std::string& key, const std::string& message) {
        if (problem_.empty()) problem_ = key + ": " + message;
    }};
};

// Checks the top level strictly, then hands levels and runs to `read_by_level`, whose failures do
// not change the result.
bool StoreReader::read(const json& doc, StoreReading& out) {
    std::int64_t version = 0;
    const json* game = reader_.member(doc, "", "game");
    const json* version_value = reader_.member(doc, "", "version");
    const json* sound = reader_.member(doc, "", "sound");
    const json* levels = reader_.member(doc, "", "levels");
    const json* runs = reader_.member(doc, "", "runs");
    if (!reader_.known_keys(doc, "", {"game", "version", "sound", "levels", "runs"}) || !game)
        return false;
    // Also true for a value that is not a string. Compared before the version, so a text with both
    // wrong is refused for its game.
    if (*game != "Great Escape") return reader_.fail("game", "expects \"Great Escape\"");
    if (!version_value || !reader_.number(*version_value, "version", version)) return false;
    // Only an exact match is read; older and newer versions are refused alike.
    if (version != kStoreVersion)
        return reader_.fail("version", "expects " + std::to_string(kStoreVersion) + ", not " +
                                           std::to_string(version));
    // Filled locally and moved out at the end, so a refusal leaves the caller's `out` as it was.
    StoreReading read;
    if (!sound || !reader_.boolean(*sound, "sound", read.store.sound) || !levels ||
        !reader_.object(*levels, "levels") || !runs || !reader_.object(*runs, "runs"))
        return false;
    read_by_level(*levels, "levels", &StoreReader::read_level, read.store.levels, read.refused);
    read_by_level(*runs, "runs", &StoreReader::read_run, read.store.runs, read.refused);
    out = std::move(read);
    return true;
}

void append_number(std::string& out, double value) {
    out += decimal(value);
}

// Goes through JSON for the quotes and escapes: a name holding a quote mark would otherwise end
// the string early and spoil the journal text.
void append_text(std::string& out, const std::string& value) {
    out += dumped(json(value));
}

}  // namespace

// `error` is set only on false, either by the parser or by the first failed check. On true the
// caller should still look at `out.refused`.
bool read_store(std::string_view text, StoreReading& out, std::string& error) {
    json doc;
    FileError file_error;
    if (!parse_json(text, doc, file_error)) {
        error = file_error.text();
        return false;
    }
    StoreReader reader;
    if (reader.read(doc, out)) return true;
    error = reader.problem();
    return false;
}

// One second, plus a millionth of the engine time at the journal's end, because a float's rounding
// step grows with its value. A start time of 1e9 gives about 1001 seconds.
double clock_slack(const SavedRun& run) {
    return 1.0 + 1e-6 * (run.start.time + run.seconds);
}

// Keeps `journal`, `journal_text`, `frames` and `seconds` in step; adding to one of them directly
// would make the saved text differ from the run in memory. Limits are left to `read_run`.
void append_entry(SavedRun& run, const JournalEntry& e) {
    if (e.kind == JournalEntry::Kind::frames) {
        run.frames += e.count;
        run.seconds += static_cast<double>(e.count) * e.dt;
    }
    std::string& out = run.journal_text;
    // The comma goes before every entry but the first, so the text can be wrapped in brackets at
    // any moment.
    if (!out.empty()) out += ',';
    using Kind = JournalEntry::Kind;
    out += '[';
    switch (e.kind) {
        case Kind::frames:
            out += std::to_string(e.count) + ',';
            append_number(out, e.dt);
            break;
        case Kind::down:
        case Kind::move:
        case Kind::up:
            // The lengths must match what `read_entry` expects: four values for a press, three for
            // a move or a release.
            out += e.kind == Kind::down ? "\"d\"," : e.kind == Kind::move ? "\"m\"," : "\"u\",";
            append_number(out, e.at.x);
            out += ',';
            append_number(out, e.at.y);
            if (e.kind == Kind::down) {
                out += ',';
                append_text(out, e.name);
            }
            break;
        case Kind::key:
            out += "\"k\",";
            append_text(out, e.name);
            break;
        case Kind::sound:
            out += e.on ? "\"s\",true" : "\"s\",false";
            break;
    }
    out += ']';
    run.journal.push_back(e);
}

std::string merge_stores(const std::string& mine, const std::string& theirs,
                         const std::set<std::string, std::less<>>& mine_played,
                         bool mine_set_sound) {
    StoreReading ours, other;
    std::string error;
    // If either text cannot be read, `mine` is returned unchanged, even when it is the unreadable
    // one.
    if (!read_store(theirs, other, error) || !read_store(mine, ours, error)) return mine;
    // Starts from `theirs`, so what `mine` does not touch below stays as the other game left it.
    PlayerStore merged = std::move(other.store);
    for (const auto& [name, level] : ours.store.levels) {
        // Creates an empty record where `theirs` has none, which then simply takes over ours.
        LevelRecord& into = merged.levels[name];
        into.escaped = into.escaped || level.escaped;
        // The smaller time wins: 90.5 replaces 95, and a missing time never replaces a known one.
        if (level.best_time && (!into.best_time || *level.best_time < *into.best_time))
            into.best_time = level.best_time;
    }
    for (const std::string& name : mine_played) {
        auto it = ours.store.runs.find(name);
        // A level that was played but has no run now has had its run ended; without the erase, the
        // other store's run for it would come back.
        if (it == ours.store.runs.end())
            merged.runs.erase(name);
        else
            merged.runs[name] = std::move(it->second);
    }
    if (mine_set_sound) merged.sound = ours.store.sound;
    return write_store(merged);
}

// Assembled by hand around the ready-made pieces, so `journal_text` and `checkpoint` must already
// be valid JSON: nothing here checks or escapes them. Both maps are sorted, so levels and runs
// come out in name order.
std::string write_store(const PlayerStore& store) {
    json levels = json::object();
    for (const auto& [name, level] : store.levels) {
        // A braced list of pairs that start with a string becomes a JSON object, not an array;
        // `start` below relies on the same rule.
        json l = {{"escaped", level.escaped}};
        if (level.best_time) l["best_time"] = *level.best_time;
        levels[name] = l;
    }
    std::string out = "{\"game\":\"Great Escape\",\"version\":" + std::to_string(kStoreVersion) +
                      ",\"sound\":" + (store.sound ? "true" : "false") +
                      ",\n\"levels\":" + dumped(levels) + ",\n\"runs\":{";
    bool first = true;
    for (const auto& [name, run] : store.runs) {
        if (!first) out += ",\n";
        first = false;
        const json start = {{"frame", run.start.frame},
                            {"time", run.start.time},
                            {"unscaled_time", run.start.unscaled_time},
                            {"time_scale", run.start.time_scale},
                            {"random", run.start.random}};
        out += dumped(json(name)) + ":{\"start\":" + dumped(start) +
               ",\"sound\":" + (run.sound ? "true" : "false") + ",\"played\":";
        append_number(out, run.played);
        out += ",\"screen\":" + dumped(json(run.screen));
        // Left out when empty, as "state" with no value after it would make the whole store
        // unreadable. Its clock is then not written either and reads back as 0.
        if (!run.checkpoint.empty()) {
            out += ",\n\"checkpoint\":{\"played\":";
            append_number(out, run.checkpoint_played);
            out += ",\"state\":" + run.checkpoint + "}";
        }
        // A run with no entries gives "[]", which reads back as an empty journal.
        out += ",\n\"journal\":[" + run.journal_text + "]}";
    }
    out += "}}\n";
    return out;
}

}  // namespace ge
