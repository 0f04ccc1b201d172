// A new level is its folder, its scene, one registration line and its build-index entry: a
// throwaway level made from the fixture (its scene copied under a new name, its controller a
// type of its own) is offered by the level select, opens from its card, and the checks, the
// test lists, the hints and the monkey take it up from its entry.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "game/session.h"
#include "levels/fixture/fixture_level.h"
#include "levels/framework/hint_giver.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "play_script/play_script.h"
#include "tests/support/build_index.h"
#include "tools/escape_check/scene_check.h"
#include "tools/escape_check/touch_check.h"
#include "tools/escape_monkey/monkey.h"

namespace ge::testing {
namespace {

namespace fs = std::filesystem;

// The throwaway level's controller: the fixture's rows under a name of its own.
class Throwaway_Level : public Fixture_Level {
  public:
    static constexpr std::string_view kTypeName = "Throwaway_Level";
    std::string_view type_name() const override { return kTypeName; }
};

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class NewLevel : public ::testing::Test {
  protected:
    void SetUp() override {
        content = fs::temp_directory_path() / ("ge_new_level_" + std::to_string(getpid()));
        fs::remove_all(content);
        fs::copy(GE_CONTENT_DIR, content, fs::copy_options::recursive);
        // Its scene: the fixture's, named for it and carrying its controller.
        std::string scene = read(content / "scenes/fixture.json");
        scene =
            std::regex_replace(scene, std::regex(R"("name": "fixture")"), R"("name": "throwaway")");
        scene = std::regex_replace(scene, std::regex(R"("Fixture_Level")"), R"("Throwaway_Level")");
        std::ofstream(content / "scenes/throwaway.json") << scene;
        // Its build-index entry, last.
        std::string index = read(content / "scenes/build_index.json");
        index.insert(index.rfind(']'),
                     R"(, {"index": 11, "name": "throwaway", "file": "throwaway.json",
                       "title": "Throwaway Hall", "card": "Level_Card_Castle"})");
        std::ofstream(content / "scenes/build_index.json") << index;

        game = std::make_unique<Session>(SessionPaths{.content = content});
        game->registry().add<Throwaway_Level>();  // its registration line
        std::string error;
        ASSERT_TRUE(game->read_build_index(error)) << error;
    }
    void TearDown() override {
        game.reset();
        fs::remove_all(content);
    }
    void tap(const std::string& name) {
        SceneObject* o = game->engine().scene()->find(name);
        ASSERT_NE(o, nullptr) << name;
        game->engine().pointer_down(o->position());
        game->engine().pointer_up(o->position());
    }

    fs::path content;
    std::unique_ptr<Session> game;
};

TEST_F(NewLevel, TheLevelSelectOffersItsCardLastAndItsCardOpensIt) {
    Engine& engine = game->engine();
    LoadReport report;
    ASSERT_TRUE(engine.load_scene("level_select", report)) << report.text();
    engine.step(1.0 / 60);
    SceneObject* card = engine.scene()->find("Level_Throwaway_Hall_Button");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->active_in_hierarchy());
    EXPECT_EQ(engine.scene()->find("Level_Throwaway_Hall_Caption")->get<TextLabel>()->text,
              "Throwaway Hall");
    EXPECT_EQ(engine.player_name(*card), "Throwaway Hall");
    EXPECT_EQ(sprite_name(card->get<UiImage>()->sprite), "Level_Card_Castle");
    // Five cards in the build index's order, left to right, on the screen.
    float left = 0.0f;
    for (const char* title : {"Castle", "Castle_Tower", "Park", "House", "Throwaway_Hall"}) {
        const SceneObject* each = engine.scene()->find("Level_" + std::string(title) + "_Button");
        ASSERT_NE(each, nullptr) << title;
        EXPECT_GT(each->position().x, left) << title;
        left = each->position().x;
        EXPECT_GE(each->rect().x, 0.0f) << title;
        EXPECT_LE(each->rect().x + each->rect().w, 1920.0f) << title;
    }

    tap("Level_Throwaway_Hall_Button");
    for (int i = 0; i < 10 && engine.build_index_current() != 11; ++i) engine.step(1.0 / 60);
    ASSERT_EQ(engine.build_index_current(), 11);
    EXPECT_EQ(engine.scene()->name, "throwaway");
    EXPECT_NE(find_hint_giver(*engine.scene()), nullptr);
}

