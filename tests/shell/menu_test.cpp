// The in-level menu (content/scenes/parts/level_menu.json) driven through its buttons.

#include "platform/audio.h"
#include "shell/castle_2_scene_manager.h"
#include "shell/ui_script.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// A level with the menu and a delayed call to watch (the play button reveal). The credits'
// reach into the house level's best-time panel is tested on the house scene.
const char* kLevel = R"({"objects": [
  {"name": "Level_Button", "pos": [300, 300], "size": [200, 100],
   "components": [{"type": "UiImage", "sprite": null}, {"type": "Button", "interactable": false}]},
  {"name": "Reveal", "components": [{"type": "Castle_2_Scene_ManageR", "fields": {"playButton": "Level_Button"}}]},
  {"include": "parts/level_menu.json"}
]})";

class Menu : public ShellTest {
  protected:
    // Every test of this fixture starts from a freshly loaded level, with the menu unpaused and
    // the ten second reveal just begun.
    void SetUp() override { load_text(kLevel); }
    ge::UI_script& menu() { return component<ge::UI_script>("Level_Menu"); }
    float level(const char* mixer, const char* parameter) {
        // 1234 is a level no test expects, so a read that leaves the variable untouched fails the
        // comparison and cannot pass for 0 dB.
        float decibels = 1234;
        component<ge::AudioMixer>(mixer).get_float(parameter, decibels);
        return decibels;
    }
};

TEST_F(Menu, PauseFreezesTheClockAndDelayedCallsAndPlayResumesAtExactlyOne) {
    run_for(4);
    tap("Menu_Pause");
    EXPECT_EQ(engine.time_scale(), 0.0f);
    EXPECT_TRUE(shown("Menu_Play"));
    EXPECT_FALSE(shown("Menu_Pause"));
    EXPECT_TRUE(shown("Menu_Pause_Window"));
    const double frozen = engine.time();
    // Thirty seconds would be three times the reveal's delay if the clock were running. The time
    // is compared for exact equality because a scale of 0 must add nothing at all.
    run_for(30);
    EXPECT_EQ(engine.time(), frozen);
    EXPECT_FALSE(component<ge::Button>("Level_Button").interactable);  // due at 10 s

    tap("Menu_Play");
    EXPECT_EQ(engine.time_scale(), 1.0f);
    EXPECT_TRUE(shown("Menu_Pause"));
    EXPECT_FALSE(shown("Menu_Play"));
    EXPECT_FALSE(shown("Menu_Pause_Window"));
    // The 30 s spent paused do not count: 4 + 5.9 = 9.9 s is just short of the 10 s delay, and the
    // next 0.2 s bring it to 10.1 s.
    run_for(5.9);
    EXPECT_FALSE(component<ge::Button>("Level_Button").interactable);
    run_for(0.2);
    EXPECT_TRUE(component<ge::Button>("Level_Button").interactable);
}

TEST_F(Menu, ThePausePanelCoversTheLevelAndItsResumeButtonWorks) {
    tap("Menu_Pause");
    // The addresses are compared: the topmost object at the level button's own position has to be
    // the pause window, so a press there cannot reach the level.
    EXPECT_EQ(engine.hit_test(object("Level_Button").position()), &object("Menu_Pause_Window"));
    tap("Menu_Resume_Button");
    EXPECT_EQ(engine.time_scale(), 1.0f);
    EXPECT_FALSE(shown("Menu_Pause_Window"));
}

TEST_F(Menu, PauseAndPlayCloseTheCreditsAndTheNextPressOpensThemAgain) {
    // The order matters, since Menu_Play is shown once Menu_Pause has been pressed.
    // Credits__Window toggles, so the second round opens the window again just because the first
    // press also reset credits_Window_On; with the flag left on, the call would close it.
    for (const char* button : {"Menu_Pause", "Menu_Play"}) {
        engine.call(menu(), "Credits__Window");
        ASSERT_TRUE(shown("Menu_Credits_Window")) << "before " << button;
        tap(button);
        EXPECT_FALSE(shown("Menu_Credits_Window")) << button;
        EXPECT_FALSE(menu().credits_Window_On) << button;
    }
}

