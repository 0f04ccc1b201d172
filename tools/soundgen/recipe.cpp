/*
 * Turns the JSON text of a sounds file into a RecipeBook of clips made of layers, checking values
 * as it goes. read_recipes loads the file and hands its text to parse_recipes, which runs
 * read_clip on each entry; that uses read_layer for a layer's own keys and expand_layer for the
 * copies its notes and repeats make. Helpers report a bad value by throwing BadKey, which
 * parse_recipes catches and turns into the error text. The book is built aside and moved out at
 * the end, so a failed parse leaves the caller's book as it was.
 */
#include "tools/soundgen/recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/content_file.h"
#include "tools/soundgen/synth.h"

namespace ge::soundgen {
namespace {

using nlohmann::json;

// A problem at a key; caught once at the top and turned into the error text.
struct BadKey : std::runtime_error {
    BadKey(std::string key, std::string message)
        : std::runtime_error(std::move(message)), key(std::move(key)) {}
    // Path of the bad value within the file, such as clips/door/layers[0]/notes[2][1]; what()
    // holds the message.
    std::string key;
};

// Every number of a recipe lies within this, so what is computed from it stays finite.
constexpr double kLargestNumber = 1e6;
// Held against the latest of a clip's length, echo delay and layer ends.
constexpr double kLongestClip = 600.0;  // seconds
// Per clip, counted after expansion: a single layer of 100 notes repeated 100 times just fits.
constexpr std::size_t kMostLayers = 10000;
constexpr int kMostRepeats = 1000;

double number(const json& j, const std::string& key) {
    if (!j.is_number()) throw BadKey(key, "expected a number");
    const double v = j.get<double>();
    // Written as a negated <= so that a NaN, which fails the comparison, would be refused too.
    if (!(std::fabs(v) <= kLargestNumber)) throw BadKey(key, "must lie within -1e6 to 1e6");
    return v;
}

// Zero passes despite the name, so a caller that cannot take it, as with bpm, tests for it
// separately.
double positive(const json& j, const std::string& key) {
    double v = number(j, key);
    if (v < 0) throw BadKey(key, "must not be negative");
    return v;
}

// Both bounds are inclusive. Elements are checked only as numbers within range; sign and wholeness
// are left to the caller. A bad element is reported with its index, as in echo[1].
std::vector<double> numbers(const json& j, const std::string& key, std::size_t min,
                            std::size_t max) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        throw BadKey(key, "expected a list of " + std::to_string(min) +
                              (min == max ? "" : " to " + std::to_string(max)) + " numbers");
    std::vector<double> out;
    for (std::size_t i = 0; i < j.size(); ++i)
        out.push_back(number(j[i], key + "[" + std::to_string(i) + "]"));
    return out;
}

// Names match exactly, so "Sine" is refused.
Wave wave_named(const json& j, const std::string& key) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::sine},
                                                       {"triangle", Wave::triangle},
                                                       {"square", Wave::square},
                                                       {"saw", Wave::saw},
                                                       {"noise", Wave::noise}};
    if (!j.is_string()) throw BadKey(key, "expected a wave name");
    auto it = kWaves.find(j.get<std::string>());
    if (it == kWaves.end()) throw BadKey(key, "unknown wave \"" + j.get<std::string>() + "\"");
    return it->second;
}

// A frequency: a number (Hz, or a MIDI note number where `midi`) or a note name.
double note_value(const json& j, const std::string& key, bool midi) {
    // Must come before the plain number case, which would take 69 as 69 Hz. Fractions are allowed:
    // 69.5 lies halfway between two notes.
    if (j.is_number() && midi) {
        const double note = number(j, key);
        if (note < 0 || note > 135) throw BadKey(key, "a MIDI note from 0 to 135");
        // Note 69 gives 440 Hz and 12 notes up doubles it, so 81 gives 880 Hz; the highest, 135,
        // gives about 19912 Hz.
        return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
    }
    if (j.is_number()) {
        // Zero is refused because expand_layer divides by the base frequency when a layer has both
        // "to" and notes.
        if (number(j, key) <= 0) throw BadKey(key, "must be above 0 Hz");
        return j.get<double>();
    }
    if (j.is_string()) {
        if (auto f = note_frequency(j.get<std::string>())) return *f;
        throw BadKey(key, "unknown note \"" + j.get<std::string>() + "\"");
    }
    throw BadKey(key, "expected a note name or MIDI number");
}

