// The four-slot prototype: taps take items into the bar, drags place them within 50 pixels of
// their placeholder. A placement leaves a gap; the other items stay where they are.

#include <gtest/gtest.h>

#include <string>

#include "prototypes/inventory_test.h"
#include "tests/widgets/widget_scene.h"

namespace ge::testing {
namespace {

// One cell: a parent that stays put and, inside it, the slot that is dragged. The two operation
// names are spelled differently, "dragslot_1" but "drop_slot_1". Cells stand 150 apart, from x =
// 350 for the first to 800 for the fourth, and the text ends in a comma for the next object.
std::string slot_cell(int n) {
    const std::string i = std::to_string(n);
    return R"({"name": "slot_)" + i + R"(_parent", "pos": [)" + std::to_string(200 + 150 * n) +
           R"(, 950], "size": [130, 130], "children": [
      {"name": "slot_)" +
           i + R"(", "size": [120, 120], "components": [{"type": "UiImage"},
        {"type": "PointerRelay", "on_drag": [{"target": "Bar", "op": "dragslot_)" +
           i + R"("}],
                                 "on_end_drag": [{"target": "Bar", "op": "drop_slot_)" +
           i + R"("}]}]}]},)";
}

// One click runs two operations in this order: pickup, which is told the item object by name, and
// then add_Sprite, which gets no argument. Like a cell, the text ends in a comma.
std::string item(const std::string& name, const std::string& sprite, int x) {
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) +
           R"(, 200], "size": [100, 100], "components": [
      {"type": "UiImage", "sprite": ")" +
           sprite + R"("},
      {"type": "Button", "on_click": [{"target": "Bar", "op": "pickup", "arg": {"object": ")" +
           name + R"("}}, {"target": "Bar", "op": "add_Sprite"}]}]},)";
}

// The pieces added before the last block all end in a comma, so the block with the bar has to come
// last to keep the JSON valid.
std::string prototype_scene() {
    std::string s = R"({"name": "prototype", "objects": [)";
    // The items stand in the same order as the placeholders, pot for ph_1 to paper for ph_4, and
    // the last test relies on that when it pairs slots with placeholders.
    s += item("pot", "POT", 200) + item("knife", "knife", 400) + item("lever", "lev low", 600) +
         item("paper", "Paper_Honey_Bee", 800);
    s += R"(
      {"name": "ph_1", "pos": [1000, 500]}, {"name": "ph_2", "pos": [1200, 500]},
      {"name": "ph_3", "pos": [1400, 500]}, {"name": "ph_4", "pos": [1600, 500]},)";
    for (int n = 1; n <= 4; ++n) s += slot_cell(n);
    s += R"(
      {"name": "Ideal_Parent"},
      {"name": "Bar", "components": [{"type": "inventory_test"}]}]})";
    return s;
}

class Prototype : public WidgetScene {
  public:
    Prototype() : WidgetScene(prototype_scene()) {}

    // The name of the sprite the slot shows now, empty for a slot without an item.
    std::string slot_sprite(int n) {
        return std::string(sprite_name(component<UiImage>("slot_" + std::to_string(n)).sprite));
    }
    // Home is where the parent cell stands; the parent is not dragged, so this stays valid as a
    // reference while the slot moves.
    Vec2 slot_home(int n) { return object("slot_" + std::to_string(n) + "_parent").position(); }
    Vec2 ph(int n) { return object("ph_" + std::to_string(n)).position(); }
};

TEST(InventoryPrototype, StartsWithFourTransparentSlots) {
    Prototype p;
    ASSERT_TRUE(p.loaded());
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(p.component<UiImage>("slot_" + std::to_string(n)).color, Color::clear());
}

// The pot goes to slot 1 and the knife to slot 2. After the pot is placed the knife must not move
// up into slot 1, and slot 1 has to be empty, transparent and back under its own parent.
TEST(InventoryPrototype, APlacedItemLeavesAGapAndTheOthersStay) {
    Prototype p;
    ASSERT_TRUE(p.loaded());
    p.tap("pot");
    p.tap("knife");
    EXPECT_FALSE(p.object("pot").active_self());
    ASSERT_EQ(p.slot_sprite(1), "POT");
    ASSERT_EQ(p.slot_sprite(2), "knife");

    p.drag("slot_1", p.ph(1));
    EXPECT_EQ(p.log_count("POT"), 1);
    EXPECT_EQ(p.log_count("pot_placed"), 1);
    EXPECT_EQ(p.log_count("slot_1 (UiImage)"), 1);
    EXPECT_EQ(p.slot_sprite(1), "");
    EXPECT_EQ(p.component<UiImage>("slot_1").color, Color::clear());
    EXPECT_EQ(p.object("slot_1").position(), p.slot_home(1));
    EXPECT_EQ(p.object("slot_1").parent(), &p.object("slot_1_parent"));
    EXPECT_EQ(p.slot_sprite(2), "knife");
    EXPECT_EQ(p.component<UiImage>("slot_2").color, Color::white());
    // The list shrinks although the slots do not close up: its one entry left, at index 0, is the
    // image of the knife object itself and not that of slot 2.
    const auto& list = p.component<inventory_test>("Bar").Slots;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], &p.component<UiImage>("knife"));
}

