// What a scene may hold only once: a second level controller and a name given twice are each
// one line naming the object (in hierarchy order), and a scene without either reports nothing.

#include "tools/escape_check/scene_rules.h"

#include <gtest/gtest.h>

#include "levels/fixture/fixture_level.h"
#include "platform/engine.h"

namespace {

TEST(SceneRules, ASecondControllerAndANameGivenTwiceAreEachOneLine) {
    ge::ContentLibrary content;
    ge::ComponentRegistry registry;
    ge::Engine engine(content, registry);
    ge::Scene scene(engine);
    ge::SceneObject& canvas = scene.create("Canvas");
    scene.create("Controller").add<ge::Fixture_Level>();
    scene.create("Door", &canvas);
    EXPECT_EQ(ge::check::check_scene_rules(scene, "t.json"), std::vector<std::string>{});

    scene.create("Second", &canvas).add<ge::Fixture_Level>();
    scene.create("Door");
    EXPECT_EQ(ge::check::check_scene_rules(scene, "t.json"),
              (std::vector<std::string>{
                  "t.json: objects/Controller: Fixture_Level: a second level controller (the "
                  "first is on objects/Canvas/Second)",
                  "t.json: objects/Door: the name 'Door' is given twice (first to "
                  "objects/Canvas/Door); only the first is ever found"}));
}

}  // namespace
