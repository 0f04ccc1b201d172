#include "sound/recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "sound/synth.h"

namespace ge::sound {
namespace {

using nlohmann::json;

// The first problem found, at its key; the reading stops there.
struct BadKey {
    std::string key;
    std::string message;
};

bool fail(BadKey& bad, std::string key, std::string message) {
    bad = {std::move(key), std::move(message)};
    return false;
}

// Every number of a recipe lies within this, so what is computed from it stays finite.
constexpr double kLargestNumber = 1e6;
constexpr double kLongestClip = 600.0;  // seconds
constexpr std::size_t kMostLayers = 10000;
constexpr int kMostRepeats = 1000;

bool number(const json& j, const std::string& key, double& out, BadKey& bad) {
    if (!j.is_number()) return fail(bad, key, "expected a number");
    const double v = j.get<double>();
    if (!(std::fabs(v) <= kLargestNumber)) return fail(bad, key, "must lie within -1e6 to 1e6");
    out = v;
    return true;
}

bool positive(const json& j, const std::string& key, double& out, BadKey& bad) {
    double v = 0;
    if (!number(j, key, v, bad)) return false;
    if (v < 0) return fail(bad, key, "must not be negative");
    out = v;
    return true;
}

bool numbers(const json& j, const std::string& key, std::size_t min, std::size_t max,
             std::vector<double>& out, BadKey& bad) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        return fail(bad, key,
                    "expected a list of " + std::to_string(min) +
                        (min == max ? "" : " to " + std::to_string(max)) + " numbers");
    out.clear();
    for (std::size_t i = 0; i < j.size(); ++i) {
        double v = 0;
        if (!number(j[i], key + "[" + std::to_string(i) + "]", v, bad)) return false;
        out.push_back(v);
    }
    return true;
}

bool wave_named(const json& j, const std::string& key, Wave& out, BadKey& bad) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::sine},
                                                       {"triangle", Wave::triangle},
                                                       {"square", Wave::square},
                                                       {"saw", Wave::saw},
                                                       {"noise", Wave::noise}};
    if (!j.is_string()) return fail(bad, key, "expected a wave name");
    const std::string& name = j.get_ref<const std::string&>();
    auto it = kWaves.find(name);
    if (it == kWaves.end()) return fail(bad, key, "unknown wave \"" + name + "\"");
    out = it->second;
    return true;
}

// A frequency: a number (Hz, or a MIDI note number where `midi`) or a note name.
bool note_value(const json& j, const std::string& key, bool midi, double& out, BadKey& bad) {
    if (j.is_number() && midi) {
        double note = 0;
        if (!number(j, key, note, bad)) return false;
        if (note < 0 || note > 135) return fail(bad, key, "a MIDI note from 0 to 135");
        out = 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
        return true;
    }
    if (j.is_number()) {
        double hz = 0;
        if (!number(j, key, hz, bad)) return false;
        if (hz <= 0) return fail(bad, key, "must be above 0 Hz");
        out = hz;
        return true;
    }
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        auto f = note_frequency(name);
        if (!f) return fail(bad, key, "unknown note \"" + name + "\"");
        out = *f;
        return true;
    }
    return fail(bad, key, "expected a note name or MIDI number");
}

