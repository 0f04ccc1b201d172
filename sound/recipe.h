#pragma once
// Sound recipes as read from content/sounds/sounds.json: each clip is a few layers of
// oscillators or noise with an envelope, mixed and normalised.
//
//   "pickup": {"peak": 0.8, "echo": [0.12, 0.3, 0.25], "layers": [
//     {"wave": "sine", "at": 0, "dur": 0.08, "freq": 1320, "to": 1760,
//      "env": [0.002, 0.15, 0.0, 0.1], "partials": [[1, 1], [2, 0.3]],
//      "fm": [2, 1.5, 0], "vibrato": [6, 0.2], "lowpass": 4000, "highpass": 200,
//      "amp": 0.7, "repeat": [3, 0.1], "seed": 7,
//      "bpm": 90, "notes": [[0, "E5", 1], [1, "G5", 0.5, 0.8]]}]}
//
// Clip keys: "layers" (required), "peak" (normalised peak, default 0.8), "length" (seconds;
// default: until the last layer has faded), "loop" (tails wrap round to the start, for music),
// "echo" [delay s, feedback, mix].
// Layer keys: "wave" sine|triangle|square|saw|noise; "at" start s; "dur" held s; "freq" Hz or a
// note name and "to" Hz (exponential glide over "dur"); "env" [attack s, decay s, sustain 0-1,
// release s]; "partials" [[frequency ratio, amplitude], ...]; "fm" [modulator ratio, index, index
// at end]; "vibrato" [rate Hz, depth semitones]; "lowpass"/"highpass" Hz; "amp"; "repeat" [count,
// every s]; "seed" for noise; "notes" [[beat, note name or MIDI number, beats, velocity], ...]
// with "bpm" (each note is one copy of the layer at that pitch, "dur" scaled by "legato").

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ge::sound {

enum class Wave { sine, triangle, square, saw, noise };

struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.05;
};

struct Layer {
    Wave wave = Wave::sine;
    double at = 0.0;
    double dur = 0.1;
    double freq = 440.0;
    std::optional<double> to;  // glide target
    Envelope env;
    std::vector<std::pair<double, double>> partials{{1.0, 1.0}};
    double fm_ratio = 0.0;  // 0: no frequency modulation
    double fm_index = 0.0;
    double fm_index_end = 0.0;
    double vibrato_rate = 0.0;
    double vibrato_depth = 0.0;  // semitones
    double lowpass = 0.0;        // 0: off
    double highpass = 0.0;
    double amp = 1.0;
    std::uint64_t seed = 0;

    double end() const { return at + dur + env.release; }
};

struct Echo {
    double delay = 0.0;  // 0: no echo
    double feedback = 0.0;
    double mix = 0.0;
};

struct Clip {
    std::string name;
    std::vector<Layer> layers;  // notes and repeats already expanded
    double peak = 0.8;
    std::optional<double> length;
    bool loop = false;
    Echo echo;
};

struct RecipeBook {
    std::vector<Clip> clips;  // by name
};

// Reads every clip of a sounds file. On a problem returns false with `error` naming the file
// and the key ("sounds.json: clips.click.layers[0].wave: unknown wave \"sinus\"").
bool read_recipes(const std::filesystem::path& file, RecipeBook& book, std::string& error);
bool parse_recipes(const std::string& json, const std::string& label, RecipeBook& book,
                   std::string& error);

// "A4" = 440 Hz; "C#5", "Bb3"; nullopt for a malformed name.
std::optional<double> note_frequency(const std::string& note);

}  // namespace ge::sound
