#include "progress/store.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/content_file.h"

namespace ge {

namespace {

using json = nlohmann::json;

// A failed check: the key path and what is wrong with it.
struct Refused {
    std::string where;
    std::string what;
};

const json& member(const json& object, const std::string& where, const char* key) {
    if (!object.is_object()) throw Refused{where, "not an object"};
    auto it = object.find(key);
    if (it == object.end()) throw Refused{where, std::string("has no \"") + key + "\""};
    return *it;
}

std::string path(const std::string& where, std::string_view key) {
    return where.empty() ? std::string(key) : where + "/" + std::string(key);
}
std::string path(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

bool boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) throw Refused{where, "not true or false"};
    return value.get<bool>();
}

double number(const json& value, const std::string& where, double low, double high) {
    if (!value.is_number()) throw Refused{where, "not a number"};
    const double n = value.get<double>();
    if (!std::isfinite(n) || n < low || n > high)
        throw Refused{where, "out of range (" + value.dump() + ")"};
    return n;
}

std::int64_t whole(const json& value, const std::string& where, std::int64_t low,
                   std::int64_t high) {
    if (!value.is_number_integer()) throw Refused{where, "not a whole number"};
    const auto n = value.get<std::int64_t>();
    if (n < low || n > high) throw Refused{where, "out of range (" + value.dump() + ")"};
    return n;
}

std::string text(const json& value, const std::string& where) {
    if (!value.is_string()) throw Refused{where, "not a string"};
    std::string s = value.get<std::string>();
    if (s.size() > kLongestStoredName) throw Refused{where, "longer than 200 characters"};
    return s;
}

template <class F>
void each_member(const json& object, const std::string& where, F&& f) {
    if (!object.is_object()) throw Refused{where, "not an object"};
    for (auto it = object.begin(); it != object.end(); ++it) f(it.key(), it.value());
}

void check_keys(const json& object, const std::string& where,
                std::initializer_list<std::string_view> known) {
    if (!object.is_object()) throw Refused{where, "not an object"};
    for (auto it = object.begin(); it != object.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            throw Refused{path(where, it.key()), "not a known key"};
}

LevelRecord read_level(const json& value, const std::string& where) {
    check_keys(value, where, {"escaped", "best_time"});
    LevelRecord level;
    level.escaped = boolean(member(value, where, "escaped"), path(where, "escaped"));
    if (auto it = value.find("best_time"); it != value.end())
        level.best_time = number(*it, path(where, "best_time"), 0.0, kLongestStoredTime);
    return level;
}

TimeBase read_start(const json& value, const std::string& where) {
    check_keys(value, where, {"frame", "time", "unscaled_time", "time_scale", "random"});
    TimeBase base;
    base.frame = static_cast<long>(whole(member(value, where, "frame"), path(where, "frame"), 0,
                                         std::numeric_limits<long>::max()));
    base.time = number(member(value, where, "time"), path(where, "time"), 0, 1e9);
    base.unscaled_time =
        number(member(value, where, "unscaled_time"), path(where, "unscaled_time"), 0, 1e9);
    base.time_scale = static_cast<float>(
        number(member(value, where, "time_scale"), path(where, "time_scale"), 0, 100));
    const json& random = member(value, where, "random");
    if (!random.is_number_unsigned()) throw Refused{path(where, "random"), "not a whole number"};
    base.random = random.get<std::uint64_t>();
    return base;
}

Vec2 point(const json& entry, const std::string& where) {
    const auto far = static_cast<double>(kFarthestStoredPixels);
    return {static_cast<float>(number(entry[1], path(where, 1), -far, far)),
            static_cast<float>(number(entry[2], path(where, 2), -far, far))};
}

JournalEntry read_entry(const json& entry, const std::string& where) {
    if (!entry.is_array() || entry.empty()) throw Refused{where, "not a journal entry"};
    JournalEntry e;
    auto expect_size = [&](std::size_t n) {
        if (entry.size() != n)
            throw Refused{
                where, "has " + std::to_string(entry.size()) + " values, not " + std::to_string(n)};
    };
    if (entry[0].is_number()) {  // [count, dt]
        expect_size(2);
        e.kind = JournalEntry::Kind::frames;
        e.count = static_cast<long>(whole(entry[0], path(where, 0), 1, 1LL << 30));
        e.dt = number(entry[1], path(where, 1), 0.0, kLongestStoredFrame);
        return e;
    }
    const std::string kind = text(entry[0], path(where, 0));
    if (kind == "d") {
        expect_size(4);
        e.kind = JournalEntry::Kind::down;
        e.at = point(entry, where);
        e.name = text(entry[3], path(where, 3));
    } else if (kind == "m" || kind == "u") {
        expect_size(3);
        e.kind = kind == "m" ? JournalEntry::Kind::move : JournalEntry::Kind::up;
        e.at = point(entry, where);
    } else if (kind == "k") {
        expect_size(2);
        e.kind = JournalEntry::Kind::key;
        e.name = text(entry[1], path(where, 1));
        if (e.name.empty()) throw Refused{path(where, 1), "an empty key name"};
    } else if (kind == "s") {
        expect_size(2);
        e.kind = JournalEntry::Kind::sound;
        e.on = boolean(entry[1], path(where, 1));
    } else {
        throw Refused{path(where, 0), "not a journal entry kind (\"" + kind + "\")"};
    }
    return e;
}

SavedRun read_run(const json& value, const std::string& where) {
    check_keys(value, where, {"start", "sound", "played", "screen", "journal"});
    SavedRun run;
    run.start = read_start(member(value, where, "start"), path(where, "start"));
    run.sound = boolean(member(value, where, "sound"), path(where, "sound"));
    run.played =
        number(member(value, where, "played"), path(where, "played"), 0.0, kLongestStoredTime);
    run.screen = text(member(value, where, "screen"), path(where, "screen"));
    const json& journal = member(value, where, "journal");
    const std::string at = path(where, "journal");
    if (!journal.is_array()) throw Refused{at, "not a list"};
    for (std::size_t i = 0; i < journal.size(); ++i)
        append_entry(run, read_entry(journal[i], path(at, i)));
    return run;
}

// The shortest decimal that reads back as the same number (the web build's library has no
// floating-point to_chars).
void append_number(std::string& out, double value) {
    char buffer[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    out += buffer;
}

void append_text(std::string& out, const std::string& value) {
    out += json(value).dump();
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
    try {
        if (!doc.is_object()) throw Refused{"(top)", "not an object"};
        check_keys(doc, "", {"game", "version", "sound", "levels", "runs"});
        if (member(doc, "(top)", "game") != "Great Escape")
            throw Refused{"game", "not the store of this game"};
        const std::int64_t version =
            whole(member(doc, "(top)", "version"), "version", 0, 1LL << 30);
        if (version != kStoreVersion)
            throw Refused{"version", "version " + std::to_string(version) + ", not " +
                                         std::to_string(kStoreVersion)};
        PlayerStore read;
        read.sound = boolean(member(doc, "(top)", "sound"), "sound");
        auto known_level = [&](const std::string& name, const std::string& where) {
            if (!levels.contains(name)) throw Refused{where, "not a level of the game"};
        };
        each_member(member(doc, "(top)", "levels"), "levels",
                    [&](const std::string& name, const json& value) {
                        known_level(name, path("levels", name));
                        read.levels[name] = read_level(value, path("levels", name));
                    });
        each_member(member(doc, "(top)", "runs"), "runs",
                    [&](const std::string& name, const json& value) {
                        known_level(name, path("runs", name));
                        read.runs[name] = read_run(value, path("runs", name));
                    });
        store = std::move(read);
        return true;
    } catch (const Refused& refused) {
        error = refused.where + ": " + refused.what;
    } catch (const json::exception& e) {
        error = std::string("(top): ") + e.what();
    }
    return false;
}

void append_entry(SavedRun& run, const JournalEntry& e) {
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
                      ",\n\"levels\":" + levels.dump() + ",\n\"runs\":{";
    bool first = true;
    for (const auto& [name, run] : store.runs) {
        if (!first) out += ",\n";
        first = false;
        const json start = {{"frame", run.start.frame},
                            {"time", run.start.time},
                            {"unscaled_time", run.start.unscaled_time},
                            {"time_scale", run.start.time_scale},
                            {"random", run.start.random}};
        out += json(name).dump() + ":{\"start\":" + start.dump() +
               ",\"sound\":" + (run.sound ? "true" : "false") + ",\"played\":";
        append_number(out, run.played);
        out +=
            ",\"screen\":" + json(run.screen).dump() + ",\n\"journal\":[" + run.journal_text + "]}";
    }
    out += "}}\n";
    return out;
}

}  // namespace ge