// One layer's own keys, on top of defaults.
bool read_layer(const json& j, const std::string& key, Layer& l, BadKey& bad) {
    if (!j.is_object()) return fail(bad, key, "expected an object");
    static const std::vector<std::string> kKnown = {
        "wave",    "at",       "dur", "freq",   "to",   "env",   "partials", "fm",    "vibrato",
        "lowpass", "highpass", "amp", "repeat", "seed", "notes", "bpm",      "legato"};
    for (const auto& [name, value] : j.items())
        if (std::find(kKnown.begin(), kKnown.end(), name) == kKnown.end())
            return fail(bad, key + "/" + name, "unknown key");

    auto sub = [&](const char* name) { return key + "/" + name; };
    if (j.contains("wave") && !wave_named(j["wave"], sub("wave"), l.wave, bad)) return false;
    if (j.contains("at") && !positive(j["at"], sub("at"), l.at, bad)) return false;
    if (j.contains("dur") && !positive(j["dur"], sub("dur"), l.dur, bad)) return false;
    if (j.contains("freq") && !note_value(j["freq"], sub("freq"), false, l.freq, bad)) return false;
    if (j.contains("to")) {
        double to = 0;
        if (!note_value(j["to"], sub("to"), false, to, bad)) return false;
        l.to = to;
    }
    if (j.contains("env")) {
        std::vector<double> e;
        if (!numbers(j["env"], sub("env"), 4, 4, e, bad)) return false;
        for (double v : e)
            if (v < 0) return fail(bad, sub("env"), "must not be negative");
        l.env = {e[0], e[1], std::min(e[2], 1.0), e[3]};
    }
    if (j.contains("partials")) {
        const json& p = j["partials"];
        if (!p.is_array() || p.empty())
            return fail(bad, sub("partials"), "expected [[ratio, amp]...]");
        l.partials.clear();
        for (std::size_t i = 0; i < p.size(); ++i) {
            std::vector<double> pair;
            if (!numbers(p[i], sub("partials") + "[" + std::to_string(i) + "]", 2, 2, pair, bad))
                return false;
            l.partials.emplace_back(pair[0], pair[1]);
        }
    }
    if (j.contains("fm")) {
        std::vector<double> fm;
        if (!numbers(j["fm"], sub("fm"), 2, 3, fm, bad)) return false;
        l.fm_ratio = fm[0];
        l.fm_index = fm[1];
        l.fm_index_end = fm.size() > 2 ? fm[2] : fm[1];
    }
    if (j.contains("vibrato")) {
        std::vector<double> v;
        if (!numbers(j["vibrato"], sub("vibrato"), 2, 2, v, bad)) return false;
        l.vibrato_rate = v[0];
        l.vibrato_depth = v[1];
        if (std::fabs(l.vibrato_depth) > 48)
            return fail(bad, sub("vibrato"), "depth must lie within 48 semitones");
    }
    if (j.contains("lowpass") && !positive(j["lowpass"], sub("lowpass"), l.lowpass, bad))
        return false;
    if (j.contains("highpass") && !positive(j["highpass"], sub("highpass"), l.highpass, bad))
        return false;
    if (j.contains("amp") && !number(j["amp"], sub("amp"), l.amp, bad)) return false;
    if (j.contains("seed")) {
        double seed = 0;
        if (!positive(j["seed"], sub("seed"), seed, bad)) return false;
        if (seed != std::trunc(seed)) return fail(bad, sub("seed"), "must be a whole number");
        l.seed = static_cast<std::uint64_t>(seed);
    }
    return true;
}

// One copy of the layer per note, at the note's beat and pitch.
bool note_copies(const json& j, const std::string& key, const Layer& base,
                 std::vector<Layer>& copies, BadKey& bad) {
    const json& notes = j["notes"];
    if (!notes.is_array()) return fail(bad, key + "/notes", "expected a list of notes");
    double bpm = 120.0;
    if (j.contains("bpm") && !positive(j["bpm"], key + "/bpm", bpm, bad)) return false;
    if (bpm <= 0) return fail(bad, key + "/bpm", "must be above 0");
    double legato = 0.9;
    if (j.contains("legato") && !positive(j["legato"], key + "/legato", legato, bad)) return false;
    const double beat = 60.0 / bpm;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string nkey = key + "/notes[" + std::to_string(i) + "]";
        const json& n = notes[i];
        if (!n.is_array() || n.size() < 3 || n.size() > 4)
            return fail(bad, nkey, "expected [beat, note, beats] or [beat, note, beats, velocity]");
        Layer l = base;
        const double ratio = base.to ? *base.to / base.freq : 1.0;
        double at = 0, beats = 0;
        if (!positive(n[0], nkey + "[0]", at, bad)) return false;
        l.at = base.at + at * beat;
        if (!note_value(n[1], nkey + "[1]", true, l.freq, bad)) return false;
        if (base.to) l.to = l.freq * ratio;
        if (!positive(n[2], nkey + "[2]", beats, bad)) return false;
        l.dur = beats * beat * legato;
        if (n.size() > 3) {
            double velocity = 0;
            if (!number(n[3], nkey + "[3]", velocity, bad)) return false;
            l.amp = base.amp * velocity;
        }
        l.seed = base.seed + i;
        copies.push_back(l);
    }
    return true;
}

