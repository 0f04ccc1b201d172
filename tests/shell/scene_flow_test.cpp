// Moving between scenes: the loader, the room buttons, the intro's delayed play button, quit.

#include <filesystem>
#include <fstream>

#include "shell/scene_management.h"
#include "shell/sceneloader.h"
#include "shell/shell_settings.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// A scene with the loader and its loading screen, as the level select carries them.
const char* kLoaderScene = R"({"objects": [
  {"name": "Loader", "components": [{"type": "sceneloader", "fields": {"loadingScreen": "Screen"}},
                                    {"type": "SceneManagement"}]},
  {"name": "Screen", "shown": false, "pos": [960, 540], "size": [1920, 1080],
   "components": [{"type": "UiImage", "sprite": null}]}
]})";

class Loader : public ShellTest {
  protected:
    void SetUp() override { load_text(kLoaderScene); }
    // Calls the operation by name with a numeric argument. The index is a build index, not a
    // position in a list.
    void next_scene(int index) {
        ge::Argument argument;
        argument.kind = ge::Argument::Kind::number;
        argument.number = index;
        engine.call(component<ge::sceneloader>("Loader"), "NextScene", argument);
    }
};

TEST_F(Loader, ShowsTheLoadingScreenAtOnceAndKeepsItUntilTheSceneIsReplaced) {
    // Kept for comparing addresses: as long as the pointer is the same, the scene has not been
    // replaced.
    ge::Scene* before = engine.scene();
    next_scene(1);
    EXPECT_TRUE(shown("Screen"));
    EXPECT_EQ(engine.scene(), before);  // still this scene: the load runs in the background
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.build_index_current(), 1);
    EXPECT_EQ(engine.scene()->name, "level_select");
}

TEST_F(Loader, ASecondNextSceneDuringALoadRequestsASecondLoadAndTheLaterOneWins) {
    next_scene(0);
    // Both requests are carried out in the one step below, in the order made, so scene 1 replaces
    // scene 0.
    next_scene(1);
    EXPECT_TRUE(shown("Screen"));
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.build_index_current(), 1);
    // The intro was loaded first and replaced in the same frame.
    run_for(1);
    EXPECT_EQ(engine.build_index_current(), 1);
}

TEST_F(Loader, AFailedLoadIsLoggedAndTakesTheLoadingScreenAwayAgain) {
    // No scene has build index 99, so the load fails and the current scene has to stay usable: the
    // loader is still there and its screen is hidden again.
    next_scene(99);
    run_for(0.1);
    EXPECT_NE(engine.scene()->find("Loader"), nullptr);
    EXPECT_FALSE(shown("Screen"));
    EXPECT_TRUE(logged("Scene load failed: build_index.json: 99: no scene with this build index"));
}

TEST_F(Loader, ARoomButtonWhoseSceneIsMissingLogsTheReportAndTheSceneStays) {
    // A build-index list without the second castle level.
    const auto dir = std::filesystem::temp_directory_path() / "ge_scene_flow_missing_room";
    std::filesystem::create_directories(dir);
    const auto scenes = std::filesystem::path(GE_CONTENT_DIR) / "scenes";
    std::filesystem::copy_file(scenes / "level_select.json", dir / "level_select.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary that is closed at the end of the statement, so the file is
    // complete before read_build_index opens it.
    std::ofstream(dir / "build_index.json")
        << R"([{"index": 1, "name": "level_select", "file": "level_select.json"}])";
    ge::LoadReport report;
    ASSERT_TRUE(engine.read_build_index(dir / "build_index.json", report));
    // Room_3_Call asks for build index 3, which this list does not have. The scene pointer must be
    // the same afterwards, with no step in between.
    ge::Scene* before = engine.scene();
    engine.call(component<ge::SceneManagement>("Loader"), "Room_3_Call");
    EXPECT_EQ(engine.scene(), before);
    EXPECT_TRUE(logged("Scene load failed: build_index.json: 3: no scene with this build index"));
}

// Room buttons load their build index at once, from inside the click.
TEST_F(ShellTest, RoomButtonsLoadTheirBuildIndexAtOnce) {
    const auto dir = temp_path("rooms");
    std::filesystem::create_directories(dir);
    // The raw string is split around the index, so room_2.json holds one object named Room_2 and
    // room_3.json one named Room_3. These names show below which file was really loaded.
    for (int index : {2, 3}) {
        std::ofstream(dir / ("room_" + std::to_string(index) + ".json"))
            << R"({"objects": [{"name": "Room_)" << index << R"("}]})";
    }
    std::ofstream(dir / "build_index.json")
        << R"([{"index": 2, "name": "room_2", "file": "room_2.json"},
               {"index": 3, "name": "room_3", "file": "room_3.json"}])";
    ge::LoadReport report;
    ASSERT_TRUE(engine.read_build_index(dir / "build_index.json", report)) << report.text();

    for (const auto& [operation, index] :
         {std::pair{"Room_2_Call", 2}, std::pair{"Room_3_Call", 3}}) {
        // The operation's name is pasted into the button's on_click, so the tap takes the same
        // path as a real press. Each round loads this scene afresh because the previous tap has
        // replaced it with a room.
        load_text(R"({"objects": [{"name": "Rooms", "size": [200, 100],
          "components": [{"type": "SceneManagement"}, {"type": "UiImage", "sprite": null},
            {"type": "Button", "on_click": [{"target": "Rooms", "op": ")" +
                  std::string(operation) + R"("}]}]}]})");
        tap("Rooms");
        // Checked without a step after the tap: the room operations load immediately, unlike
        // NextScene, which waits for the next frame.
        EXPECT_EQ(engine.build_index_current(), index) << operation;
        EXPECT_NE(engine.scene()->find("Room_" + std::to_string(index)), nullptr) << operation;
    }
    std::filesystem::remove_all(dir);
}

