// The names the castle's rows use are wired from its scene: an object a row names that the
// scene lacks fails the load, naming the scene, the controller and the name.

#include <fstream>
#include <sstream>

#include "levels/castle_first/main_script.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

std::string castle_scene_text() {
    std::ifstream in(std::string(GE_SOURCE_DIR) + "/content/scenes/castle_first.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CastleRows, AnObjectARowNamesThatTheSceneLacksFailsTheLoad) {
    struct Case {
        const char* object;  // renamed away in the scene
        const char* row;     // what names it
    };
    for (Case c : {Case{"ph_1", "the barrel's placement"}, Case{"Sl__4_Count", "the sword stack"},
                   Case{"Light_Overlay", "a step of the barrel's placement"}}) {
        std::string json = castle_scene_text();
        const std::string quoted = std::string("\"name\": \"") + c.object + "\"";
        const auto at = json.find(quoted);
        ASSERT_NE(at, std::string::npos) << c.object;
        json.replace(at, quoted.size(), "\"name\": \"Renamed_Away\"");

        TestGame game;
        LoadReport report;
        EXPECT_FALSE(game.engine.load_scene_text(json, "castle_first.json", report)) << c.row;
        const std::string text = report.text();
        EXPECT_NE(text.find("castle_first.json"), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("Main_Script.") + c.object), std::string::npos)
            << c.row << ": " << text;
    }
}

}  // namespace
}  // namespace ge::testing
