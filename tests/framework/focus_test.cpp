// The keyboard focus on the fixture level: what the screen offers and in what order, taps,
// holding an item and letting it go through the drop rows (placed or refused, as a drag), Escape,
// and the name table checked at load.

#include <algorithm>

#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

using Strings = std::vector<std::string>;

class Focus : public FixtureWorld {
  protected:
    void key(const std::string& name) { game.engine.key_down(name); }
    Strings offered() {
        Strings names;
        for (const FocusItem& item : game.engine.focus_items()) names.push_back(item.name);
        return names;
    }
    // Tab until the ring is on the object; false when a whole round never reaches it.
    bool tab_to(std::string_view object) {
        for (std::size_t i = 0; i <= game.engine.focus_items().size(); ++i) {
            if (game.engine.focused() && game.engine.focused()->name() == object) return true;
            key("tab");
        }
        return false;
    }
    bool offers(const std::string& name) {
        const Strings names = offered();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(Focus, TheRoomsObjectsComeInReadingOrderThenTheBarThenTheMenu) {
    take_key();
    game.frames(2);
    const Strings names = offered();
    ASSERT_GE(names.size(), 4u);
    // The hall's painting, gem and key lie left to right; the key is in the bar now.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Key on the floor"), 0);
    const auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n); };
    EXPECT_LT(at("Painting"), at("Go to the vault"));
    EXPECT_LT(at("Go to the vault"), at("Key, in your bar"));
    EXPECT_NE(at("Pause"), names.end());
}

TEST_F(Focus, ShiftTabGoesBackAndTheRingWrapsRound) {
    const std::size_t n = game.engine.focus_items().size();
    key("tab");
    SceneObject* first = game.engine.focused();
    key("shift+tab");
    EXPECT_EQ(game.engine.focused(), game.engine.focus_items().back().object);
    for (std::size_t i = 0; i < n; ++i) key("right");
    EXPECT_NE(game.engine.focused(), first);
    key("left");
    key("down");
    EXPECT_EQ(game.engine.focused(), game.engine.focus_items().back().object);
}

TEST_F(Focus, EnterTapsAndAClosedUpRoomIsNotOffered) {
    ASSERT_TRUE(tab_to("Painting_Obj"));
    key("return");
    EXPECT_TRUE(game.object("Painting_Close_Up").active_in_hierarchy());
    // The close-up covers the room: its objects are not offered until Escape closes it.
    EXPECT_FALSE(offers("Gem in the hall"));
    key("escape");
    EXPECT_FALSE(game.object("Zoom_Window_Image").active_in_hierarchy());
    EXPECT_TRUE(offers("Gem in the hall"));
}

TEST_F(Focus, AHeldItemGoesThroughTheDropRowsRefusedOrPlaced) {
    take_key();
    take_gem(1);
    game.seconds(0.5);  // a stack's icon comes into the bar a moment after it is taken
    go_vault();
    game.frames(1);
    ASSERT_TRUE(tab_to("slot_1"));
    key("return");
    ASSERT_EQ(game.engine.held(), &slot(1).object());
    // The places a held item can go are offered: the door's lock and the gem sockets.
    EXPECT_TRUE(offers("Lock of the vault door"));
    // The door wants both gems first: refused, answered, and the key stays in its slot.
    ASSERT_TRUE(tab_to("Door_PH"));
    key("return");
    game.frames(1);
    EXPECT_EQ(game.engine.held(), nullptr);
    EXPECT_TRUE(game.logged("door_Still_Locked"));
    EXPECT_EQ(shown(1), "fixture_key");
    // A gem on its socket is placed as by a drag.
    ASSERT_TRUE(tab_to("slot_2"));
    key("space");
    ASSERT_NE(game.engine.held(), nullptr);
    ASSERT_TRUE(tab_to("Gem_PH_1"));
    key("return");
    game.frames(1);
    EXPECT_TRUE(level().Gem_1_Placed);
    EXPECT_TRUE(game.object("Gem_1_Set").active_in_hierarchy());
}

TEST_F(Focus, EscapePutsAHeldItemBackAndAPressOfThePointerDropsTheHold) {
    take_key();
    game.frames(2);
    ASSERT_TRUE(tab_to("slot_1"));
    key("return");
    ASSERT_NE(game.engine.held(), nullptr);
    key("escape");
    EXPECT_EQ(game.engine.held(), nullptr);
    EXPECT_EQ(shown(1), "fixture_key");
    key("return");
    ASSERT_NE(game.engine.held(), nullptr);
    game.engine.pointer_down({5, 5});
    game.engine.pointer_up({5, 5});
    EXPECT_EQ(game.engine.held(), nullptr);
}

struct BadName {
    const char* what;
    std::vector<NameRow> rows;
    const char* key;
    const char* message;
};

void PrintTo(const BadName& c, std::ostream* os) {
    *os << c.what;
}

class BadNameRow : public Focus, public ::testing::WithParamInterface<BadName> {};

TEST_P(BadNameRow, IsAProblemNamingTheLevelAndTheRow) {
    level().rules.names = GetParam().rows;
    auto problems = level().check_wiring(*game.engine.scene());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].key, GetParam().key);
    EXPECT_EQ(problems[0].message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadNameRow,
    ::testing::Values(BadName{"missing object",
                              {{.object = "Attic_Door", .name = "Attic door"}},
                              "names[0]",
                              "Fixture_Level name \"Attic door\": no object named Attic_Door"},
                      BadName{"no name",
                              {{.object = "Key_Obj"}},
                              "names[0]",
                              "Fixture_Level name \"\": needs a name"},
                      BadName{"twice",
                              {{.object = "Key_Obj", .name = "Key"},
                               {.object = "Key_Obj", .name = "Key again"}},
                              "names[1]",
                              "Fixture_Level name \"Key again\": a second row for Key_Obj"}));

TEST(PlayerNames, InternalNamesAreTold) {
    for (const char* internal : {"Key_Obj", "InstructiON", "telescopeIcon", "BG12"})
        EXPECT_TRUE(looks_internal(internal)) << internal;
    for (const char* plain : {"Ladder", "Ship's wheel", "Go to the vault", "Key, in your bar"})
        EXPECT_FALSE(looks_internal(plain)) << plain;
}

}  // namespace
}  // namespace ge::testing
