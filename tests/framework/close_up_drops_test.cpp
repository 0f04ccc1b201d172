// While a close-up is open nothing in the room under it takes a drop, whether a placeholder, a
// radius or an area: only the close-up's own targets and the bar do. Checked over the drop
// targets of every level in the build index, and by a drop in the fixture.

#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

LevelController* level_in(Scene& scene) {
    for (SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (auto* level = dynamic_cast<LevelController*>(c.get())) return level;
    return nullptr;
}

void show_with_parents(SceneObject& o) {
    for (SceneObject* p = &o; p; p = p->parent()) p->set_active(true);
}

bool under(const SceneObject& part, const SceneObject* o) {
    return o && (&part == o || part.is_descendant_of(*o));
}

// One part of one target, probed alone: the placeholder at its centre, an area at the middle of
// its drawing.
struct Part {
    DropTarget target;
    Named<SceneObject> none{};
    std::vector<Named<SceneObject>> area{};
    DropTarget alone() const {
        DropTarget t = target;
        if (!area.empty()) t.placeholder = &none;
        t.areas = &area;
        return t;
    }
    SceneObject& object() const { return area.empty() ? **target.placeholder : *area[0]; }
};

TEST(CloseUpDrops, UnderAnOpenCloseUpOnlyItsOwnTargetsAndTheBarTakeADrop) {
    TestGame game;
    int levels = 0;
    for (int index = 0; const BuildEntry* entry = game.engine.build_entry(index); ++index) {
        LoadReport report;
        ASSERT_TRUE(game.engine.load_scene(index, report)) << entry->name << report.text();
        LevelController* level = level_in(*game.engine.scene());
        if (!level) continue;
        ++levels;
        const SceneObject* window = level->Zoom_Window_Image.get();
        ASSERT_NE(window, nullptr) << entry->name;
        std::vector<Part> parts;
        for_each_drop_target(level->rules.drops, [&](const DropTarget& t) {
            if (*t.placeholder && t.radius > 0) parts.push_back({.target = t});
            for (const auto& area : *t.areas)
                if (area) parts.push_back({.target = t, .area = {area}});
        });
        EXPECT_FALSE(parts.empty()) << entry->name;
        for (const Part& p : parts) {
            SceneObject& o = p.object();
            show_with_parents(o);
            const bool placeholder = p.area.empty();
            const Vec2 at = placeholder ? o.position() : o.rect().centre();
            const std::string what =
                entry->name + ": " + o.name() + " for " + std::string(p.target.icon);
            level->Zoom_Window_Call = false;
            ASSERT_TRUE(lands(p.alone(), at, level->drop_cover())) << what << ": the probe misses";
            level->Zoom_Window_Call = true;
            const bool own = under(o, window) ||
                             std::any_of(level->slot_parent.begin(), level->slot_parent.end(),
                                         [&](const auto& cell) { return under(o, cell.get()); });
            EXPECT_EQ(lands(p.alone(), at, level->drop_cover()), own) << what;
        }
    }
    EXPECT_GE(levels, 5);  // the four levels and the fixture
}

// Through the drop handler: the key let go over the vault door's placeholder with the painting
// open is refused; the same drop onto a target inside the close-up lands.
class CloseUpDrop : public FixtureWorld {
  protected:
    void SetUp() override {
        FixtureWorld::SetUp();
        take_key();
        go_vault();
        level().Gem_1_Placed = level().Gem_2_Placed = true;
        game.frames(7);
    }
    PlacementRow& key_row() { return std::get<PlacementRow>(level().rules.drops[1]); }
};

TEST_F(CloseUpDrop, TheRoomUnderTheWindowRefusesAndTheCloseUpsOwnTargetTakesIt) {
    game.engine.call(level(), "Painting_View");
    ASSERT_TRUE(level().Zoom_Window_Call);
    drop_slot_at(1, game.object("Door_PH").position());
    EXPECT_TRUE(game.logged("door_Still_Locked"));
    EXPECT_FALSE(game.logged("door_opened"));

    key_row().areas = {"Painting_Close_Up"};
    level().wire(key_row().areas.front());
    drop_slot_at(1, game.object("Painting_Close_Up").rect().centre());
    EXPECT_TRUE(game.logged("door_opened"));
}

TEST_F(CloseUpDrop, WithTheWindowClosedAgainTheRoomTakesIt) {
    game.engine.call(level(), "Painting_View");
    game.engine.call(level(), "Zoom_Window_Exit");
    drop_slot_at(1, game.object("Door_PH").position());
    EXPECT_TRUE(game.logged("door_opened"));
}

}  // namespace
}  // namespace ge::testing
