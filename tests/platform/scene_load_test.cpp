/*
 * Drives scene loading through a small probe game and checks what a load replaces, what it keeps
 * and how it fails. Every test builds its own ProbeEngine, so no engine state passes from one to
 * the next. Most start from a shared good scene and then load a second text over it, using the
 * object Lamp to tell whether the old scene is still in place. Broken texts come from a table that
 * runs one test body per row, matching the load report by substring.
 */
#include <unistd.h>

#include <fstream>

#include "tests/platform/probe.h"

namespace ge::testing {
namespace {

// Lamp appears in none of the scenes loaded over this one, so finding it means this scene still
// stands and losing it means it was replaced. Controller carries the Probe that the delayed call
// is made on.
const char* kGood = R"({"objects": [{"name": "Controller", "components": [{"type": "Probe"}]},
  {"name": "Lamp", "components": [{"type": "UiImage", "sprite": "a"}]}]})";

TEST(SceneLoad, ANewSceneReplacesEveryObjectWhileTheTimeScaleSurvives) {
    ProbeEngine p;
    p.load(kGood);
    // Zero is used because a load that put the scale back to normal speed would then fail the last
    // check. The scale belongs to the engine, not to the scene.
    p.engine.set_time_scale(0);
    p.load(R"({"objects": [{"name": "Fresh"}]})");
    EXPECT_EQ(p.engine.scene()->find("Lamp"), nullptr);
    EXPECT_NE(p.engine.scene()->find("Fresh"), nullptr);
    EXPECT_EQ(p.engine.time_scale(), 0.0f);
}

TEST(SceneLoad, DelayedCallsOfTheOldSceneDieWithIt) {
    ProbeEngine p;
    p.load(kGood);
    // The call is still pending when the next load replaces its target. If the queue outlived the
    // scene, it would come due on an object that is gone.
    p.object("Controller").get<Probe>()->invoke_later("ping", 0.1);
    p.load(R"({"objects": [{"name": "Fresh"}]})");
    // Twenty frames reach past the 0.1 s delay as long as a frame lasts more than 5 ms, so a
    // surviving call would have had time to run.
    p.frames(20);
    EXPECT_EQ(p.count_log("ping"), 0);
}

TEST(SceneLoad, ABackgroundLoadIsDoneAfterAtLeastOneFrame) {
    ProbeEngine p;
    // The process id in the name keeps test processes running at the same time from writing over
    // each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("ge_async_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file. A named stream could still hold the text in its buffer when the index is read below.
    std::ofstream(dir / "next.json") << R"({"objects": [{"name": "Next"}]})";
    std::ofstream(dir / "build_index.json")
        << R"([{"index": 4, "name": "next", "file": "next.json"}])";
    LoadReport report;
    // An assertion rather than an expectation, since the load by number below means nothing
    // without the index.
    ASSERT_TRUE(p.engine.read_build_index(dir / "build_index.json", report)) << report.text();
    p.load(kGood);
    // The 4 is the entry's "index" value, not its place in the list, which has only one entry.
    auto load = p.engine.load_scene_async(4);
    // Until a frame has run, the handle is not done and the old scene can still be found; the swap
    // takes place during the frame.
    EXPECT_FALSE(load->done);
    EXPECT_NE(p.engine.scene()->find("Lamp"), nullptr);
    p.frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_NE(p.engine.scene()->find("Next"), nullptr);
    EXPECT_EQ(p.engine.build_index_current(), 4);
}

// Holds bare pointers, so the texts must outlive the tests: literals do, and deep_json() keeps its
// string static for the same reason. The message leaves out the file name, which the test body
// checks separately.
struct BrokenScene {
    const char* what;
    const char* json;
    const char* message;  // part of the report
};

class BrokenScenes : public ::testing::TestWithParam<BrokenScene> {};

// The good scene goes in first so that there is something to lose: a load that cleared the old
// scene before finding the fault would return false and yet fail the Lamp check.
TEST_P(BrokenScenes, AreReportedWithFileAndKeyAndTheOldSceneStays) {
    ProbeEngine p;
    p.load(kGood);
    LoadReport report;
    EXPECT_FALSE(p.load(GetParam().json, report)) << GetParam().what;
    EXPECT_NE(report.text().find(GetParam().message), std::string::npos) << report.text();
    EXPECT_NE(report.text().find("test.json: "), std::string::npos) << report.text();
    EXPECT_NE(p.engine.scene()->find("Lamp"), nullptr);
}

const char* deep_json() {
    // The brackets balance, 5000 opened and 5000 closed, so depth is the only thing wrong with the
    // text. Being static, the string is built on the first call and the returned pointer stays
    // valid.
    static const std::string text = std::string(5000, '[') + std::string(5000, ']');
    return text.c_str();
}