class IntroPlayButton : public ShellTest {
  protected:
    void SetUp() override { load_index(0); }
};

TEST_F(IntroPlayButton, DoesNothingForTheFirstTenSecondsThenLoadsTheLevelSelect) {
    for (double at : {0.0, 5.0, 9.9}) {
        // Turns a moment on the scene's clock into a waiting time: 0, then 5, then 4.9 s. Working
        // from engine.time() keeps the rounding of earlier waits from adding up.
        run_for(at - engine.time());
        tap("Intro_Play_Button");
        EXPECT_EQ(engine.build_index_current(), 0) << "tapped at " << at << " s";
        EXPECT_FALSE(component<ge::Button>("Intro_Play_Button").interactable);
    }
    // Goes half a frame of 1/60 s beyond the ten seconds, so that rounding cannot leave the clock
    // just short of the reveal.
    run_for(10.0 - engine.time() + 1.0 / 120);
    EXPECT_TRUE(component<ge::Button>("Intro_Play_Button").interactable);
    tap("Intro_Play_Button");
    // No step is needed: this button, too, replaces the scene from inside the press.
    EXPECT_EQ(engine.build_index_current(), 1);
}

TEST_F(IntroPlayButton, RevealTintsTheButtonWithTheGivenColourWhichDrawsOpaqueWhite) {
    run_for(10.1);
    const ge::Color tint = component<ge::UiImage>("Intro_Play_Button").color;
    // The component keeps the colour it was given, with an alpha of 20, while the item drawn for
    // it below has an opaque white tint.
    EXPECT_EQ(tint, (ge::Color{255, 255, 255, 20}));
    // Without this flag the test would pass if the button were not drawn at all, as the check in
    // the loop would then not run.
    bool drawn = false;
    for (const ge::DrawItem& item : engine.draw_list()) {
        if (item.object != &object("Intro_Play_Button") || item.kind != ge::DrawItem::Kind::sprite)
            continue;
        EXPECT_EQ(item.tint, ge::Color::white());
        drawn = true;
    }
    EXPECT_TRUE(drawn);
}

TEST_F(IntroPlayButton, AStoppedClockDelaysTheReveal) {
    engine.set_time_scale(0);
    // Adds nothing to the delay, so the full ten seconds still have to pass once the clock runs
    // again.
    run_for(30);
    EXPECT_FALSE(component<ge::Button>("Intro_Play_Button").interactable);
    engine.set_time_scale(1);
    run_for(10.1);
    EXPECT_TRUE(component<ge::Button>("Intro_Play_Button").interactable);
}

TEST_F(IntroPlayButton, QuitAndTheOtherGamesButtonsAskTheHost) {
    const ge::ShellSettings settings(engine);
    // The expected links are read from the same settings the buttons use, so a changed address
    // needs no change here.
    const std::pair<const char*, std::string> rows[] = {
        {"Intro_Moon_Harbor", "link " + settings.link("links.Moon_Harbor").value_or("?")},
        {"Intro_Prism_Drift", "link " + settings.link("links.Prism_Drift").value_or("?")},
        {"Intro_Stone_Kite", "link " + settings.link("links.Stone_Kite").value_or("?")},
        {"Intro_Quit", "quit"},
    };
    for (const auto& [button, request] : rows) {
        // Leaves just the request of the button about to be tapped. The headless host records quit
        // as well as links, so the test can go on after it.
        engine.headless_host().requests.clear();
        tap(button);
        EXPECT_EQ(engine.headless_host().requests, std::vector<std::string>{request}) << button;
    }
    EXPECT_TRUE(engine.headless_host().quit_requested);
}

}  // namespace
}  // namespace shell_test
