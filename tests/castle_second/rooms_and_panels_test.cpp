// The twelve rooms, the zoom window and the panels counted by activeWindowCount.

#include <fstream>
#include <sstream>

#include "tests/castle_second/tower_level.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

using TowerRooms = TowerLevel;
using TowerPanels = TowerLevel;

TEST_F(TowerRooms, EachSwitchShowsItsRoomAndOnlyItsPlaceholders) {
    start_playing();
    struct Case {
        const char* op;
        const char* room;
        std::vector<const char*> shown_places;
    };
    const Case cases[] = {
        {"Goto_3rd_BG", "BG_3", {"Diamond_Ph_1", "Diamond_Ph_2"}},
        {"Goto_7th_BG", "BG_7", {"Pot_Left_Ph", "Pot_Right_Ph"}},
        {"Goto_12th_BG", "BG_12", {"Final_Door_Ph"}},
    };
    for (const Case& c : cases) {
        run(c.op);
        // All twelve rooms are asked, so the test also fails when the room left behind stays
        // visible next to the new one.
        for (int r = 1; r <= 12; ++r)
            EXPECT_EQ(shown("BG_" + std::to_string(r)), "BG_" + std::to_string(r) == c.room);
        for (const char* p : c.shown_places) EXPECT_TRUE(shown(p)) << c.op << " " << p;
        // The barrel belongs to room 1 and the chakra places to room 11. Neither room is among the
        // cases, so both places must be hidden after every switch.
        EXPECT_FALSE(shown("Barrel_PlaceHolder")) << c.op;
        EXPECT_FALSE(shown("Chakra_Ph_1")) << c.op;
    }
}

// Room flags are only written for a room and its neighbours.
TEST_F(TowerPanels, APanelOpenedAfterAJumpAlsoCoversTheLitFiresOfRoomOne) {
    start_playing();
    light_fires({1});
    // The jump from room 1 to room 5 writes the flags of rooms 4, 5 and 6 at most, so room 1 still
    // counts as active. The panel therefore hides its lit fire as well, and closing the panel must
    // bring it back.
    run("Goto_5th_BG");
    EXPECT_TRUE(level().Bg_Active[1]);
    run("Pause_Window_Call_");
    // Room 1 is not on screen here, so the test asks for the fire's own state.
    EXPECT_FALSE(object("fire_1st_bg_1").active_self());
    EXPECT_TRUE(object("fire_1st_bg_2").active_self());  // not lit: not touched
    EXPECT_FALSE(shown("Place_Holder_Parrent"));
    run("Play_Window_Call_");
    EXPECT_TRUE(object("fire_1st_bg_1").active_self());
    EXPECT_TRUE(shown("Place_Holder_Parrent"));
}

TEST_F(TowerPanels, TwoPanelsOpenAndOneClosedRestoreNothingAndKeepTheButtonsAsTheyWere) {
    start_playing();
    run("Goto_1st_BG");
    run("Goto_2nd_BG");
    run("Pause_Window_Call_");
    frames(1);
    EXPECT_FALSE(interactable("CloseBut"));
    // The count goes 1, 2 and, after one close, back to 1. A panel is still open then, so the
    // spheres stay hidden and the buttons stay locked; the second close brings the count to 0 and
    // restores both. The buttons follow the count in the next frame, hence the single frames.
    run("Pause_Window_Call_");
    run("Play_Window_Call_");
    frames(1);
    EXPECT_EQ(level().activeWindowCount, 1);
    EXPECT_FALSE(shown("Yellow_Sphere"));
    EXPECT_FALSE(interactable("Instruction_But"));
    run("Play_Window_Call_");
    frames(1);
    EXPECT_TRUE(shown("Yellow_Sphere"));
    EXPECT_TRUE(interactable("Instruction_But"));
}

// The count never goes below no panel open, so the next panel is counted properly.
TEST_F(TowerPanels, ClosingWithNoPanelOpenKeepsTheCountAtNone) {
    start_playing();
    // If the count went down to -1 here, the panel opened next would bring it only to 0. That
    // reads as no panel open, and CloseBut would stay usable behind it.
    run("Play_Window_Call_");
    EXPECT_EQ(level().activeWindowCount, 0);
    EXPECT_TRUE(logged("active windows = 0"));
    run("Pause_Window_Call_");
    frames(1);
    EXPECT_FALSE(interactable("CloseBut"));
}