// Copies of a layer for its notes and repeats.
bool expand_layer(const json& j, const std::string& key, const Layer& base, std::vector<Layer>& out,
                  BadKey& bad) {
    std::vector<Layer> copies;
    if (j.contains("notes")) {
        if (!note_copies(j, key, base, copies, bad)) return false;
    } else {
        copies.push_back(base);
    }
    int count = 1;
    double every = 0.0;
    if (j.contains("repeat")) {
        std::vector<double> r;
        if (!numbers(j["repeat"], key + "/repeat", 2, 2, r, bad)) return false;
        if (r[0] < 1 || r[0] > kMostRepeats || r[0] != std::trunc(r[0]))
            return fail(bad, key + "/repeat", "count must be a whole number from 1 to 1000");
        count = static_cast<int>(r[0]);
        every = r[1];
        if (every < 0)
            return fail(bad, key + "/repeat", "the time between repeats must not be negative");
    }
    if (out.size() + copies.size() * static_cast<std::size_t>(count) > kMostLayers)
        return fail(bad, key, "more than 10000 layers with its notes and repeats");
    for (int k = 0; k < count; ++k)
        for (Layer l : copies) {
            l.at += k * every;
            l.seed += 1000u * static_cast<std::uint64_t>(k);
            out.push_back(l);
        }
    return true;
}

// Clip names become file names in the output folder: nothing that could lead out of it.
bool plain_clip_name(const std::string& name) {
    if (name.empty() || name.size() > 100 || name.front() == ' ') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == ' ';
    });
}

std::uint64_t name_hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

bool read_clip(const std::string& name, const json& j, const std::string& key, Clip& clip,
               BadKey& bad) {
    if (!j.is_object()) return fail(bad, key, "expected an object");
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        return fail(bad, key + "/layers", "no recipe: a clip needs a list of layers");
    static const std::vector<std::string> kKnown = {"layers", "peak", "length",
                                                    "loop",   "echo", "about"};
    for (const auto& [k, value] : j.items())
        if (std::find(kKnown.begin(), kKnown.end(), k) == kKnown.end())
            return fail(bad, key + "/" + k, "unknown key");
    clip.name = name;
    if (j.contains("peak")) {
        double peak = 0;
        if (!number(j["peak"], key + "/peak", peak, bad)) return false;
        clip.peak = std::clamp(peak, 0.0, 1.0);
    }
    if (j.contains("length")) {
        double length = 0;
        if (!positive(j["length"], key + "/length", length, bad)) return false;
        clip.length = length;
    }
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) return fail(bad, key + "/loop", "expected true or false");
        clip.loop = j["loop"].get<bool>();
        if (clip.loop && !clip.length)
            return fail(bad, key + "/length", "a looping clip needs one");
    }
    if (j.contains("echo")) {
        std::vector<double> e;
        if (!numbers(j["echo"], key + "/echo", 3, 3, e, bad)) return false;
        if (e[1] >= 1.0) return fail(bad, key + "/echo", "feedback must be below 1");
        clip.echo = {e[0], e[1], e[2]};
    }
    const json& layers = j["layers"];
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string lkey = key + "/layers[" + std::to_string(i) + "]";
        Layer base;
        if (!read_layer(layers[i], lkey, base, bad)) return false;
        if (!layers[i].contains("seed")) base.seed = name_hash(name) + i * 7919u;
        if (!expand_layer(layers[i], lkey, base, clip.layers, bad)) return false;
    }
    double end = std::max(clip.length.value_or(0.0), clip.echo.delay);
    for (const Layer& l : clip.layers) end = std::max(end, l.end());
    if (end > kLongestClip) return fail(bad, key, "lasts longer than 600 s");
    return true;
}

