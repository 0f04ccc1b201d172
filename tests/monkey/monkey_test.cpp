// Long runs of random taps, drags, waits, hint moves and walkthrough starts on every scene:
// nothing may crash, and a level's bar keeps its shape (see tools/escape_monkey/monkey.h for what
// is checked after every event). escape-monkey runs the same for millions of events.

#include "tools/escape_monkey/monkey.h"

#include <gtest/gtest.h>

#include "game/session.h"
#include "platform/ui.h"
#include "tests/support/build_index.h"

namespace ge::testing {
namespace {

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, RandomPlayNeitherCrashesNorBendsTheBar) {
    Session session;
    std::string error;
    ASSERT_TRUE(session.read_build_index(error)) << error;
    const BuildEntry* entry = session.engine().build_entry(GetParam());
    ASSERT_NE(entry, nullptr) << GetParam();
    for (std::uint64_t seed : {1, 2}) {
        monkey::Monkey play(session.engine(), entry->name, seed,
                            monkey::walkthroughs_for(session.engine(), entry->name));
        const monkey::Report report = play.run(4000);
        EXPECT_TRUE(report.ok()) << entry->name << " seed " << seed << ": "
                                 << (report.ok() ? "" : report.faults.front());
        EXPECT_EQ(report.events, 4000);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, Monkey, ::testing::ValuesIn(build_index_scenes()));

// The checks themselves: a bar bent by hand is reported.
TEST(MonkeyChecks, ASlotLeftOnTheDragLayerOrABlankSlotBeforeTheEndIsAFault) {
    Session session;
    std::string error;
    ASSERT_TRUE(session.read_build_index(error)) << error;
    LoadReport report;
    ASSERT_TRUE(session.engine().load_scene("fixture", report)) << report.text();
    Engine& engine = session.engine();
    EXPECT_TRUE(monkey::Monkey::bar_faults(engine, true, true).empty());
    SceneObject& key = *engine.scene()->find("Key_Obj");
    engine.pointer_down(key.position());
    engine.pointer_up(key.position());
    for (int i = 0; i < 12; ++i) engine.step(1.0 / 60);
    ASSERT_TRUE(monkey::Monkey::bar_faults(engine, true, true).empty());

    UiImage& slot_1 = *engine.scene()->find("slot_1")->get<UiImage>();
    slot_1.sprite = nullptr;  // blank before the end of the list
    slot_1.object().set_parent(engine.scene()->find("Ideal_Parent"));  // left on the drag layer
    const auto faults = monkey::Monkey::bar_faults(engine, true, true);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "slot 1 is not under its cell with the pointer up");
    EXPECT_EQ(faults[1], "slot 1 shows nothing but entry 1 is \"fixture_key\"");
}

}  // namespace
}  // namespace ge::testing
