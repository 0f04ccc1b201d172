// Rows across every scene of the game: every operation a step names exists.

#include "levels/framework/level_controller.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

// Every operation a step calls or schedules exists on the level that runs it, in every scene.
TEST(LevelRows, EveryStepCallsAnOperationOfItsLevel) {
    TestGame game;
    const auto entries = game.engine.build_index();
    for (const auto& entry : entries) {
        const std::string scene = entry.name;
        game.load(scene);
        for (const auto& root : game.engine.scene()->roots()) {
            std::vector<SceneObject*> todo{root};
            while (!todo.empty()) {
                SceneObject* o = todo.back();
                todo.pop_back();
                for (SceneObject* c : o->children()) todo.push_back(c);
                for (const auto& c : o->components()) {
                    if (auto* level = dynamic_cast<LevelController*>(c.get())) {
                        EXPECT_EQ(level->unknown_operations(), std::vector<std::string>{}) << scene;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace ge::testing