// The whole file's work, added clip by clip: past a limit, the clip that passed it is named.
struct Work {
    double layers = 0, partials = 0, seconds = 0, bytes = 0;

    bool add(const Clip& clip, const std::string& key, BadKey& bad) {
        double end = std::max(clip.length.value_or(0.0), clip.echo.delay);
        for (const Layer& l : clip.layers) {
            end = std::max(end, l.end());
            partials += static_cast<double>(l.partials.size());
            seconds += (l.dur + l.env.release) * static_cast<double>(l.partials.size());
        }
        layers += static_cast<double>(clip.layers.size());
        bytes += 44 + 2.0 * std::ceil(clip.length.value_or(end) * kSampleRate);
        const struct {
            double total;
            const ContentLimit& limit;
            const char* what;
        } totals[] = {
            {layers, kLimits.recipe_layers, "layers"},
            {partials, kLimits.recipe_partials, "partials"},
            {seconds, kLimits.recipe_seconds, "seconds of partials to synthesise"},
            {bytes, kLimits.recipe_bytes, "bytes of clips"},
        };
        for (const auto& t : totals)
            if (t.total > static_cast<double>(t.limit.value))
                return fail(
                    bad, key,
                    std::string(t.what) + " in the file beyond the limit of " + t.limit.text());
        return true;
    }
};

// Every clip of a parsed file, in order.
bool read_book(const json& j, RecipeBook& book, BadKey& bad) {
    if (!j.is_object() || !j.contains("clips") || !j["clips"].is_object())
        return fail(bad, "clips", "expected an object of clips by name");
    Work work;
    for (const auto& [name, recipe] : j["clips"].items()) {
        const std::string key = "clips/" + name;
        if (!plain_clip_name(name))
            return fail(bad, key,
                        "a clip name is letters, digits, spaces, '_' and '-' (it names a file)");
        Clip clip;
        if (!read_clip(name, recipe, key, clip, bad)) return false;
        book.clips.push_back(std::move(clip));
        if (!work.add(book.clips.back(), key, bad)) return false;
    }
    return true;
}

}  // namespace

std::optional<double> note_frequency(const std::string& note) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    if (i >= note.size()) return std::nullopt;
    int octave = 0;
    bool negative = note[i] == '-';
    if (negative) ++i;
    if (i >= note.size() || note.size() - i > 2) return std::nullopt;  // octaves -9 to 99
    for (; i < note.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(note[i]))) return std::nullopt;
        octave = octave * 10 + (note[i] - '0');
    }
    if (negative) octave = -octave;
    int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

bool parse_recipes(const std::string& text, const std::string& label, RecipeBook& book,
                   std::string& error) {
    json j;
    FileError bad;
    if (!parse_json(text, j, bad)) {
        error = label + ": " + bad.where + ": " + bad.message;
        return false;
    }
    RecipeBook out;
    BadKey bad_key;
    if (!read_book(j, out, bad_key)) {
        error = label + ": " + bad_key.key + ": " + bad_key.message;
        return false;
    }
    book = std::move(out);
    return true;
}

bool read_recipes(const std::filesystem::path& file, RecipeBook& book, std::string& error) {
    std::string text;
    FileError bad;
    if (!read_text_file(file, text, bad)) {
        error = file.string() + ": " + bad.text();
        return false;
    }
    return parse_recipes(text, file.string(), book, error);
}

}  // namespace ge::sound