TEST_F(NewLevel, TheChecksTheTestListsTheHintsAndTheMonkeyTakeItUpFromItsEntry) {
    // The scene checker, on the list and on its scene.
    const fs::path index = content / "scenes/build_index.json";
    EXPECT_EQ(check::check_build_index(index), std::vector<std::string>{});
    EXPECT_EQ(
        check::check_file(game->content(), game->registry(), content / "scenes/throwaway.json"),
        std::vector<std::string>{});
    // The lists the tests run over (every scene: the monkey; every level: hint coverage, the
    // escape's result, resume and checkpoints).
    const auto scenes = build_index_scenes(index);
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), "throwaway"), scenes.end());
    const auto levels = build_index_levels(index);
    ASSERT_FALSE(levels.empty());
    EXPECT_EQ(levels.back(), "throwaway");

    // Its hints escape it, as hint coverage and `follow hints` ask.
    {
        play::ParseResult parsed = play::parse_script(
            "scene throwaway\nfollow hints\nexpect shown Great_Escape\n", "throwaway.play");
        ASSERT_TRUE(parsed.ok());
        play::Runner runner(game->engine());
        const play::RunResult result = runner.run(parsed.script);
        EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.failures.front());
    }
    // The monkey plays it.
    monkey::Monkey play(game->engine(), "throwaway", 1,
                        monkey::walkthroughs_for(game->engine(), "throwaway"));
    const monkey::Report report = play.run(1000);
    EXPECT_TRUE(report.ok()) << (report.ok() ? "" : report.faults.front());
}

// The cards are made as the level select starts, so the checker, which reads the scene file,
// sees only the hidden card they copy: the touch check on the started level select, with a run
// of every level saved so that each card shows Continue and New game.
TEST(LevelSelectTouch, TheCardsAsMadeWithContinueAndNewGamePassTheTouchCheck) {
    Session game;
    std::string error;
    ASSERT_TRUE(game.read_build_index(error)) << error;
    Engine& engine = game.engine();
    LoadReport report;
    for (const std::string& level : build_index_levels()) {
        ASSERT_TRUE(engine.load_scene(level, report)) << report.text();
        for (int i = 0; i < 30; ++i) engine.step(1.0 / 60);
    }
    ASSERT_TRUE(engine.load_scene("level_select", report)) << report.text();
    engine.step(1.0 / 60);
    int shown = 0;
    for (const std::string& level : build_index_levels())
        if (const BuildEntry* entry = engine.build_entry(level)) {
            std::string card = "Level_" + entry->title + "_New_Game";
            std::replace(card.begin(), card.end(), ' ', '_');
            shown += engine.scene()->find(card)->active_in_hierarchy();
        }
    EXPECT_EQ(shown, static_cast<int>(build_index_levels().size()));
    EXPECT_EQ(check::check_touch_targets(*engine.scene(), "level_select"),
              std::vector<std::string>{});
}

// Every level of the build index is laid out as levels/README.md says a new one is: the same
// name for its folder, its scene, its notes and its scripts, and its controller in files named
// after its type.
TEST(LevelNames, EveryLevelUsesTheNamesOfTheWalkthroughForANewLevel) {
    Session game;
    std::string error;
    ASSERT_TRUE(game.read_build_index(error)) << error;
    const fs::path source = GE_SOURCE_DIR;
    for (const std::string& name : build_index_levels()) {
        SCOPED_TRACE(name);
        const BuildEntry* entry = game.engine().build_entry(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->file.filename(), name + ".json");
        EXPECT_TRUE(fs::is_directory(source / "levels" / name));
        EXPECT_TRUE(fs::is_regular_file(source / "content/scenes" / (name + ".md")));
        EXPECT_TRUE(fs::is_regular_file(source / "tests/scripts" / name / "walkthrough.play"));
        LoadReport report;
        ASSERT_TRUE(game.engine().load_scene(name, report)) << report.text();
        HintGiver* level = find_hint_giver(*game.engine().scene());
        ASSERT_NE(level, nullptr) << "no level controller";
        const auto* controller = dynamic_cast<const Component*>(level);
        ASSERT_NE(controller, nullptr);
        std::string file(controller->type_name());
        std::transform(file.begin(), file.end(), file.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        EXPECT_TRUE(fs::is_regular_file(source / "levels" / name / (file + ".h"))) << file;
        // Its rows in its own source, or in tables.cpp when they run long.
        EXPECT_TRUE(fs::is_regular_file(source / "levels" / name / (file + ".cpp")) ||
                    fs::is_regular_file(source / "levels" / name / "tables.cpp"))
            << file;
    }
}

}  // namespace
}  // namespace ge::testing