// The number rows each stop at a different check. 1e400 exceeds a double, so the parser itself
// refuses it; 1e300 fits a double but not a float, so the report can name pos[0]; -3e9 lies below
// the smallest 32-bit int, -2147483648; a count of 100000000 fits an int but breaks the limit of
// 1000. In the first row the text is 13 bytes long, so byte 14 is just past its end. Changing the
// wording of a load message means changing its row here.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenScenes,
    ::testing::Values(
        BrokenScene{"bad json", R"({"objects": [)", "byte 14: not valid JSON"},
        BrokenScene{"no objects", R"({"name": "x"})", "objects: missing"},
        BrokenScene{"unknown type",
                    R"({"objects": [{"name": "A", "components": [{"type": "Wizard"}]}]})",
                    "objects/A: Wizard: unknown component type 'Wizard'"},
        BrokenScene{
            "unknown target",
            R"({"objects": [{"name": "A", "components": [{"type": "Button", "on_click": [{"target": "Nobody", "op": "ping"}]}]}]})",
            "objects/A: Button.on_click[0].target: no object named 'Nobody'"},
        BrokenScene{
            "unknown operation",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}, {"name": "A", "components": [{"type": "Button", "on_click": [{"target": "P", "op": "pang"}]}]}]})",
            "objects/A: Button.on_click[0].op: no operation 'pang' on 'P' (Probe)"},
        BrokenScene{
            "wrong argument",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}, {"name": "A", "components": [{"type": "Button", "on_click": [{"target": "P", "op": "count", "arg": {"text": "3"}}]}]}]})",
            "Button.on_click[0].arg: expects {\"int\": N}"},
        BrokenScene{
            "argument object lacks the component",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe"}]}, {"name": "A", "components": [{"type": "Button", "on_click": [{"target": "P", "op": "take_image", "arg": {"object": "P"}}]}]}]})",
            "arg: 'P' has no UiImage"},
        BrokenScene{
            "explicit field target missing",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"target": "Ghost"}}]}]})",
            "objects/P: Probe.fields.target: no object named 'Ghost' for Probe.target"},
        BrokenScene{
            "unknown field",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe", "fields": {"colour": "P"}}]}]})",
            "Probe has no field 'colour'"},
        BrokenScene{
            "value of the wrong kind",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe", "values": {"number": 2.5}}]}]})",
            "objects/P: Probe.values.number: expects a whole number"},
        BrokenScene{
            "unknown layer",
            R"({"objects": [{"name": "S", "components": [{"type": "SceneSprite", "sprite": "a", "layer": "Sky"}]}]})",
            "objects/S: SceneSprite.layer: unknown drawing layer 'Sky'"},
        BrokenScene{"unnamed object", R"({"objects": [{"pos": [1, 2]}]})",
                    "objects: object without a name"},
        BrokenScene{"bad position", R"({"objects": [{"name": "A", "pos": [1]}]})",
                    "objects/A.pos: expects a list of 2 numbers"},
        // Numbers out of range, keys misspelt, nesting without end.
        BrokenScene{"number beyond a double", R"({"objects": [{"name": "A", "pos": [1e400, 0]}]})",
                    "not valid JSON: number overflow parsing '1e400'"},
        BrokenScene{"position beyond a float", R"({"objects": [{"name": "A", "pos": [1e300, 0]}]})",
                    "objects/A.pos[0]: expects a number in range"},
        BrokenScene{"order beyond an int", R"({"objects": [{"name": "A", "order": 1e30}]})",
                    "objects/A.order: expects a whole number in range"},
        BrokenScene{
            "order of a sprite beyond an int",
            R"({"objects": [{"name": "S", "components": [{"type": "SceneSprite", "order": -3e9}]}]})",
            "objects/S: SceneSprite.order: expects a whole number in range"},
        BrokenScene{
            "font size beyond a float",
            R"({"objects": [{"name": "T", "components": [{"type": "TextLabel", "size": 1e39}]}]})",
            "objects/T: TextLabel.size: expects a number from 0 to 1e+09"},
        BrokenScene{
            "particle count beyond an int",
            R"({"objects": [{"name": "P", "components": [{"type": "ParticleSystem", "count": 1e20}]}]})",
            "objects/P: ParticleSystem.count: expects a whole number from 0 to 1000"},
        BrokenScene{
            "particle count beyond what can be drawn",
            R"({"objects": [{"name": "P", "components": [{"type": "ParticleSystem", "count": 100000000}]}]})",
            "objects/P: ParticleSystem.count: expects a whole number from 0 to 1000"},
        BrokenScene{
            "setting beyond an int",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe", "values": {"number": 1e30}}]}]})",
            "objects/P: Probe.values.number: expects a whole number in range"},
        BrokenScene{
            "argument beyond an int",
            R"({"objects": [{"name": "P", "components": [{"type": "Probe"}, {"type": "Button", "on_click": [{"target": "P", "op": "count", "arg": {"int": 1e10}}]}]}]})",
            "objects/P: Button.on_click[0].arg: expects {\"int\": N}"},
        BrokenScene{
            "misspelt sprite key",
            R"({"objects": [{"name": "A", "components": [{"type": "UiImage", "sprit": "a"}]}]})",
            "objects/A: UiImage.sprit: unknown key"},
        BrokenScene{
            "misspelt click key",
            R"({"objects": [{"name": "A", "components": [{"type": "Button", "on_clik": []}]}]})",
            "objects/A: Button.on_clik: unknown key"},
        BrokenScene{"deep JSON", deep_json(), "(top): nests deeper than 100 levels"}));

// A missing asset is a milder fault than a broken scene: the load succeeds and the report still
// carries text, so a caller can't take a non-empty report for failure.
TEST(SceneLoad, UnknownSpritesAndSoundsAreReportedButDoNotFailTheLoad) {
    ProbeEngine p;
    LoadReport report;
    EXPECT_TRUE(p.load(R"({"objects": [{"name": "A", "components": [
        {"type": "UiImage", "sprite": "ghost"}, {"type": "AudioSource", "clip": "silence"}]}]})",
                       report));
    // Both complaints are looked for in the one report, which shows that the unknown sprite does
    // not keep the sound from being checked.
    EXPECT_NE(report.text().find("objects/A: UiImage.sprite: no sprite named 'ghost'"),
              std::string::npos);
    EXPECT_NE(report.text().find("objects/A: AudioSource.clip: no sound named 'silence'"),
              std::string::npos);
    // The image still points at a sprite, one flagged as missing, so code that reads it needs no
    // null check in this case.
    EXPECT_TRUE(p.object("A").get<UiImage>()->sprite->missing);
}

}  // namespace
}  // namespace ge::testing
