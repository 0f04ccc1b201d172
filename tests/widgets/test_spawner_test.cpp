// The test spawner: every press of space makes a copy of the template near it, and each copy
// goes 5 seconds after it was made.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/widgets/widget_scene.h"

namespace ge::testing {
namespace {

// The template sits in the scene beside the spawner, whose field refers to it by object name.
const char* kSpawnerScene = R"({"name": "spawner", "objects": [
  {"name": "testObject", "pos": [960, 540], "size": [80, 80],
   "components": [{"type": "UiImage", "sprite": "Test_Orb"}]},
  {"name": "Spawner", "components": [{"type": "Test", "fields": {"testObject": "testObject"}}]}]})";

// Copies carry the template's name, so they are told apart by address: object() gives the first
// match, taken as the template, and every other object of that name counts as a copy. It throws if
// no object has the name, so the template must still be in the scene.
std::vector<SceneObject*> copies(WidgetScene& scene) {
    std::vector<SceneObject*> out;
    SceneObject* original = &scene.object("testObject");
    for (SceneObject* o : scene.engine().scene()->all_objects())
        if (o->name() == "testObject" && o != original) out.push_back(o);
    return out;
}

// Steps one frame after the key goes down, so the copy can be counted as soon as this returns. No
// key release is sent between presses.
void press_space(WidgetScene& scene) {
    scene.engine().key_down("space");
    scene.engine().step(1.0 / 60);
}

TEST(TestSpawner, ThreeQuickPressesLeaveThreeCopiesEachGoneFiveSecondsAfterItsOwnCreation) {
    WidgetScene scene(kSpawnerScene);
    ASSERT_TRUE(scene.loaded());
    std::vector<double> made;
    for (int i = 0; i < 3; ++i) {
        press_space(scene);
        made.push_back(scene.engine().time());
        EXPECT_EQ(copies(scene).size(), static_cast<std::size_t>(i + 1));
        // 0.4 s plus the frame of the next press puts the creation times about 0.42 s apart, wider
        // than the 0.2 s window used below to watch each copy go.
        scene.wait(0.4);
    }
    for (int gone = 0; gone < 3; ++gone) {
        // Moves to 4.9 s after this copy was made, when it must still be there; the next wait ends
        // at 5.1 s, when it must be gone. The following copy is then only about 4.7 s old, so the
        // count drops by exactly one: 3 to 2, 2 to 1, 1 to 0.
        scene.wait(made[gone] + 4.9 - scene.engine().time());
        EXPECT_EQ(copies(scene).size(), static_cast<std::size_t>(3 - gone));
        scene.wait(0.2);
        EXPECT_EQ(copies(scene).size(), static_cast<std::size_t>(2 - gone));
    }
}

TEST(TestSpawner, CopiesGoBesideTheTemplateAndStayUnderThePausePanel) {
    WidgetScene scene(R"({"name": "spawner", "objects": [
      {"name": "Canvas", "children": [
        {"name": "testObject", "pos": [960, 540], "size": [80, 80],
         "components": [{"type": "UiImage", "sprite": "Test_Orb"}]}]},
      {"name": "Pause_Panel", "pos": [960, 540], "size": [1920, 1080],
       "components": [{"type": "UiImage", "sprite": "Test_Orb"}]},
      {"name": "Spawner", "components": [{"type": "Test", "fields": {"testObject": "testObject"}}]}]})");
    ASSERT_TRUE(scene.loaded());
    press_space(scene);
    const auto made = copies(scene);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->parent(), &scene.object("Canvas"));
    // Directly after the template among Canvas's children keeps the copy out of the root list,
    // where it could be drawn over Pause_Panel. The hit test below confirms this: at the copy's
    // own position the panel is hit.
    EXPECT_EQ(made[0]->sibling_index(), scene.object("testObject").sibling_index() + 1);
    EXPECT_EQ(scene.engine().hit_test(made[0]->position()), &scene.object("Pause_Panel"));
}

TEST(TestSpawner, CopiesLandAWholeNumberOfPixelsFromTheTemplateWithinTheRanges) {
    WidgetScene scene(kSpawnerScene);
    ASSERT_TRUE(scene.loaded());
    // Twenty presses take twenty frames, a third of a second, so no copy reaches its 5 seconds
    // before the count.
    for (int i = 0; i < 20; ++i) press_space(scene);
    const Vec2 base = scene.object("testObject").position();
    const auto made = copies(scene);
    ASSERT_EQ(made.size(), 20u);
    for (SceneObject* copy : made) {
        const Vec2 offset = copy->position() - base;
        EXPECT_EQ(offset.x, std::round(offset.x));
        EXPECT_EQ(offset.y, std::round(offset.y));
        // The ranges are half-open: whole offsets run from -20 to 19 across and from -15 to 14
        // down.
        EXPECT_GE(offset.x, -20);
        EXPECT_LT(offset.x, 20);
        EXPECT_GE(offset.y, -15);
        EXPECT_LT(offset.y, 15);
        EXPECT_EQ(copy->rotation(), 0.0);
    }
}

TEST(TestSpawner, NoKeyNoCopy) {
    WidgetScene scene(kSpawnerScene);
    ASSERT_TRUE(scene.loaded());
    // A different key held over ten frames must make nothing.
    scene.engine().key_down("a");
    scene.frames(10);
    EXPECT_TRUE(copies(scene).empty());
}

}  // namespace
}  // namespace ge::testing