TEST_F(Menu, TheSoundButtonShowingSoundOnSilencesAndTheOtherRestores) {
    EXPECT_TRUE(shown("Menu_Sound_On"));
    EXPECT_FALSE(shown("Menu_Sound_Off"));
    struct Row {
        const char* button;
        float decibels;
        const char* now_shown;
        const char* now_hidden;
    };
    // The second row depends on the first, whose tap brings up the button it presses. Unmute sets
    // both mixers to -80 dB and Mute sets them to 0 dB.
    const Row rows[] = {
        {"Menu_Sound_On", -80, "Menu_Sound_Off", "Menu_Sound_On"},  // Unmute
        {"Menu_Sound_Off", 0, "Menu_Sound_On", "Menu_Sound_Off"},   // Mute
    };
    for (const Row& row : rows) {
        // Cleared for each row, so the exact comparison below sees the requests of this one tap.
        engine.headless_host().requests.clear();
        tap(row.button);
        EXPECT_EQ(level("Menu_Music_Mixer", "volume"), row.decibels) << row.button;
        EXPECT_EQ(level("Menu_Effects_Mixer", "MyExposedParam"), row.decibels) << row.button;
        const std::string db = row.decibels == 0 ? "0" : "-80";
        EXPECT_EQ(engine.headless_host().requests,
                  (std::vector<std::string>{"mixer music volume " + db,
                                            "mixer effects MyExposedParam " + db}))
            << row.button;
        EXPECT_TRUE(shown(row.now_shown));
        EXPECT_FALSE(shown(row.now_hidden));
    }
}

TEST_F(Menu, MuteAndUnmuteSetFixedLevelsHoweverOftenPressed) {
    for (const auto& [operation, decibels] :
         {std::pair{"Unmute", -80.0f}, std::pair{"Mute", 0.0f}}) {
        // Called twice to show that the level is set and not added to: two calls of Unmute leave
        // -80 dB, not -160.
        for (int i = 0; i < 2; ++i) engine.call(menu(), operation);
        EXPECT_EQ(level("Menu_Music_Mixer", "volume"), decibels) << operation;
        EXPECT_EQ(level("Menu_Effects_Mixer", "MyExposedParam"), decibels) << operation;
    }
}

TEST_F(ShellTest, CreditsWithoutAWiredLevelControllerStillOpenAndClose) {
    load_text(R"({"objects": [{"include": "parts/level_menu.json"}]})");
    auto& menu = component<ge::UI_script>("Level_Menu");
    for (bool open : {true, false}) {
        // One operation does both: the first call opens the window and the second closes it, and
        // the flag follows each time.
        engine.call(menu, "Credits__Window");
        EXPECT_EQ(shown("Menu_Credits_Window"), open);
        EXPECT_EQ(menu.credits_Window_On, open);
    }
}

TEST_F(Menu, TheLinksOpenTheWalkthroughAndHomePages) {
    // The two link buttons are pressed from the open pause panel.
    tap("Menu_Pause");
    for (const char* button : {"Menu_Walkthrough_Button", "Menu_Home_Button"}) tap(button);
    const auto& requests = engine.headless_host().requests;
    // Exactly two requests, so pausing sent none to the host. The addresses come from the settings
    // file, which is why only their beginning and their difference are checked.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("link https://", 0), 0u);
    EXPECT_EQ(requests[1].rfind("link https://", 0), 0u);
    EXPECT_NE(requests[0], requests[1]);
    EXPECT_EQ(engine.time_scale(), 0.0f);  // links do not resume the game
}

TEST_F(Menu, LevelSelectFromThePausePanelResumesAndGoesThroughTheLoadingScreen) {
    tap("Menu_Pause");
    tap("Menu_Pause_Levels_Button");
    EXPECT_EQ(engine.time_scale(), 1.0f);
    EXPECT_TRUE(shown("Menu_Loading_Screen"));
    // The load is carried out in the next step. Until then the old scene is still there with its
    // loading screen showing.
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.build_index_current(), 1);
}

}  // namespace
}  // namespace shell_test
