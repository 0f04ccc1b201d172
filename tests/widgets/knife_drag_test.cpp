// The knife drag: let go closer than 50 pixels to its marker the knife snaps onto it, anywhere
// else it jumps home with its rotation undone.

#include <gtest/gtest.h>

#include <string>

#include "tests/widgets/widget_scene.h"

namespace ge::testing {
namespace {

// Both points are repeated as numbers in the scene text, home as the knife's "pos" and as the
// manager's "knife_pos", the marker as the "pos" of knife_black. They have to be changed together.
constexpr Vec2 kHome{300, 500};
constexpr Vec2 kMarker{1000, 500};

// The marker has "raycast" off, so it does not take the pointer from the knife lying on it. The
// knife starts turned by 30 degrees, which lets the tests tell a kept rotation from one reset to
// 0.
const char* kKnifeScene = R"({"name": "knife", "objects": [
  {"name": "knife_black", "pos": [1000, 500], "size": [320, 96],
   "components": [{"type": "UiImage", "sprite": "knife_black", "raycast": false}]},
  {"name": "Knife", "pos": [300, 500], "size": [320, 96], "rotation": 30, "components": [
    {"type": "UiImage", "sprite": "knife"},
    {"type": "PointerRelay", "on_drag": [{"target": "Manager", "op": "drag_Knife"}],
                             "on_end_drag": [{"target": "Manager", "op": "drop_Knife"}]}]},
  {"name": "Manager", "components": [
    {"type": "Drag_Manager", "values": {"knife_pos": [300, 500]}}]}]})";

struct Drop {
    Vec2 offset;  // from the marker
    Vec2 lands;
    double rotation;
};

void PrintTo(const Drop& d, std::ostream* out) {
    *out << "offset " << d.offset.x << "," << d.offset.y;
}

class KnifeDrop : public ::testing::TestWithParam<Drop> {};

TEST_P(KnifeDrop, SnapsOntoTheMarkerOrReturnsHome) {
    const Drop& d = GetParam();
    WidgetScene scene(kKnifeScene);
    ASSERT_TRUE(scene.loaded());
    scene.drag("Knife", kMarker + d.offset);
    const SceneObject& knife = scene.object("Knife");
    EXPECT_EQ(knife.position(), d.lands);
    EXPECT_DOUBLE_EQ(knife.rotation(), d.rotation);
}

// The limit is exclusive: 49.9 snaps and 50 goes home. The offset (30, 30) is about 42.4 away in a
// straight line, so it snaps, though its parts add up to 60. A snapped knife keeps its 30 degrees;
// one sent home ends at 0.
INSTANTIATE_TEST_SUITE_P(Distances, KnifeDrop,
                         ::testing::Values(Drop{{49.9f, 0}, kMarker, 30},
                                           Drop{{0, -49.9f}, kMarker, 30},
                                           Drop{{30, 30}, kMarker, 30}, Drop{{50, 0}, kHome, 0},
                                           Drop{{0, 50}, kHome, 0}, Drop{{-300, 200}, kHome, 0}));

// The second drag is sent as single pointer events without a release, so the position is read
// while the drag is still going on and before any drop could move the knife.
TEST(KnifeDrag, FollowsEveryDragEventAlsoFromTheMarker) {
    WidgetScene scene(kKnifeScene);
    ASSERT_TRUE(scene.loaded());
    scene.drag("Knife", kMarker);
    ASSERT_EQ(scene.object("Knife").position(), kMarker);
    scene.engine().pointer_down(kMarker);
    scene.engine().pointer_move({1100, 600});
    EXPECT_EQ(scene.object("Knife").position(), (Vec2{1100, 600}));
    scene.engine().pointer_move({1200, 640});
    EXPECT_EQ(scene.object("Knife").position(), (Vec2{1200, 640}));
}

TEST(KnifeDrag, WritesTheKnifePositionEveryFrameAlsoWhileNothingMoves) {
    WidgetScene scene(kKnifeScene);
    ASSERT_TRUE(scene.loaded());
    scene.frames(3);
    // Exactly one line for each of the three frames, so loading the scene must not have written
    // one already.
    EXPECT_EQ(scene.log_count("(300.0, 500.0, 0.0)"), 3);
    scene.drag("Knife", kMarker);
    // One frame has to run after the drag for the position on the marker to become the last line
    // of the log.
    scene.frames(1);
    EXPECT_EQ(scene.engine().log().lines().back(), "(1000.0, 500.0, 0.0)");
}

}  // namespace
}  // namespace ge::testing
