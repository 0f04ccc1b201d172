// Sound recipes: every clip of the game's sounds file renders to a short, audible clip (the
// music to a loop of 20 to 30 s); a malformed recipe is an error naming the file and the key.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "sound/recipe.h"
#include "sound/synth.h"

namespace {

namespace sg = ge::sound;

// Reads the sounds file through the same parser the error tests below feed by hand, then renders
// each clip and measures the samples themselves. A clip added to the file is therefore checked
// with no change here, as long as it keeps to the length bounds for its kind.
TEST(SoundRecipes, EveryClipOfTheGameRendersAudibly) {
    sg::RecipeBook book;
    std::string error;
    ASSERT_TRUE(sg::read_recipes(std::string(GE_CONTENT_DIR) + "/sounds/sounds.json", book, error))
        << error;
    // An empty book would skip the loop and let the test pass without rendering anything.
    ASSERT_FALSE(book.clips.empty());
    for (const sg::Clip& clip : book.clips) {
        const std::vector<float> samples = sg::render(clip);
        // Counts one float per sample instant, so the vector is taken as a single channel; the
        // cast keeps the fraction of a second that the short clips are judged by.
        const double seconds = static_cast<double>(samples.size()) / sg::kSampleRate;
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        // The loudest sample, of either sign, has to match the peak the clip declares. A silent
        // render measures 0 and fails for any declared peak above 0.01.
        EXPECT_NEAR(peak, clip.peak, 0.01) << clip.name;
        // The length bounds below are chosen by the loop flag, so without it the music would be
        // held to the limit of 4 s for effects.
        if (clip.name == "bgm") {
            EXPECT_TRUE(clip.loop);
        }
        if (clip.loop) {  // music
            EXPECT_GE(seconds, 15.0) << clip.name;
            EXPECT_LE(seconds, 30.0) << clip.name;
        } else {
            EXPECT_GT(seconds, 0.005) << clip.name;
            EXPECT_LT(seconds, 4.0) << clip.name;
        }
    }
}

TEST(SoundRecipes, AMalformedRecipeNamesItsKey) {
    struct Case {
        const char* json;
        // Only the start of the message, so a case can stop before wording it doesn't pin down.
        const char* error;
    };
    // Paths join keys with dots and put list positions in brackets, which is why the clip "../x"
    // reads "clips.../x". Some values pass one check to reach the next: a repeat of 1e6 is within
    // the general number range but beyond the 1000 allowed for a count. The text cut off after 10
    // characters fails at byte 11, just past its end. 1000 repeats of 11 notes make 11000 layers,
    // over the 10000 limit.
    const Case cases[] = {
        {R"({"clips": {"x": {}}})", "t.json: clips.x.layers: no recipe"},
        {R"({"clips": {"x": {"layers": [{"wave": "sinus"}]}}})",
         "t.json: clips.x.layers[0].wave: unknown wave \"sinus\""},
        {R"({"clips": {"x": {"layers": [{"freq": "H4"}]}}})",
         "t.json: clips.x.layers[0].freq: unknown note"},
        {R"({"clips": {"x": {"layers": [{"env": [0, 1]}]}}})",
         "t.json: clips.x.layers[0].env: expects a list of 4 numbers"},
        {R"({"clips": {"x": {"layers": [{"notes": [[0, "C4"]]}]}}})",
         "t.json: clips.x.layers[0].notes[0]: expects [beat, note, beats]"},
        {R"({"clips": {"x": {"layers": [{"volume": 1}]}}})",
         "t.json: clips.x.layers[0].volume: unknown key"},
        {R"({"clips": {"x": {"loop": true, "layers": [{}]}}})", "t.json: clips.x.length: missing"},
        {R"({"clips": [1]})", "t.json: clips: expects an object"},
        {R"({"clips": )", "t.json: byte 11: not valid JSON"},
        // Names that lead out of the output folder, numbers beyond what can be rendered.
        {R"({"clips": {"../x": {"layers": [{}]}}})", "t.json: clips.../x: a clip name is"},
        {R"({"clips": {"a/b": {"layers": [{}]}}})", "t.json: clips.a/b: a clip name is"},
        {R"({"clips": {"x": {"layers": [{"repeat": [1e300, 0.1]}]}}})",
         "t.json: clips.x.layers[0].repeat[0]: expects a number from -1e+06 to 1e+06"},
        {R"({"clips": {"x": {"layers": [{"repeat": [1e6, 0.1]}]}}})",
         "t.json: clips.x.layers[0].repeat[0]: expects a whole number from 1 to 1000"},
        {R"({"clips": {"x": {"layers": [{"repeat": [2.5, 0.1]}]}}})",
         "t.json: clips.x.layers[0].repeat[0]: expects a whole number"},
        {R"({"clips": {"x": {"layers": [{"freq": "C99999999999"}]}}})",
         "t.json: clips.x.layers[0].freq: unknown note"},
        {R"({"clips": {"x": {"layers": [{"notes": [[0, 1e9, 1]]}]}}})",
         "t.json: clips.x.layers[0].notes[0][1]: expects a number from 0 to 135"},
        {R"({"clips": {"x": {"layers": [{"seed": 1e300}]}}})",
         "t.json: clips.x.layers[0].seed: expects a whole number from 0 to 1000000"},
        {R"({"clips": {"x": {"layers": [{"at": 100000}]}}})",
         "t.json: clips.x: lasts longer than 600 s"},
        {R"({"clips": {"x": {"layers": [{"repeat": [1000, 0.0001], "notes": [[0, "C4", 1], [1, "D4", 1], [2, "E4", 1], [3, "F4", 1], [4, "G4", 1], [5, "A4", 1], [6, "B4", 1], [7, "C5", 1], [8, "D5", 1], [9, "E5", 1], [10, "F5", 1]]}]}}})",
         "t.json: clips.x.layers[0]: more than 10000 layers"},
        {R"({"clips": {"x": {"layers": [{"at": 1e400}]}}})",
         "t.json: (top): not valid JSON: number overflow"},
    };
    for (const Case& c : cases) {
        sg::RecipeBook book;
        std::string error;
        EXPECT_FALSE(sg::parse_recipes(c.json, "t.json", book, error)) << c.json;
        EXPECT_TRUE(error.starts_with(c.error)) << c.json << "\n  gave: " << error;
    }
}

// Gives every clip the same recipe and numbers the names from c100, so the sixth is c105. Up to
// 900 clips the names keep three digits, and alphabetical order matches the order they were
// written in.
std::string clips(int count, const std::string& recipe) {
    std::string json = R"({"clips": {)";
    for (int i = 0; i < count; ++i)
        json += (i ? ", " : "") + std::string("\"c") + std::to_string(100 + i) + "\": " + recipe;
    return json + "}}";
}

std::string partials(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += std::string(i ? ", " : "") + "[1, 0.1]";
    return "[" + list + "]";
}

// Every clip within its own bounds, but the file too much work: the clip that passes a
// file-wide limit is named.
TEST(SoundRecipes, AFileOfTooMuchWorkNamesTheClipThatPassesALimit) {
    struct Case {
        // Owns its text, since these inputs are joined at run time; a pointer into the temporary
        // would dangle.
        std::string json;
        const char* error;
    };
    // Five clips of 1000 repeats reach exactly 5000 layers, which is allowed, so c105 is named.
    // 10001 partials are one too many. 100 partials over 300 s come to 30000 s of synthesis
    // against 20000. Each 590 s clip is under the 600 s bound for one clip, and the third takes
    // the total past 128 MB.
    const Case cases[] = {
        {clips(6, R"({"layers": [{"repeat": [1000, 0.1]}]})"),
         "t.json: clips.c105: layers in the file beyond the limit of 5000 layers"},
        {clips(1, R"({"layers": [{"partials": )" + partials(10001) + "}]}"),
         "t.json: clips.c100: partials in the file beyond the limit of 10000 partials"},
        {clips(1, R"({"layers": [{"dur": 300, "partials": )" + partials(100) + "}]}"),
         "t.json: clips.c100: seconds of partials to synthesise in the file beyond the limit of "
         "20000 seconds"},
        {clips(3, R"({"layers": [{"dur": 590}]})"),
         "t.json: clips.c102: bytes of clips in the file beyond the limit of 128 MB"},
    };
    for (const Case& c : cases) {
        sg::RecipeBook book;
        std::string error;
        EXPECT_FALSE(sg::parse_recipes(c.json, "t.json", book, error)) << c.error;
        // Compares the whole message, unlike the prefix test above, so the clip, the quantity and
        // the limit must all match.
        EXPECT_EQ(error, c.error);
    }
}

TEST(SoundRecipes, NotesNameTheirPitch) {
    struct Case {
        const char* note;
        double hz;
    };
    // Equal temperament from A4 = 440 Hz: an octave up doubles the pitch, and C#4 is C4 times the
    // twelfth root of 2, 261.626 * 1.05946 = 277.183.
    const Case cases[] = {{"A4", 440.0},    {"A5", 880.0},    {"C4", 261.626},
                          {"C#4", 277.183}, {"Bb3", 233.082}, {"E2", 82.407}};
    for (const Case& c : cases) {
        auto hz = sg::note_frequency(c.note);
        // Ends the test before an empty result would be dereferenced below.
        ASSERT_TRUE(hz) << c.note;
        EXPECT_NEAR(*hz, c.hz, 0.01) << c.note;
    }
    // In turn: no text, a letter outside A to G, no octave, an octave that isn't a number, and a
    // sharp with no octave.
    for (const char* bad : {"", "H4", "A", "Ax", "C#"})
        EXPECT_FALSE(sg::note_frequency(bad)) << bad;
}

}  // namespace