// One layer's own keys, on top of defaults.
Layer read_layer(const json& j, const std::string& key) {
    if (!j.is_object()) throw BadKey(key, "expected an object");
    // "notes", "bpm", "legato" and "repeat" are listed so that they pass, but expand_layer reads
    // them. A new key must be added here as well, or it is refused as unknown.
    static const std::vector<std::string> kKnown = {
        "wave",    "at",       "dur", "freq",   "to",   "env",   "partials", "fm",    "vibrato",
        "lowpass", "highpass", "amp", "repeat", "seed", "notes", "bpm",      "legato"};
    for (const auto& [name, value] : j.items())
        if (std::find(kKnown.begin(), kKnown.end(), name) == kKnown.end())
            throw BadKey(key + "/" + name, "unknown key");

    // Keys left out keep the values Layer starts with.
    Layer l;
    auto sub = [&](const char* name) { return key + "/" + name; };
    if (j.contains("wave")) l.wave = wave_named(j["wave"], sub("wave"));
    if (j.contains("at")) l.at = positive(j["at"], sub("at"));
    if (j.contains("dur")) l.dur = positive(j["dur"], sub("dur"));
    if (j.contains("freq")) l.freq = note_value(j["freq"], sub("freq"), false);
    if (j.contains("to")) l.to = note_value(j["to"], sub("to"), false);
    if (j.contains("env")) {
        auto e = numbers(j["env"], sub("env"), 4, 4);
        for (double v : e)
            if (v < 0) throw BadKey(sub("env"), "must not be negative");
        // Only the third value is capped, and without an error: 1.5 becomes 1.
        l.env = {e[0], e[1], std::min(e[2], 1.0), e[3]};
    }
    if (j.contains("partials")) {
        const json& p = j["partials"];
        if (!p.is_array() || p.empty()) throw BadKey(sub("partials"), "expected [[ratio, amp]...]");
        // The given list replaces the partials a Layer starts with instead of adding to them.
        l.partials.clear();
        for (std::size_t i = 0; i < p.size(); ++i) {
            auto pair = numbers(p[i], sub("partials") + "[" + std::to_string(i) + "]", 2, 2);
            l.partials.emplace_back(pair[0], pair[1]);
        }
    }
    if (j.contains("fm")) {
        auto fm = numbers(j["fm"], sub("fm"), 2, 3);
        l.fm_ratio = fm[0];
        l.fm_index = fm[1];
        // With two numbers the end index equals the start: [2, 5] gives ratio 2 and index 5 at
        // both ends.
        l.fm_index_end = fm.size() > 2 ? fm[2] : fm[1];
    }
    if (j.contains("vibrato")) {
        auto v = numbers(j["vibrato"], sub("vibrato"), 2, 2);
        l.vibrato_rate = v[0];
        l.vibrato_depth = v[1];
        // The depth may be negative, so its size is what is tested.
        if (std::fabs(l.vibrato_depth) > 48)
            throw BadKey(sub("vibrato"), "depth must lie within 48 semitones");
    }
    if (j.contains("lowpass")) l.lowpass = positive(j["lowpass"], sub("lowpass"));
    if (j.contains("highpass")) l.highpass = positive(j["highpass"], sub("highpass"));
    if (j.contains("amp")) l.amp = number(j["amp"], sub("amp"));
    if (j.contains("seed")) {
        const double seed = positive(j["seed"], sub("seed"));
        // The value is at most 1e6 here, which a double holds exactly, so the test and the cast
        // below lose nothing.
        if (seed != std::trunc(seed)) throw BadKey(sub("seed"), "must be a whole number");
        l.seed = static_cast<std::uint64_t>(seed);
    }
    return l;
}

