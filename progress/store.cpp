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

namespace ge {

namespace {

using json = nlohmann::json;

std::string path(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "/" + std::string(key);
}
std::string path(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// A value as JSON text; a string that is not valid UTF-8 gets U+FFFD for its bad bytes.
std::string dumped(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads a parsed store, checking every field. The first check that fails is kept as the error
// and every reader returns false at once; a missing value (nullptr) was refused already.
class StoreReader {
  public:
    explicit StoreReader(const std::set<std::string, std::less<>>& levels) : levels_(levels) {}

    bool read(const json& doc, PlayerStore& store);
    const std::string& error() const { return error_; }

  private:
    bool refuse(const std::string& where, const std::string& what) {
        error_ = (where.empty() ? "(top)" : where) + ": " + what;
        return false;
    }

    const json* member(const json& object, const std::string& where, const char* key) {
        if (!object.is_object()) {
            refuse(where, "not an object");
            return nullptr;
        }
        auto it = object.find(key);
        if (it == object.end()) {
            refuse(where, std::string("has no \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    }

    bool boolean(const json* value, const std::string& where, bool& out) {
        if (!value) return false;
        if (!value->is_boolean()) return refuse(where, "not true or false");
        out = value->get<bool>();
        return true;
    }

    template <class Number>
    bool number(const json* value, const std::string& where, double low, double high, Number& out) {
        if (!value) return false;
        if (!value->is_number()) return refuse(where, "not a number");
        const double n = value->get<double>();
        if (!std::isfinite(n) || n < low || n > high)
            return refuse(where, "out of range (" + dumped(*value) + ")");
        out = static_cast<Number>(n);
        return true;
    }

    // A whole number within [low, high]; one beyond 64 bits is refused as out of range.
    template <class Whole>
    bool whole(const json* value, const std::string& where, std::int64_t low, std::int64_t high,
               Whole& out) {
        if (!value) return false;
        if (!value->is_number_integer()) return refuse(where, "not a whole number");
        const bool too_big = value->is_number_unsigned() &&
                             value->get<std::uint64_t>() > static_cast<std::uint64_t>(high);
        const auto n = value->get<std::int64_t>();
        if (too_big || n < low || n > high)
            return refuse(where, "out of range (" + dumped(*value) + ")");
        out = static_cast<Whole>(n);
        return true;
    }

    bool unsigned_whole(const json* value, const std::string& where, std::uint64_t& out) {
        if (!value) return false;
        if (!value->is_number_unsigned()) return refuse(where, "not a whole number");
        out = value->get<std::uint64_t>();
        return true;
    }

    bool text(const json* value, const std::string& where, std::string& out) {
        if (!value) return false;
        if (!value->is_string()) return refuse(where, "not a string");
        const auto& s = value->get_ref<const std::string&>();
        if (s.size() > kLongestStoredName) return refuse(where, "longer than 200 characters");
        out = s;
        return true;
    }

    bool check_keys(const json& object, const std::string& where,
                    std::initializer_list<std::string_view> known) {
        if (!object.is_object()) return refuse(where, "not an object");
        for (auto it = object.begin(); it != object.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                return refuse(path(where, it.key()), "not a known key");
        return true;
    }

    // Each member of `object`, by a scene name of the game, read into `out[name]`.
    template <class Record>
    bool read_by_level(const json* object, const std::string& where,
                       bool (StoreReader::*read_one)(const json&, const std::string&, Record&),
                       std::map<std::string, Record, std::less<>>& out) {
        if (!object) return false;
        if (!object->is_object()) return refuse(where, "not an object");
        for (auto it = object->begin(); it != object->end(); ++it) {
            const std::string at = path(where, it.key());
            if (!levels_.contains(it.key())) return refuse(at, "not a level of the game");
            if (!(this->*read_one)(it.value(), at, out[it.key()])) return false;
        }
        return true;
    }

    bool read_level(const json& value, const std::string& where, LevelRecord& level) {
        if (!check_keys(value, where, {"escaped", "best_time"}) ||
            !boolean(member(value, where, "escaped"), path(where, "escaped"), level.escaped))
            return false;
        if (auto it = value.find("best_time"); it != value.end()) {
            double best = 0.0;
            if (!number(&*it, path(where, "best_time"), 0.0, kLongestStoredTime, best))
                return false;
            if (best <= 0.0)  // an escape takes time, and a best time of 0 could never be beaten
                return refuse(path(where, "best_time"), "out of range (" + dumped(*it) + ")");
            level.best_time = best;
        }
        return true;
    }

    bool read_start(const json* value, const std::string& where, TimeBase& base) {
        if (!value) return false;
        const json& v = *value;
        return check_keys(v, where, {"frame", "time", "unscaled_time", "time_scale", "random"}) &&
               whole(member(v, where, "frame"), path(where, "frame"), 0, kLatestStoredFrame,
                     base.frame) &&
               number(member(v, where, "time"), path(where, "time"), 0, 1e9, base.time) &&
               number(member(v, where, "unscaled_time"), path(where, "unscaled_time"), 0, 1e9,
                      base.unscaled_time) &&
               number(member(v, where, "time_scale"), path(where, "time_scale"), 0,
                      kLargestStoredTimeScale, base.time_scale) &&
               unsigned_whole(member(v, where, "random"), path(where, "random"), base.random);
    }

    bool read_point(const json& entry, const std::string& where, Vec2& at) {
        const auto far = static_cast<double>(kFarthestStoredPixels);
        return number(&entry[1], path(where, 1), -far, far, at.x) &&
               number(&entry[2], path(where, 2), -far, far, at.y);
    }

    bool expect_size(const json& entry, const std::string& where, std::size_t n) {
        if (entry.size() == n) return true;
        return refuse(where,
                      "has " + std::to_string(entry.size()) + " values, not " + std::to_string(n));
    }

    bool read_entry(const json& entry, const std::string& where, JournalEntry& e) {
        using Kind = JournalEntry::Kind;
        if (!entry.is_array() || entry.empty()) return refuse(where, "not a journal entry");
        if (entry[0].is_number()) {  // [count, dt]
            e.kind = Kind::frames;
            return expect_size(entry, where, 2) &&
                   whole(&entry[0], path(where, 0), 1, kMostReplayedFrames, e.count) &&
                   number(&entry[1], path(where, 1), 0.0, kLongestStoredFrame, e.dt);
        }
        std::string kind;
        if (!text(&entry[0], path(where, 0), kind)) return false;
        if (kind == "d") {
            e.kind = Kind::down;
            return expect_size(entry, where, 4) && read_point(entry, where, e.at) &&
                   text(&entry[3], path(where, 3), e.name);
        }
        if (kind == "m" || kind == "u") {
            e.kind = kind == "m" ? Kind::move : Kind::up;
            return expect_size(entry, where, 3) && read_point(entry, where, e.at);
        }
        if (kind == "k") {
            e.kind = Kind::key;
            if (!expect_size(entry, where, 2) || !text(&entry[1], path(where, 1), e.name))
                return false;
            return !e.name.empty() || refuse(path(where, 1), "an empty key name");
        }
        if (kind == "s") {
            e.kind = Kind::sound;
            return expect_size(entry, where, 2) && boolean(&entry[1], path(where, 1), e.on);
        }
        return refuse(path(where, 0), "not a journal entry kind (\"" + kind + "\")");
    }

    // The checkpoint's state is checked against the scene when it is restored.
    bool read_checkpoint(const json& value, const std::string& where, SavedRun& run) {
        if (!check_keys(value, where, {"played", "state"}) ||
            !number(member(value, where, "played"), path(where, "played"), 0.0, kLongestStoredTime,
                    run.checkpoint_played))
            return false;
        const json* state = member(value, where, "state");
        if (!state) return false;
        if (!state->is_object()) return refuse(path(where, "state"), "not an object");
        run.checkpoint = dumped(*state);
        return true;
    }

    bool read_run(const json& value, const std::string& where, SavedRun& run) {
        if (!check_keys(value, where,
                        {"start", "sound", "played", "screen", "checkpoint", "journal"}) ||
            !read_start(member(value, where, "start"), path(where, "start"), run.start) ||
            !boolean(member(value, where, "sound"), path(where, "sound"), run.sound) ||
            !number(member(value, where, "played"), path(where, "played"), 0.0, kLongestStoredTime,
                    run.played) ||
            !text(member(value, where, "screen"), path(where, "screen"), run.screen))
            return false;
        if (value.contains("checkpoint") &&
            !read_checkpoint(value["checkpoint"], path(where, "checkpoint"), run))
            return false;
        const json* journal = member(value, where, "journal");
        const std::string at = path(where, "journal");
        if (!journal) return false;
        if (!journal->is_array()) return refuse(at, "not a list");
        for (std::size_t i = 0; i < journal->size(); ++i) {
            JournalEntry e;
            if (!read_entry((*journal)[i], path(at, i), e)) return false;
            append_entry(run, e);
            if (run.frames > kMostReplayedFrames)
                return refuse(at, "more than " + std::to_string(kMostReplayedFrames) + " frames");
            if (run.seconds > kLongestReplayedTime)
                return refuse(at,
                              "frames of more than " + decimal(kLongestReplayedTime) + " seconds");
        }
        if (run.played > run.checkpoint_played + run.seconds + clock_slack(run))
            return refuse(path(where, "played"),
                          "longer than its journal's frames (" + decimal(run.seconds) + ")");
        return true;
    }

    const std::set<std::string, std::less<>>& levels_;
    std::string error_;
};

bool StoreReader::read(const json& doc, PlayerStore& store) {
    if (!doc.is_object()) return refuse("", "not an object");
    if (!check_keys(doc, "", {"game", "version", "sound", "levels", "runs"})) return false;
    const json* game = member(doc, "", "game");
    if (!game) return false;
    if (*game != "Great Escape") return refuse("game", "not the store of this game");
    std::int64_t version = 0;
    if (!whole(member(doc, "", "version"), "version", 0, 1LL << 30, version)) return false;
    if (version != kStoreVersion)
        return refuse("version", "version " + std::to_string(version) + ", not " +
                                     std::to_string(kStoreVersion));
    PlayerStore read;
    if (!boolean(member(doc, "", "sound"), "sound", read.sound) ||
        !read_by_level(member(doc, "", "levels"), "levels", &StoreReader::read_level,
                       read.levels) ||
        !read_by_level(member(doc, "", "runs"), "runs", &StoreReader::read_run, read.runs))
        return false;
    store = std::move(read);
    return true;
}

void append_number(std::string& out, double value) {
    out += decimal(value);
}

void append_text(std::string& out, const std::string& value) {
    out += dumped(json(value));
}

}  // namespace

bool read_store(std::string_view text_in, const std::set<std::string, std::less<>>& levels,
                PlayerStore& store, std::string& error) {
    json doc;
    FileError file_error;
    if (!parse_json(text_in, doc, file_error)) {
        error = file_error.text();
        return false;
    }
    StoreReader reader(levels);
    if (reader.read(doc, store)) return true;
    error = reader.error();
    return false;
}

double clock_slack(const SavedRun& run) {
    return 1.0 + 1e-6 * (run.start.time + run.seconds);
}

void append_entry(SavedRun& run, const JournalEntry& e) {
    if (e.kind == JournalEntry::Kind::frames) {
        run.frames += e.count;
        run.seconds += static_cast<double>(e.count) * e.dt;
    }
    std::string& out = run.journal_text;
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

std::string write_store(const PlayerStore& store) {
    json levels = json::object();
    for (const auto& [name, level] : store.levels) {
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
        if (!run.checkpoint.empty()) {
            out += ",\n\"checkpoint\":{\"played\":";
            append_number(out, run.checkpoint_played);
            out += ",\"state\":" + run.checkpoint + "}";
        }
        out += ",\n\"journal\":[" + run.journal_text + "]}";
    }
    out += "}}\n";
    return out;
}

}  // namespace ge