struct Reach {
    Vec2 offset;  // from the placeholder
    bool placed;
};

void PrintTo(const Reach& r, std::ostream* out) {
    *out << "offset " << r.offset.x << "," << r.offset.y;
}

// Carries no state of its own; each offset runs in a fresh scene built inside the test.
class PrototypeRadius : public ::testing::TestWithParam<Reach> {};

// The lever is taken first, so it sits in slot 1 although its placeholder is ph_3. A slot is tied
// to the order of taking, not to an item.
TEST_P(PrototypeRadius, PlacesWithinFiftyPixelsOnly) {
    const Reach& r = GetParam();
    Prototype p;
    ASSERT_TRUE(p.loaded());
    p.tap("lever");
    p.drag("slot_1", p.ph(3) + r.offset);
    EXPECT_EQ(p.log_count("lever_placed"), r.placed ? 1 : 0);
    EXPECT_EQ(p.slot_sprite(1), r.placed ? "" : "lev low");
    // Holds for both outcomes: the slot returns to its cell whether the item was placed or not,
    // and just the sprite tells the two apart.
    EXPECT_EQ(p.object("slot_1").position(), p.slot_home(1));
    EXPECT_EQ(p.object("slot_1").parent(), &p.object("slot_1_parent"));
}

// The limit is exclusive: 49 places and exactly 50 does not, along either axis. The offset of -200
// from ph_3 at x = 1400 ends at 1200, right on ph_2, so it is also a drop on another item's
// placeholder.
INSTANTIATE_TEST_SUITE_P(Distances, PrototypeRadius,
                         ::testing::Values(Reach{{49, 0}, true}, Reach{{0, -49}, true},
                                           Reach{{50, 0}, false}, Reach{{0, 50}, false},
                                           Reach{{-200, 0}, false}));

// The drop is exactly on ph_2, at distance 0, so the refusal comes from the item and not from the
// distance. Neither placed line may be logged, and the pot stays in its slot.
TEST(InventoryPrototype, AnItemDroppedOnAnotherItemsPlaceholderGoesBack) {
    Prototype p;
    ASSERT_TRUE(p.loaded());
    p.tap("pot");
    p.drag("slot_1", p.ph(2));
    EXPECT_EQ(p.log_count("pot_placed"), 0);
    EXPECT_EQ(p.log_count("knife_placed"), 0);
    EXPECT_EQ(p.slot_sprite(1), "POT");
    EXPECT_EQ(p.object("slot_1").position(), p.slot_home(1));
}

// An empty slot is not dragged out of its cell, so the next item taken shows in the bar.
TEST(InventoryPrototype, AnEmptySlotStaysInItsCell) {
    Prototype p;
    ASSERT_TRUE(p.loaded());
    // Nothing has been taken yet, so the drag handlers run on a slot without an item.
    p.drag("slot_1", {900, 300});
    EXPECT_EQ(p.object("slot_1").position(), p.slot_home(1));
    EXPECT_EQ(p.object("slot_1").parent(), &p.object("slot_1_parent"));
    // Had the slot been left at the drop point or under another parent, the paper would now appear
    // there instead of in the bar.
    p.tap("paper");
    EXPECT_EQ(p.slot_sprite(1), "Paper_Honey_Bee");
    EXPECT_EQ(p.object("slot_1").position(), p.slot_home(1));
}

TEST(InventoryPrototype, AllFourItemsCanBePlaced) {
    Prototype p;
    ASSERT_TRUE(p.loaded());
    for (const char* name : {"pot", "knife", "lever", "paper"}) p.tap(name);
    // Slot n still holds item n when its turn comes because earlier placements leave gaps. If the
    // items moved up, the second drag would already take the wrong one.
    for (int n = 1; n <= 4; ++n) p.drag("slot_" + std::to_string(n), p.ph(n));
    for (const char* line : {"pot_placed", "knife_placed", "lever_placed", "paper_placed"})
        EXPECT_EQ(p.log_count(line), 1) << line;
    EXPECT_TRUE(p.component<inventory_test>("Bar").Slots.empty());
}

}  // namespace
}  // namespace ge::testing
