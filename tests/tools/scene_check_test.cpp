// The scene checker: each broken scene file is reported with the file, the key and the reason,
// unresolved sprites and sounds included; a clean file reports nothing.

#include "tools/escape_check/scene_check.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/fields.h"

namespace {

// A script with a required field and operations taking each kind of argument.
class Check_Script : public ge::Component {
  public:
    // The scenes below give this same text as a component's "type", so the two must change
    // together.
    static constexpr std::string_view kTypeName = "Check_Script";
    std::string_view type_name() const override { return kTypeName; }
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid for every instance.
    const ge::Operations& operations() const override {
        static const ge::Operations table = ge::operations_of({
            {"Open", ge::op(&Check_Script::Open)},
            {"Count", ge::op(&Check_Script::Count)},
        });
        return table;
    }
    // The bodies are empty because the checker is tested on names and argument kinds, not on
    // effects. The signatures matter: the int parameter of Count is why a text argument is
    // reported as needing {"int": N}.
    void Open() {}
    void Count(int) {}
    // Registers itself with its owner under the key "Door". The test scenes give no value for it,
    // so it is looked up as an object of that same name.
    ge::Field<ge::SceneObject> Door{this, "Door"};
};

// Knows exactly one added sprite and one added sound, so any other name in a test scene is
// unresolved.
struct Checker {
    Checker() {
        content.add_sprite_name("Door_Sprite");
        content.add_sound_name("Creak");
        registry.add<Check_Script>();
    }
    // Writes the text to a real file, runs the checker on it and returns the messages with the
    // folder cut off, so that expected texts do not depend on the machine.
    std::vector<std::string> check(const std::string& file_name, const std::string& json) {
        // The process id keeps test processes that run side by side out of each other's folder.
        auto dir = std::filesystem::temp_directory_path() /
                   ("escape_check_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the checker reads it.
        std::ofstream(dir / file_name) << json;
        auto lines = ge::check::check_file(content, registry, dir / file_name);
        for (auto& line : lines)  // messages name the file as given; keep the name only
            if (line.starts_with(dir.string() + "/")) line.erase(0, dir.string().size() + 1);
        // Nothing is left for the next call, so a file written by one check cannot satisfy a
        // lookup in another.
        std::filesystem::remove_all(dir);
        return lines;
    }
    ge::ContentLibrary content;
    ge::ComponentRegistry registry;
};

// A scene around one object entry; the controller's Door field resolves when Door exists.
std::string scene_with(const std::string& object) {
    // The entry lands after a trailing comma, so it must not be empty; an empty string would make
    // the JSON invalid.
    return R"({"name": "t", "layers": ["UI"], "objects": [
        {"name": "Controller", "components": [{"type": "Check_Script"}]},
        {"name": "Door", "components": [{"type": "UiImage", "sprite": "Door_Sprite"}]},
        )" +
           object + "]}";
}

// `name` becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct BrokenScene {
    const char* name;
    std::string json;
    const char* problem;
};

// GoogleTest finds this by the type's namespace and uses it to show a parameter; without it the
// struct would be printed as raw bytes.
void PrintTo(const BrokenScene& c, std::ostream* os) {
    *os << c.name;
}

class BrokenScenes : public testing::TestWithParam<BrokenScene> {};

// Compares the whole list, so a case also fails when its one mistake brings a second message with
// it.
TEST_P(BrokenScenes, AreReportedWithFileAndKey) {
    Checker checker;
    auto lines = checker.check("level.json", GetParam().json);
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().problem});
}

