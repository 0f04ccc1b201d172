/*
 * Turns the JSON text of a sounds file into a RecipeBook of flat layers ready to render.
 * parse_recipes parses the text, read_book walks the clips, and read_clip fills a default Layer
 * through read_layer, then lets expand_layer multiply it over its notes and repeats. A false
 * return travels straight up from the helper that met the problem, while the message goes through
 * the JsonReader callback with the key's path. Limits on time and size are checked as the clips
 * are built, and the caller's book is replaced only once the whole text has been read.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "platform/json_reader.h"
#include "sound/synth.h"

namespace ge::sound {
namespace {

using nlohmann::json;

// Every number of a recipe lies within this, so what is computed from it stays finite.
constexpr double kLargestNumber = 1e6;
// Compared in read_clip with the clip's length, its echo delay and the end of its last layer. It
// also bounds the sample counts: 600 s is 26,460,000 samples.
constexpr double kLongestClip = 600.0;  // seconds
// Counted per clip after notes and repeats are expanded. The messages spell out this figure and
// the 600 s as text, so change them together.
constexpr std::size_t kMostLayers = 10000;
constexpr int kMostRepeats = 1000;

bool number(JsonReader& in, const json& j, const std::string& key, double& out) {
    return in.number(j, key, out, -kLargestNumber, kLargestNumber);
}

// Zero passes as well: a start at 0 is usual, and a cutoff of 0 leaves its filter off.
bool positive(JsonReader& in, const json& j, const std::string& key, double& out) {
    return in.number(j, key, out, 0.0, kLargestNumber);
}

bool numbers(JsonReader& in, const json& j, const std::string& key, std::size_t min,
             std::size_t max, std::vector<double>& out) {
    return in.numbers(j, key, min, max, -kLargestNumber, kLargestNumber, out);
}

bool wave_named(JsonReader& in, const json& j, const std::string& key, Wave& out) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::sine},
                                                       {"triangle", Wave::triangle},
                                                       {"square", Wave::square},
                                                       {"saw", Wave::saw},
                                                       {"noise", Wave::noise}};
    std::string name;
    if (!in.text(j, key, name)) return false;
    auto it = kWaves.find(name);
    if (it == kWaves.end()) return in.fail(key, "unknown wave \"" + name + "\"");
    out = it->second;
    return true;
}

// A frequency: a number (Hz, or a MIDI note number where `midi`) or a note name.
bool note_value(JsonReader& in, const json& j, const std::string& key, bool midi, double& out) {
    // Equal temperament around note 69 at 440 Hz: 81 gives 880 Hz, and the top of the range, 135,
    // about 19,912 Hz.
    if (j.is_number() && midi) {
        double note = 0;
        if (!in.number(j, key, note, 0.0, 135.0)) return false;
        out = 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
        return true;
    }
    // A frequency must stay above zero: note_copies divides by it and the synth takes the
    // logarithm of target over start.
    if (j.is_number()) return in.number(j, key, out, 0.0, kLargestNumber, true);
    if (j.is_string()) {
        const std::string& name = j.get_ref<const std::string&>();
        auto f = note_frequency(name);
        if (!f) return in.fail(key, "unknown note \"" + name + "\"");
        out = *f;
        return true;
    }
    return in.fail(key, "expects a note name or MIDI number");
}

// One layer's own keys, on top of defaults.
bool read_layer(JsonReader& in, const json& j, const std::string& key, Layer& l) {
    // The keys "repeat", "notes", "bpm" and "legato" are accepted here but read later by
    // expand_layer and note_copies. A key the layer gains must join this list too.
    if (!in.known_keys(j, key,
                       {"wave", "at", "dur", "freq", "to", "env", "partials", "fm", "vibrato",
                        "lowpass", "highpass", "amp", "repeat", "seed", "notes", "bpm", "legato"}))
        return false;
    // Builds the path shown in messages, such as clips.click.layers[0].wave.
    auto sub = [&](const char* name) { return JsonReader::key(key, name); };
    auto has = [&](const char* name) { return JsonReader::optional(j, name); };
    if (has("wave") && !wave_named(in, j["wave"], sub("wave"), l.wave)) return false;
    if (has("at") && !positive(in, j["at"], sub("at"), l.at)) return false;
    if (has("dur") && !positive(in, j["dur"], sub("dur"), l.dur)) return false;
    // With `midi` false a plain number is in Hz: 69 here is 69 Hz, while 69 inside "notes" is the
    // A at 440 Hz.
    if (has("freq") && !note_value(in, j["freq"], sub("freq"), false, l.freq)) return false;
    if (has("to")) {
        double to = 0;
        if (!note_value(in, j["to"], sub("to"), false, to)) return false;
        l.to = to;
    }
    if (has("env")) {
        std::vector<double> e;
        if (!in.numbers(j["env"], sub("env"), 4, 4, 0.0, kLargestNumber, e)) return false;
        // A sustain above 1 is capped, not refused: [0.01, 0.2, 1.5, 0.1] sustains at 1.0. Above 1
        // the decay would climb instead of fall.
        l.env = {e[0], e[1], std::min(e[2], 1.0), e[3]};
    }
    if (const json* p = has("partials")) {
        if (!p->is_array() || p->empty())
            return in.fail(sub("partials"), "expects a list of [ratio, amp] pairs");
        // The default layer already holds the partial (1, 1); without the clear, the listed ones
        // would be added to it instead of replacing it.
        l.partials.clear();
        for (std::size_t i = 0; i < p->size(); ++i) {
            std::vector<double> pair;
            if (!numbers(in, (*p)[i], JsonReader::key(sub("partials"), i), 2, 2, pair))
                return false;
            l.partials.emplace_back(pair[0], pair[1]);
        }
    }
    if (has("fm")) {
        std::vector<double> fm;
        if (!numbers(in, j["fm"], sub("fm"), 2, 3, fm)) return false;
        l.fm_ratio = fm[0];
        l.fm_index = fm[1];
        // Two numbers give a constant index, three a sweep: [2, 1.5] stays at 1.5, [2, 1.5, 0]
        // falls to 0 over the held time.
        l.fm_index_end = fm.size() > 2 ? fm[2] : fm[1];
    }
    if (has("vibrato")) {
        std::vector<double> v;
        // The depth is read a second time for its narrower range. It ends up in an exponent, where
        // 48 semitones already means a factor of 16 and a value near the general limit would
        // overflow to infinity.
        if (!numbers(in, j["vibrato"], sub("vibrato"), 2, 2, v) ||
            !in.number(j["vibrato"][1], JsonReader::key(sub("vibrato"), 1), v[1], -48.0, 48.0))
            return false;  // a depth within 48 semitones
        l.vibrato_rate = v[0];
        l.vibrato_depth = v[1];
    }
    if (has("lowpass") && !positive(in, j["lowpass"], sub("lowpass"), l.lowpass)) return false;
    if (has("highpass") && !positive(in, j["highpass"], sub("highpass"), l.highpass)) return false;
    if (has("amp") && !number(in, j["amp"], sub("amp"), l.amp)) return false;
    if (has("seed")) {
        long long seed = 0;
        if (!in.number(j["seed"], sub("seed"), seed, 0LL, static_cast<long long>(kLargestNumber)))
            return false;
        l.seed = static_cast<std::uint64_t>(seed);
    }
    return true;
}

// One copy of the layer per note, at the note's beat and pitch.
bool note_copies(JsonReader& in, const json& j, const std::string& key, const Layer& base,
                 std::vector<Layer>& copies) {
    const json& notes = j["notes"];
    if (!in.list(notes, JsonReader::key(key, "notes"))) return false;
    double bpm = 120.0;
    if (JsonReader::optional(j, "bpm") &&
        !in.number(j["bpm"], JsonReader::key(key, "bpm"), bpm, 0.0, kLargestNumber, true))
        return false;
    double legato = 0.9;
    if (JsonReader::optional(j, "legato") &&
        !positive(in, j["legato"], JsonReader::key(key, "legato"), legato))
        return false;
    // Seconds per beat: 120 bpm gives 0.5 s.
    const double beat = 60.0 / bpm;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const std::string nkey = JsonReader::key(JsonReader::key(key, "notes"), i);
        const json& n = notes[i];
        if (!n.is_array() || n.size() < 3 || n.size() > 4)
            return in.fail(nkey, "expects [beat, note, beats] or [beat, note, beats, velocity]");
        Layer l = base;
        // Keeps the glide's interval, not its target: a layer going from 440 to 880 Hz has ratio
        // 2, so a note at 660 Hz glides to 1320 Hz.
        const double ratio = base.to ? *base.to / base.freq : 1.0;
        double at = 0, beats = 0;
        if (!positive(in, n[0], JsonReader::key(nkey, 0), at)) return false;
        // Note times count from the layer's own start: with "at" 0.5 and 120 bpm, beat 2 falls at
        // 1.5 s.
        l.at = base.at + at * beat;
        if (!note_value(in, n[1], JsonReader::key(nkey, 1), true, l.freq)) return false;
        // Needs the note's frequency from the line above; before that l.freq is still the base
        // layer's.
        if (base.to) l.to = l.freq * ratio;
        if (!positive(in, n[2], JsonReader::key(nkey, 2), beats)) return false;
        // Replaces the layer's own "dur". One beat at 90 bpm with the default legato is 0.6667 *
        // 0.9 = 0.6 s, which leaves a gap before the next beat.
        l.dur = beats * beat * legato;
        if (n.size() > 3) {
            double velocity = 0;
            if (!number(in, n[3], JsonReader::key(nkey, 3), velocity)) return false;
            l.amp = base.amp * velocity;
        }
        // Gives each note its own noise, so repeated hits don't sound identical.
        l.seed = base.seed + i;
        copies.push_back(l);
    }
    return true;
}

// Copies of a layer for its notes and repeats.
bool expand_layer(JsonReader& in, const json& j, const std::string& key, const Layer& base,
                  std::vector<Layer>& out) {
    // Notes come first, then the repeats multiply them: two notes with "repeat" [3, 0.1] become
    // six layers.
    std::vector<Layer> copies;
    if (JsonReader::optional(j, "notes")) {
        if (!note_copies(in, j, key, base, copies)) return false;
    } else {
        copies.push_back(base);
    }
    int count = 1;
    double every = 0.0;
    if (const json* r = JsonReader::optional(j, "repeat")) {
        const std::string rkey = JsonReader::key(key, "repeat");
        std::vector<double> pair;
        // The first call checks that there are two numbers; the count is then read again as a
        // whole number within its own range.
        if (!numbers(in, *r, rkey, 2, 2, pair) ||
            !in.number((*r)[0], JsonReader::key(rkey, 0), count, 1, kMostRepeats) ||
            !positive(in, (*r)[1], JsonReader::key(rkey, 1), every))
            return false;  // a count and the time between repeats
    }
    // Checked before anything is appended. `out` already holds the clip's earlier layers, so the
    // limit covers their sum.
    if (out.size() + copies.size() * static_cast<std::size_t>(count) > kMostLayers)
        return in.fail(key, "more than 10000 layers with its notes and repeats");
    for (int k = 0; k < count; ++k)
        for (Layer l : copies) {
            // `l` is a fresh copy on each pass, so offsets are measured from the original start:
            // 0, 0.1 and 0.2 s for [3, 0.1].
            l.at += k * every;
            // Steps of 1000 keep a repeat's seeds clear of the note seeds, which rise by one,
            // while the layer has at most 1000 notes.
            l.seed += 1000u * static_cast<std::uint64_t>(k);
            out.push_back(l);
        }
    return true;
}

// Clip names become file names in the output folder: nothing that could lead out of it.
bool plain_clip_name(const std::string& name) {
    if (name.empty() || name.size() > 100 || name.front() == ' ') return false;
    // The unsigned char parameter matters: std::isalnum is undefined for negative values, which
    // bytes of non-ASCII text can be. Dots and slashes fail the test.
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == ' ';
    });
}

// Gives a clip without seeds noise of its own that stays the same from run to run, which std::hash
// doesn't promise. The product wraps, as unsigned arithmetic allows.
std::uint64_t name_hash(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// May leave `clip` half filled on failure; read_book then drops it.
bool read_clip(JsonReader& in, const std::string& name, const json& j, const std::string& key,
               Clip& clip) {
    if (!in.object(j, key)) return false;
    const json* layers = JsonReader::optional(j, "layers");
    if (!layers || !layers->is_array() || layers->empty())
        return in.fail(JsonReader::key(key, "layers"), "no recipe: a clip needs a list of layers");
    if (!in.known_keys(j, key, {"layers", "peak", "length", "loop", "echo", "about"})) return false;
    clip.name = name;
    if (const json* peak = JsonReader::optional(j, "peak")) {
        double v = 0;
        if (!number(in, *peak, JsonReader::key(key, "peak"), v)) return false;
        // Clamped, not refused: 1.5 becomes 1.0, and a negative peak becomes 0, which renders
        // silence.
        clip.peak = std::clamp(v, 0.0, 1.0);
    }
    if (const json* length = JsonReader::optional(j, "length")) {
        double v = 0;
        if (!positive(in, *length, JsonReader::key(key, "length"), v)) return false;
        clip.length = v;
    }
    if (const json* loop = JsonReader::optional(j, "loop")) {
        if (!in.boolean(*loop, JsonReader::key(key, "loop"), clip.loop)) return false;
        // A loop wraps its tails round at the clip's length, so it has to be given. "length" is
        // therefore read before "loop".
        if (clip.loop && !clip.length) return in.fail(JsonReader::key(key, "length"), "missing");
    }
    if (const json* echo = JsonReader::optional(j, "echo")) {
        std::vector<double> e;
        if (!numbers(in, *echo, JsonReader::key(key, "echo"), 3, 3, e)) return false;
        // At 1 or more the repeats would not fade, and render divides by the logarithm of the
        // feedback, which is 0 at 1.
        if (e[1] >= 1.0)
            return in.fail(JsonReader::key(JsonReader::key(key, "echo"), 1),
                           "expects a feedback below 1");
        clip.echo = {e[0], e[1], e[2]};
    }
    for (std::size_t i = 0; i < layers->size(); ++i) {
        const std::string lkey = JsonReader::key(JsonReader::key(key, "layers"), i);
        Layer base;
        if (!read_layer(in, (*layers)[i], lkey, base)) return false;
        // Must come before expand_layer, which derives the seeds of notes and repeats from this
        // one. The layer index keeps two noise layers of one clip apart.
        if (!(*layers)[i].contains("seed")) base.seed = name_hash(name) + i * 7919u;
        if (!expand_layer(in, (*layers)[i], lkey, base, clip.layers)) return false;
    }
    // A long "length" or echo delay counts even when the layers themselves are short.
    double end = std::max(clip.length.value_or(0.0), clip.echo.delay);
    for (const Layer& l : clip.layers) end = std::max(end, l.end());
    if (end > kLongestClip) return in.fail(key, "lasts longer than 600 s");
    return true;
}

// The whole file's work, added clip by clip: past a limit, the clip that passed it is named.
struct Work {
    // Running sums over the clips added so far; doubles, so large totals don't wrap.
    double layers = 0, partials = 0, seconds = 0, bytes = 0;

    bool add(JsonReader& in, const Clip& clip, const std::string& key) {
        double end = std::max(clip.length.value_or(0.0), clip.echo.delay);
        for (const Layer& l : clip.layers) {
            end = std::max(end, l.end());
            partials += static_cast<double>(l.partials.size());
            // Each partial is computed over the held time and the release: 0.5 s held, 0.1 s
            // release and 3 partials cost 1.8.
            seconds += (l.dur + l.env.release) * static_cast<double>(l.partials.size());
        }
        layers += static_cast<double>(clip.layers.size());
        // A fixed 44 bytes and two per sample: a clip of 1 s counts 88,244. A given length wins
        // over the layers' end, as in render.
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
        // Reaching a limit exactly still passes.
        for (const auto& t : totals)
            if (t.total > static_cast<double>(t.limit.value))
                return in.fail(key, std::string(t.what) + " in the file beyond the limit of " +
                                        t.limit.text());
        return true;
    }
};

// Every clip of a parsed file, in order.
bool read_book(JsonReader& in, const json& j, RecipeBook& book) {
    const json* clips = in.member(j, "", "clips");
    if (!clips || !in.object(*clips, "clips")) return false;
    Work work;
    // nlohmann::json keeps object keys sorted, so the clips come out by name whatever their order
    // in the text.
    for (const auto& [name, recipe] : clips->items()) {
        const std::string key = JsonReader::key("clips", name);
        if (!plain_clip_name(name))
            return in.fail(key,
                           "a clip name is letters, digits, spaces, '_' and '-' (it names a file)");
        Clip clip;
        if (!read_clip(in, name, recipe, key, clip)) return false;
        // The clip is moved into the book first, so the totals must read it from there.
        book.clips.push_back(std::move(clip));
        if (!work.add(in, book.clips.back(), key)) return false;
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
    // Only the second character is tried as an accidental, so "Bb3" is B flat and "B3" plain B.
    // The semitone may leave 0 to 11: "Cb4" gives -1 and lands on note 59, the same as "B3".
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
    // Octave -1 starts at note 0, so "A4" is 5 * 12 + 9 = 69 and "C#5" is 73.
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
    // Filled apart from `book`, so a failed read leaves the caller's recipes as they were.
    RecipeBook out;
    std::string problem;  // the first: the reading stops there
    JsonReader in([&](const std::string& key, const std::string& message) {
        if (problem.empty()) problem = key + ": " + message;
    });
    if (!read_book(in, j, out)) {
        error = label + ": " + problem;
        return false;
    }
    book = std::move(out);
    return true;
}

// The path serves as the label that opens each message.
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
