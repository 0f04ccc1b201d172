// Leaving a finished level: the finish stops the clock, and the button that appears with the
// best-time panel resumes before it loads the level select, so the next scene is not frozen.

#include "shell_fixture.h"

namespace shell_test {
namespace {

// The first component in the scene with that operation.
ge::Component* with_operation(const ge::Scene& scene, std::string_view operation) {
    for (ge::SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (c->operations().find(operation)) return c.get();
    return nullptr;
}

TEST_F(ShellTest, TheFirstCastleLevelsFinishShowsTheWayBackToTheLevelSelect) {
    load_index(2);
    EXPECT_FALSE(shown("Menu_Back_To_Level_Select"));
    ge::Component* level = with_operation(*engine.scene(), "Great_Escape_Function");
    ASSERT_NE(level, nullptr);
    engine.call(*level, "Close_Instruction_Panel");
    engine.call(*level, "Great_Escape_Function");
    ASSERT_EQ(engine.time_scale(), 0.0f);
    ASSERT_TRUE(shown("Menu_Back_To_Level_Select"));

    tap("Menu_Back_To_Level_Select");
    EXPECT_EQ(engine.time_scale(), 1.0f);
    EXPECT_TRUE(shown("Menu_Loading_Screen"));
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.build_index_current(), 1);
    const double before = engine.time();
    run_for(1);
    EXPECT_GT(engine.time(), before);
}

}  // namespace
}  // namespace shell_test