// Copies of a layer for its notes and repeats.
void expand_layer(const json& j, const std::string& key, Layer base, std::vector<Layer>& out) {
    // One copy per note, or the layer itself when it has no "notes"; the repeats then multiply the
    // whole set. An empty notes list adds nothing to out.
    std::vector<Layer> copies;
    if (j.contains("notes")) {
        const json& notes = j["notes"];
        if (!notes.is_array()) throw BadKey(key + "/notes", "expected a list of notes");
        double bpm = j.contains("bpm") ? positive(j["bpm"], key + "/bpm") : 120.0;
        // positive() lets 0 through, and the beat length below divides by it.
        if (bpm <= 0) throw BadKey(key + "/bpm", "must be above 0");
        double legato = j.contains("legato") ? positive(j["legato"], key + "/legato") : 0.9;
        // Seconds per beat: 0.5 at the default 120 bpm.
        double beat = 60.0 / bpm;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            std::string nkey = key + "/notes[" + std::to_string(i) + "]";
            const json& n = notes[i];
            if (!n.is_array() || n.size() < 3 || n.size() > 4)
                throw BadKey(nkey, "expected [beat, note, beats] or [beat, note, beats, velocity]");
            Layer l = base;
            // Keeps the interval of the base layer's slide: from 200 to 400 Hz the ratio is 2, so
            // a note at 440 Hz slides to 880 Hz.
            double ratio = base.to ? *base.to / base.freq : 1.0;
            // Beats count from the layer's own start: with "at" 1 and 120 bpm, beat 3 starts at 1
            // + 3 * 0.5 = 2.5 s.
            l.at = base.at + positive(n[0], nkey + "[0]") * beat;
            // A bare number is a MIDI note here, while in "freq" and "to" it is Hz.
            l.freq = note_value(n[1], nkey + "[1]", true);
            if (base.to) l.to = l.freq * ratio;
            // At 120 bpm and the default legato, a two-beat note gets 2 * 0.5 * 0.9 = 0.9 s of its
            // 1 s.
            l.dur = positive(n[2], nkey + "[2]") * beat * legato;
            if (n.size() > 3) l.amp = base.amp * number(n[3], nkey + "[3]");
            l.seed = base.seed + i;
            copies.push_back(l);
        }
    } else {
        copies.push_back(base);
    }
    int count = 1;
    double every = 0.0;
    if (j.contains("repeat")) {
        auto r = numbers(j["repeat"], key + "/repeat", 2, 2);
        // The range is tested before the cast to int below, so the cast cannot overflow.
        if (r[0] < 1 || r[0] > kMostRepeats || r[0] != std::trunc(r[0]))
            throw BadKey(key + "/repeat", "count must be a whole number from 1 to 1000");
        count = static_cast<int>(r[0]);
        every = r[1];
        if (every < 0)
            throw BadKey(key + "/repeat", "the time between repeats must not be negative");
    }
    // Counts the layers the clip already has and runs before any copy is added: 500 notes repeated
    // 21 times make 10500 and are refused.
    if (out.size() + copies.size() * static_cast<std::size_t>(count) > kMostLayers)
        throw BadKey(key, "more than 10000 layers with its notes and repeats");
    // Each l is a fresh copy, so the shift is from the note's own time and does not build up: with
    // 0.5 s between repeats, the third starts 1 s after the first. Without "repeat" the loop runs
    // once and shifts nothing.
    for (int k = 0; k < count; ++k)
        for (Layer l : copies) {
            l.at += k * every;
            // Notes step the seed by 1 and repeats by 1000, so up to 1000 notes share no seed
            // across repeats: note index 2 in the third repeat gets the base seed plus 2002.
            l.seed += 1000u * static_cast<std::uint64_t>(k);
            out.push_back(l);
        }
}