// Each row breaks one thing in a scene that is otherwise sound. BadJson is 26 bytes long and stops
// inside the array, so the error is placed at byte 27, just past the end. MissingRequiredField
// writes its own scene, because scene_with always supplies the Door that must be absent there.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenScenes,
    testing::Values(
        BrokenScene{"BadJson", R"({"name": "t", "objects": [)",
                    "level.json: byte 27: not valid JSON"},
        BrokenScene{"UnknownComponentType",
                    scene_with(R"({"name": "Box", "components": [{"type": "Glowing"}]})"),
                    "level.json: objects/Box: Glowing: unknown component type 'Glowing'"},
        BrokenScene{"UnknownBindingTarget",
                    scene_with(R"({"name": "Box", "components": [{"type": "Button",
                        "on_click": [{"target": "Nobody", "op": "Open"}]}]})"),
                    "level.json: objects/Box: Button.on_click[0].target: no object named "
                    "'Nobody'"},
        BrokenScene{"UnknownOperation",
                    scene_with(R"({"name": "Box", "components": [{"type": "Button",
                        "on_click": [{"target": "Controller", "op": "Opn"}]}]})"),
                    "level.json: objects/Box: Button.on_click[0].op: no operation 'Opn' on "
                    "'Controller' (Check_Script)"},
        BrokenScene{"WrongArgumentKind",
                    scene_with(R"({"name": "Box", "components": [{"type": "Button",
                        "on_click": [{"target": "Controller", "op": "Count",
                                      "arg": {"text": "three"}}]}]})"),
                    "level.json: objects/Box: Button.on_click[0].arg: expects {\"int\": N}"},
        BrokenScene{"MissingRequiredField",
                    R"({"name": "t", "objects": [
                        {"name": "Controller", "components": [{"type": "Check_Script"}]}]})",
                    "level.json: objects/Controller: Check_Script.fields.Door: no object named "
                    "'Door' for Check_Script.Door"},
        BrokenScene{"UnknownLayer", scene_with(R"({"name": "Box", "layer": "Sky"})"),
                    "level.json: objects/Box.layer: unknown drawing layer 'Sky'"},
        BrokenScene{"UnknownSprite", scene_with(R"({"name": "Box", "components": [
                        {"type": "UiImage", "sprite": "Box_Sprite"}]})"),
                    "level.json: objects/Box: UiImage.sprite: no sprite named 'Box_Sprite'"},
        BrokenScene{"UnknownSound", scene_with(R"({"name": "Box", "components": [
                        {"type": "AudioSource", "clip": "Bang"}]})"),
                    "level.json: objects/Box: AudioSource.clip: no sound named 'Bang'"}),
    [](const auto& info) { return info.param.name; });

// The three problems sit at different levels: the object's layer, a component's sprite and a
// binding's operation. Only the count is checked, as the table above covers the texts.
TEST(SceneCheck, ReportsEveryProblemOfAFileNotJustTheFirst) {
    Checker checker;
    auto lines =
        checker.check("level.json", scene_with(R"({"name": "Box", "layer": "Sky", "components": [
            {"type": "UiImage", "sprite": "Box_Sprite"},
            {"type": "Button", "on_click": [{"target": "Controller", "op": "Opn"}]}]})"));
    EXPECT_EQ(lines.size(), 3u);
}

// Uses the one registered sound and the right argument kind for Count, the counterparts of the
// UnknownSound and WrongArgumentKind rows.
TEST(SceneCheck, ACleanSceneReportsNothing) {
    Checker checker;
    EXPECT_EQ(checker.check("level.json", scene_with(R"({"name": "Box", "components": [
                                {"type": "AudioSource", "clip": "Creak"},
                                {"type": "Button", "on_click": [{"target": "Controller",
                                    "op": "Count", "arg": {"int": 3}}]}]})")),
              std::vector<std::string>{});
}

// The second entry names the list itself, a file that is sure to exist in the folder, so only
// intro.json is reported missing. The messages are compared in order: the repeated index, the
// missing file, then the repeated name.
TEST(SceneCheck, ChecksTheBuildIndexList) {
    Checker checker;
    auto lines = checker.check("build_index.json", R"([
        {"index": 0, "name": "intro", "file": "intro.json"},
        {"index": 0, "name": "intro", "file": "build_index.json"}])");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "build_index.json: [1].index: build index 0 listed twice",
                         "build_index.json: [0].file: no scene file intro.json",
                         "build_index.json: [1].name: scene name \"intro\" listed twice"}));
}

}  // namespace