TEST_F(TowerPanels, TheMapDoesNotOpenOverTheChest) {
    start_playing();
    take("Pickup_Paper", "Paper_Scrol_Icon");
    run("Goto_4th_BG");
    run("Chest_View");
    tap("slot_1");
    EXPECT_FALSE(shown("Map_Scroll_Zoom"));
    EXPECT_FALSE(level().Map_Viewed);
}

// A panel over the map in the chest's room brings back the map, not the chest.
TEST_F(TowerPanels, APanelClosedOverTheMapDoesNotBringTheChestBack) {
    start_playing();
    take("Pickup_Paper", "Paper_Scrol_Icon");
    run("Goto_3rd_BG");
    run("Goto_4th_BG");
    // The map is opened in the chest's room with the chest closed. Closing a panel over it must go
    // by what was open before, not by the room alone.
    tap("slot_1");
    ASSERT_TRUE(shown("Map_Scroll_Zoom"));
    run("Pause_Window_Call_");
    run("Play_Window_Call_");
    EXPECT_FALSE(shown("Chest_Zoom"));
    // The second half is the opposite case: with the map closed and the chest open, the panel
    // hides the chest and its closing has to bring the chest back.
    run("Zoom_Window_Exit");
    run("Chest_View");
    run("Pause_Window_Call_");
    EXPECT_FALSE(object("Chest_Zoom").active_self());
    run("Play_Window_Call_");
    EXPECT_TRUE(shown("Chest_Zoom"));
}

TEST_F(TowerPanels, APanelClosedAfterTheRightStoneDoesNotBringItsFlowerBack) {
    start_playing();
    run("Goto_6th_BG");
    run("Goto_7th_BG");
    float_flowers();
    // Windows 2 and 5 together reveal the right stone once the flowers float.
    for (int n : {2, 5}) tap("Right_Window_B" + std::to_string(n));
    frames(1);
    ASSERT_TRUE(level().Right_Stone_Reveal);
    run("Pause_Window_Call_");
    run("Play_Window_Call_");
    // The left flower, whose stone is not revealed, does come back. This shows that the closing
    // panel restored the room and left out the right flower on purpose.
    EXPECT_FALSE(shown("Right_Flower_Dummy"));
    EXPECT_TRUE(shown("Left_Flower_Dummy"));
}

// A scene that lacks an object a row or a field names fails to load, naming it.
TEST(TowerSceneFile, AnObjectTheLevelNamesThatTheSceneLacksFailsTheLoad) {
    std::ifstream in(std::string(GE_SOURCE_DIR) + "/content/scenes/castle_second.json");
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The names are of different kinds, such as places, labels, animators and buttons, so that a
    // kind whose lookup is not checked at load shows up.
    for (const char* name : {"Fire_Ph_2", "Sl_4_Red_Gem_Count", "Yellow_Sphere_Anim_3",
                             "Chest_Symbol_Rend_2", "hole_3", "Right_Window_B7"}) {
        // Each round starts from the unchanged text, so exactly one object is missing at a time
        // and the report can be tied to it.
        std::string json = buffer.str();
        const std::string quoted = std::string("\"name\": \"") + name + "\"";
        const auto at = json.find(quoted);
        // If the name were not found, the scene would stay whole and the load could not fail for
        // the reason under test. The search text includes the space after the colon, so it depends
        // on how the scene file is laid out.
        ASSERT_NE(at, std::string::npos) << name;
        json.replace(at, quoted.size(), "\"name\": \"Renamed_Away\"");
        TestGame game;
        LoadReport report;
        EXPECT_FALSE(game.engine.load_scene_text(json, "castle_second.json", report)) << name;
        const std::string text = report.text();
        EXPECT_NE(text.find("castle_second.json"), std::string::npos) << text;
        // The report has to give the field as well as the file, so that whoever edits the scene
        // can find the missing object.
        EXPECT_NE(text.find(std::string("MainScript_Castle_V2.") + name), std::string::npos)
            << text;
    }
}

}  // namespace
}  // namespace ge::testing