// Clip names become file names in the output folder: nothing that could lead out of it.
bool plain_clip_name(const std::string& name) {
    if (name.empty() || name.size() > 100 || name.front() == ' ') return false;
    // Dots and slashes are refused, so neither ".." nor a nested path gets through. The parameter
    // is unsigned because std::isalnum is undefined for negative char values.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == ' ';
    });
}

// Depends on the bytes of the name alone, so the seeds taken from it are the same on each run. The
// multiplication wraps, as unsigned arithmetic does.
std::uint64_t name_hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

Clip read_clip(const std::string& name, const json& j, const std::string& key) {
    if (!j.is_object()) throw BadKey(key, "expected an object");
    if (!j.contains("layers") || !j["layers"].is_array() || j["layers"].empty())
        throw BadKey(key + "/layers", "no recipe: a clip needs a list of layers");
    // "about" is accepted but not read below, so it can hold free text.
    static const std::vector<std::string> kKnown = {"layers", "peak", "length",
                                                    "loop",   "echo", "about"};
    for (const auto& [k, value] : j.items())
        if (std::find(kKnown.begin(), kKnown.end(), k) == kKnown.end())
            throw BadKey(key + "/" + k, "unknown key");
    Clip clip;
    clip.name = name;
    // Clamped without an error: 1.5 becomes 1 and -1 becomes 0.
    if (j.contains("peak")) clip.peak = std::clamp(number(j["peak"], key + "/peak"), 0.0, 1.0);
    if (j.contains("length")) clip.length = positive(j["length"], key + "/length");
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw BadKey(key + "/loop", "expected true or false");
        clip.loop = j["loop"].get<bool>();
        // length is an optional, so this tests whether the key was given; it has to be read before
        // "loop".
        if (clip.loop && !clip.length) throw BadKey(key + "/length", "a looping clip needs one");
    }
    if (j.contains("echo")) {
        auto e = numbers(j["echo"], key + "/echo", 3, 3);
        if (e[1] >= 1.0) throw BadKey(key + "/echo", "feedback must be below 1");
        clip.echo = {e[0], e[1], e[2]};
    }
    const json& layers = j["layers"];
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::string lkey = key + "/layers[" + std::to_string(i) + "]";
        Layer base = read_layer(layers[i], lkey);
        // Must be set before expand_layer, which derives the copies' seeds from it. It rests on
        // the clip name and the layer's position, so renaming the clip or moving the layer changes
        // it, while editing other clips does not. A seed given in the file is kept, even 0.
        if (!layers[i].contains("seed")) base.seed = name_hash(name) + i * 7919u;
        expand_layer(layers[i], lkey, base, clip.layers);
    }
    // The limit applies to the largest of these, not their sum: a clip of length 10 with a layer
    // ending at 601 s is still refused.
    double end = std::max(clip.length.value_or(0.0), clip.echo.delay);
    for (const Layer& l : clip.layers) end = std::max(end, l.end());
    if (end > kLongestClip) throw BadKey(key, "lasts longer than 600 s");
    return clip;
}

// The whole file's work, added clip by clip: past a limit, the clip that passed it is named.
struct Work {
    // Totals carry over from call to call, so one Work has to serve the whole file. As doubles
    // they do not wrap round on large sums.
    double layers = 0, partials = 0, seconds = 0, bytes = 0;

