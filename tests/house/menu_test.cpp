// The house level's part of the scene flow and menus: the credits window and its button, the
// best-time panel the credits hide, and the level select's card that leads here.

#include "house_level.h"
#include "shell/ui_script.h"

namespace ge::testing {
namespace {

// Adds access to the scene's menu script, so that tests can call its methods as well as tap its
// buttons.
class HouseMenu : public HouseLevel {
  protected:
    UI_script& menu() { return *object("Level_Menu").get<UI_script>(); }
};

TEST_F(HouseMenu, TheMenuReachesThisLevelsController) {
    // Compares addresses: the menu must hold the very controller the fixture plays with, not
    // merely one of the same type.
    EXPECT_EQ(menu().inventorylist.get(), &level());
}

// Uses no fixture, since the scene is a text in which the name exists but the component does not.
// The load must fail and name the field, rather than leave a null reference to be met at the first
// tap.
TEST(HouseMenuWiring, AnObjectNamedForTheControllerWithoutItFailsTheLoad) {
    TestGame game;
    LoadReport report;
    EXPECT_FALSE(game.engine.load_scene_text(
        R"({"objects": [{"name": "inventorylist"}, {"include": "parts/level_menu.json"}]})",
        "test.json", report));
    EXPECT_NE(report.text().find("UI_script.inventorylist"), std::string::npos) << report.text();
}

TEST_F(HouseMenu, CreditsAfterTheEscapeGiveBackTheBestTimePanelAndItsLevelSelectButton) {
    run("Great_Escape_");
    ASSERT_TRUE(shown("Time_Notification_Panel"));
    EXPECT_EQ(game.engine.hit_test(object("Credits_Button").position()), &object("Credits_Button"));
    // The credits can be left by their own close control or by opening the pause menu, and both
    // must bring the panel back.
    for (const char* close : {"Menu_Credits_Close", "Menu_Pause"}) {
        SCOPED_TRACE(close);
        game.tap("Credits_Button");
        EXPECT_TRUE(shown("Menu_Credits_Window"));
        EXPECT_FALSE(shown("Time_Notification_Panel"));
        game.tap(close);
        EXPECT_FALSE(shown("Menu_Credits_Window"));
        EXPECT_TRUE(shown("Time_Notification_Panel"));
        // The pause menu is still open after this way out. Resuming clears it before the hit test
        // below looks for the level select button.
        if (close == std::string("Menu_Pause")) game.tap("Menu_Resume_Button");
    }
    EXPECT_EQ(game.engine.hit_test(object("Menu_Back_To_Level_Select").position()),
              &object("Menu_Back_To_Level_Select"));
}

TEST_F(HouseMenu, CreditsBeforeTheEscapeLeaveTheBestTimePanelHidden) {
    game.tap("Credits_Button");
    game.tap("Menu_Credits_Close");
    EXPECT_FALSE(shown("Time_Notification_Panel"));
}

TEST_F(HouseMenu, APauseInBetweenDoesNotSwallowTheNextCreditsPress) {
    for (const char* between : {"Menu_Pause", "Menu_Play"}) {
        game.tap("Credits_Button");
        ASSERT_TRUE(shown("Menu_Credits_Window")) << between;
        // Calls the script directly instead of tapping, so the result does not depend on which
        // button the open credits leave reachable.
        game.engine.call(menu(), between == std::string("Menu_Pause") ? "Pause" : "Play");
        EXPECT_FALSE(shown("Menu_Credits_Window")) << between;
        if (between == std::string("Menu_Pause")) game.engine.call(menu(), "Play");
    }
    // A single tap has to be enough. If Pause or Play hid the window but left it marked as open,
    // this press would be spent on closing it.
    game.tap("Credits_Button");
    EXPECT_TRUE(shown("Menu_Credits_Window"));
}

TEST_F(HouseMenu, TheLevelSelectsFourthCardOpensTheHouseThroughTheLoadingScreen) {
    game.load("level_select");
    game.frames(1);
    // The house was just played, so its run is saved: the card offers "New game" beside
    // "Continue" and takes no tap itself; a new game asks before it throws the run away.
    EXPECT_FALSE(interactable("Level_House_Button"));
    game.tap("Level_House_New_Game");
    EXPECT_TRUE(shown("Level_Select_Confirm"));
    game.tap("Level_Select_Start_Over");
    EXPECT_TRUE(shown("Loading_Screen"));
    EXPECT_EQ(game.engine.build_index_current(), 1);
    for (int i = 0; i < 10 && game.engine.build_index_current() != 5; ++i) game.frames(1);
    EXPECT_EQ(game.engine.build_index_current(), 5);
}

}  // namespace
}  // namespace ge::testing
