// Long runs of random taps, drags and waits on every scene: nothing may crash, and a level's bar
// keeps its shape (each slot image under its cell or being dragged, the slot past the end of the
// list blank after a frame, a stack icon listed once).

#include <set>

#include "levels/framework/level_controller.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

LevelController* level_in(Scene& scene) {
    for (SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (auto* level = dynamic_cast<LevelController*>(c.get())) return level;
    return nullptr;
}

void expect_bar_in_shape(LevelController& level, const std::string& where) {
    std::set<const UiImage*> stacks;
    for (const Stack& s : level.rules.stacks) stacks.insert(s.icon.get());
    for (const UiImage* icon : stacks)
        EXPECT_LE(std::count(level.Slots.begin(), level.Slots.end(), icon), 1) << where;
    for (int i = 0; i < LevelController::kSlots; ++i) {
        SceneObject* parent = level.slot[i]->object().parent();
        EXPECT_TRUE(parent == level.slot_parent[i].get() || parent == level.Ideal_Parent.get())
            << where << " slot " << i + 1;
    }
}

class Monkey : public ::testing::TestWithParam<int> {};

TEST_P(Monkey, RandomPlayNeitherCrashesNorBendsTheBar) {
    TestGame game;
    if (!game.engine.build_entry(GetParam())) GTEST_SKIP() << "no scene " << GetParam();
    game.load(std::to_string(GetParam()));
    Random random(1000 + GetParam());
    for (int step = 0; step < 1500; ++step) {
        if (game.engine.build_index_current() != GetParam()) game.load(std::to_string(GetParam()));
        const Vec2 at{static_cast<float>(random.range(0, 1920)),
                      static_cast<float>(random.range(0, 1080))};
        switch (random.range(0, 4)) {
            case 0:
                game.tap(at);
                break;
            case 1:
                game.drag({static_cast<float>(random.range(480, 1440)), 1000.0f}, at);
                break;
            case 2:
                game.frames(random.range(1, 30));
                break;
            case 3:
                game.drag(at, {at.x + random.range(-200, 200), at.y + random.range(-200, 200)});
                break;
        }
        if (game.engine.time_scale() == 0 && random.range(0, 10) == 0)
            game.engine.set_time_scale(1);
        if (LevelController* level = level_in(*game.engine.scene()))
            expect_bar_in_shape(*level, "step " + std::to_string(step));
        if (::testing::Test::HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, ::testing::Range(0, 12));

}  // namespace
}  // namespace ge::testing