    void add(const Clip& clip, const std::string& key) {
        double end = std::max(clip.length.value_or(0.0), clip.echo.delay);
        for (const Layer& l : clip.layers) {
            end = std::max(end, l.end());
            partials += static_cast<double>(l.partials.size());
            // Each partial counts for the layer's duration plus release: 2 s with a 0.5 s release
            // and 4 partials adds 10.
            seconds += (l.dur + l.env.release) * static_cast<double>(l.partials.size());
        }
        layers += static_cast<double>(clip.layers.size());
        // Matches the layout write_wav produces: a 44-byte header and two bytes per sample. A
        // given length decides the size even where layers end later.
        bytes += 44 + 2.0 * std::ceil(clip.length.value_or(end) * kSampleRate);
        // Copies the totals, so it has to come after the sums above.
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
        // A total equal to its limit passes; when several are over, the first in the table is the
        // one reported.
        for (const auto& t : totals)
            if (t.total > static_cast<double>(t.limit.value))
                throw BadKey(key, std::string(t.what) + " in the file beyond the limit of " +
                                      t.limit.text());
    }
};

}  // namespace

// Takes a letter in either case, an optional # or b, then an octave of one or two digits that may
// have a minus sign. Other text gives nullopt, which note_value reports as an unknown note.
std::optional<double> note_frequency(const std::string& note) {
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2) return std::nullopt;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(note[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    // Only a lowercase b in second place is a flat: "bb3" is B flat 3, while "BB3" fails the digit
    // test below.
    if (note[i] == '#')
        ++semitone, ++i;
    else if (note[i] == 'b')
        --semitone, ++i;
    // "C#" stops here, having no octave.
    if (i >= note.size()) return std::nullopt;
    int octave = 0;
    bool negative = note[i] == '-';
    if (negative) ++i;
    // Also refuses a lone minus, as in "C-". The two-digit cap keeps the integer sums below small.
    if (i >= note.size() || note.size() - i > 2) return std::nullopt;  // octaves -9 to 99
    for (; i < note.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(note[i]))) return std::nullopt;
        octave = octave * 10 + (note[i] - '0');
    }
    if (negative) octave = -octave;
    // Octave 4 starts at 60, so A4 is 5 * 12 + 9 = 69. A flat may cross the octave: Cb4 is 59, the
    // same as B3.
    int midi = (octave + 1) * 12 + semitone;
    // Dividing by 12.0 keeps the fraction; an integer division would drop the steps between
    // octaves.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// error is written only on failure, as label, place and message, so callers must go by the
// returned value.
bool parse_recipes(const std::string& text, const std::string& label, RecipeBook& book,
                   std::string& error) {
    json j;
    FileError bad;
    if (!parse_json(text, j, bad)) {
        error = label + ": " + bad.where + ": " + bad.message;
        return false;
    }
    try {
        if (!j.is_object() || !j.contains("clips") || !j["clips"].is_object())
            throw BadKey("clips", "expected an object of clips by name");
        RecipeBook out;
        Work work;
        // nlohmann's default object keeps its keys sorted, so clips are read and stored by name,
        // not in file order.
        for (const auto& [name, recipe] : j["clips"].items()) {
            if (!plain_clip_name(name))
                throw BadKey(
                    "clips/" + name,
                    "a clip name is letters, digits, spaces, '_' and '-' (it names a file)");
            out.clips.push_back(read_clip(name, recipe, "clips/" + name));
            // Added after each clip, so reading stops as soon as a limit is passed.
            work.add(out.clips.back(), "clips/" + name);
        }
        book = std::move(out);
        return true;
    } catch (const BadKey& bad) {
        // This bad is the caught BadKey, which hides the FileError of the same name above.
        error = label + ": " + bad.key + ": " + bad.what();
        return false;
    }
}

// The path doubles as the label, so parse errors and read errors both start with the file's name.
bool read_recipes(const std::filesystem::path& file, RecipeBook& book, std::string& error) {
    std::string text;
    FileError bad;
    if (!read_text_file(file, text, bad)) {
        error = file.string() + ": " + bad.text();
        return false;
    }
    return parse_recipes(text, file.string(), book, error);
}

}  // namespace ge::soundgen
