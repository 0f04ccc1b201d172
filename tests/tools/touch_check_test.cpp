// The touch-target check: what a finger cannot hit surely is listed, what it can is not.

#include "tools/escape_check/touch_check.h"

#include <gtest/gtest.h>

#include "levels/framework/inventory_bar.h"
#include "platform/engine.h"
#include "platform/scene_file.h"

namespace {

// A bar without slots whose only rows are two drops: one on a small circle, one on a small
// circle inside a large drawn area.
class Touch_Bar : public ge::InventoryBar {
  public:
    // The name by which a scene's JSON asks for this component in its "type" entry.
    static constexpr std::string_view kTypeName = "Touch_Bar";
    std::string_view type_name() const override { return kTypeName; }
    Touch_Bar() {
        rules.slots = rules.draggable_slots = 0;
        rules.homes_from_start = true;
        rules.refusal_sound = {};
        // Both circles are 2 x 40 = 80 px across, which is under the limit of 126. Only the second
        // row has an area to be measured instead, so the two differ in nothing else that matters
        // to the check.
        rules.drops = {
            ge::PlacementRow{.icon = "Small", .placeholder = "Small_PH", .radius = 40},
            ge::PlacementRow{
                .icon = "Framed", .placeholder = "Framed_PH", .radius = 40, .areas = {"Frame"}},
            ge::PlacementRow{.icon = "Nowhere"},  // never lands: no target to size
        };
    }
};

// A level of one room, for what is seen together with the room.
class Touch_Level : public ge::InventoryBar {
  public:
    static constexpr std::string_view kTypeName = "Touch_Level";
    std::string_view type_name() const override { return kTypeName; }
    Touch_Level() {
        rules.slots = rules.draggable_slots = 0;
        rules.homes_from_start = true;
        rules.refusal_sound = {};
        // Ties the object named Room to the level as one of its rooms; the room test relies on
        // this for an object that starts hidden.
        rules.rooms = {ge::RoomRow{.handler = "Goto_Room", .background = "Room"}};
    }

  protected:
    // The base class names its own rows first, and the override only adds to them. Dropping that
    // call would lose the rows the bar itself needs.
    void name_rows() override {
        InventoryBar::name_rows();
        for (ge::RoomRow& r : rules.rooms) need(r.background);  // as a level names its rooms
    }
};

// Something for relays to call.
class Touch_Probe : public ge::Component {
  public:
    static constexpr std::string_view kTypeName = "Touch_Probe";
    std::string_view type_name() const override { return kTypeName; }
    const ge::Operations& operations() const override {
        // Built on the first call and kept, since the function returns a reference to it. "Poke"
        // is the name that a relay's "op" entry uses.
        static const ge::Operations table =
            ge::operations_of({{"Poke", ge::op(&Touch_Probe::Poke)}});
        return table;
    }
    // Empty on purpose: the tests only look at the targets and never press one.
    void Poke() {}
};

// Loads a scene made of the given objects and returns the lines the check reports for it. The
// objects are a comma-separated list without the outer brackets and without a comma at the end.
// The component types are registered before the scene is read, because the text refers to them by
// name. The result holds strings of its own, so the scene and engine may go when the function
// returns.
std::vector<std::string> check(const std::string& objects) {
    ge::ContentLibrary content;
    ge::ComponentRegistry registry;
    registry.add<Touch_Bar>();
    registry.add<Touch_Probe>();
    registry.add<Touch_Level>();
    ge::Engine engine(content, registry);
    ge::LoadReport report;
    auto scene = ge::read_scene_text(
        engine, R"({"name": "t", "layers": ["UI"], "objects": [)" + objects + "]}", "t.json",
        report);
    // A scene that fails to load yields an empty list, which would look like a pass where no lines
    // are expected, so the failure is recorded here. ASSERT_TRUE cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(scene) << report.text();
    return scene ? ge::check::check_touch_targets(*scene, "t.json") : std::vector<std::string>{};
}

// The JSON of one button, with x and y as its centre. The extra text is put in before "components"
// and so must end with a comma, as `"shown": false, ` does.
std::string button(const std::string& name, int x, int y, int w, int h,
                   const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "pos": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) +
           R"(], )" + extra + R"("components": [{"type": "UiImage"}, {"type": "Button"}]})";
}

// Turns the list into one string, so a single comparison covers number, order and wording of the
// lines. An empty list gives "".
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(TouchCheck, ListsSmallOrCrowdedTargetsAndSmallLabelsAndNothingAFingerCanHit) {
    // Spans 0 to 1000 both ways. The door of its case, at 325 to 475, comes earlier in the scene
    // and lies wholly beneath it, so a finger cannot reach it and its closeness to the panel's own
    // button does not count.
    const std::string big_panel =
        R"({"name": "Panel", "pos": [500, 500], "size": [1000, 1000],
            "components": [{"type": "UiImage"}], "children": [)" +
        button("Panel_Close", 0, 0, 200, 130) + "]}";
    struct Case {
        const char* what;
        std::string objects;
        std::string expected;  // the lines, or empty
    };
    // Gaps run from edge to edge: centres at 100 and 240 are 140 apart, less two halves of 65
    // leaves 10. Centres at 100 and 262 leave exactly 32, which passes, as does a label of exactly
    // 36. A close pair gives one line, under the earlier button. A relay counts as a target for
    // drags but not for hovering and pressing alone, so the 20 px canvas is not listed and the 96
    // px slot is.
    const Case cases[] = {
        {"a small button", button("Shield", 100, 100, 80, 90),
         "t.json: objects/Shield: tap target 80 x 90 canvas px, under 126 on its short side\n"},
        {"a large one", button("Door", 100, 100, 130, 300), ""},
        {"one just too narrow", button("Door", 100, 100, 125, 300),
         "t.json: objects/Door: tap target 125 x 300 canvas px, under 126 on its short side\n"},
        {"two side by side, 10 px apart",
         button("Left", 100, 100, 130, 130) + "," + button("Right", 240, 100, 130, 130),
         "t.json: objects/Left: tap target 10 canvas px from objects/Right, under 32\n"},
        {"two 30 px apart",
         button("Left", 100, 100, 130, 130) + "," + button("Right", 260, 100, 130, 130),
         "t.json: objects/Left: tap target 30 canvas px from objects/Right, under 32\n"},
        {"two 32 px apart",
         button("Left", 100, 100, 130, 130) + "," + button("Right", 262, 100, 130, 130), ""},
        {"a small caption",
         R"({"name": "Sign", "pos": [300, 300], "size": [300, 130],
             "components": [{"type": "UiImage"}, {"type": "Button"}], "children": [
             {"name": "Caption", "size": [280, 100],
              "components": [{"type": "TextLabel", "text": "Go", "size": 25}]}]})",
         "t.json: objects/Sign/Caption: label of a tap target at 25 canvas px, under 36\n"},
        {"a caption just large enough",
         R"({"name": "Sign", "pos": [300, 300], "size": [300, 130],
             "components": [{"type": "UiImage"}, {"type": "Button"}], "children": [
             {"name": "Caption", "size": [280, 100],
              "components": [{"type": "TextLabel", "text": "Go", "size": 36}]}]})",
         ""},
        {"one of two buttons in one place, hidden",
         button("Pause", 100, 100, 130, 130) + "," +
             button("Play", 100, 100, 130, 130, R"("shown": false, )"),
         ""},
        {"a button under a panel that covers it",
         button("Room_Door", 400, 400, 150, 150) + "," + big_panel, ""},
        {"a relay that only hovers and presses",
         R"({"name": "Canvas", "size": [20, 20], "components": [{"type": "UiImage"},
             {"type": "PointerRelay", "on_over": [{"target": "Probe", "op": "Poke"}],
              "on_down": [{"target": "Probe", "op": "Poke"}]}]},
            {"name": "Probe", "components": [{"type": "Touch_Probe"}]})",
         ""},
        {"a slot taking drags",
         R"({"name": "Slot", "size": [96, 96], "components": [{"type": "UiImage"},
             {"type": "PointerRelay", "on_drag": [{"target": "Probe", "op": "Poke"}]}]},
            {"name": "Probe", "components": [{"type": "Touch_Probe"}]})",
         "t.json: objects/Slot: tap target 96 x 96 canvas px, under 126 on its short side\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(joined(check(c.objects)), c.expected) << c.what;
}

// The room and the help panel both start hidden. The room is still checked, because the level
// lists it as a room, and is taken together with what is shown all the time. The panel is not
// taken to be open along with it.
TEST(TouchCheck, ATargetInARoomIsMeasuredAgainstWhatIsAlwaysShownButNotAgainstAPanel) {
    const std::string level = R"({"name": "Level", "components": [{"type": "Touch_Level"}]},
        {"name": "Ideal_Parent"},)";
    // The door's centre is at y = 540 - 325 = 215, so its top edge is at 115. A button of 130 px
    // centred at y = 40 ends at 105, which leaves the gap of 10.
    const std::string room =
        R"({"name": "Room", "shown": false, "pos": [960, 540], "size": [1920, 1080],
            "components": [{"type": "UiImage", "raycast": false}], "children": [)" +
        button("Door", 0, -325, 200, 200) + "]},";
    const std::string hud = button("Pause", 960, 40, 130, 130);  // 10 px above the door
    // Its button has the same place and size as Pause, so the only difference between the two
    // checks is that it sits in a hidden panel.
    const std::string panel = R"({"name": "Help", "shown": false, "children": [)" +
                              button("Help_Close", 960, 40, 130, 130) + "]}";
    EXPECT_EQ(joined(check(level + room + hud)),
              "t.json: objects/Room/Door: tap target 10 canvas px from objects/Pause, under 32\n");
    EXPECT_EQ(joined(check(level + room + panel)), "");
}

// The placeholders' own size of 10 x 10 plays no part. Small is measured by its circle, 80 px
// across, and listed. Framed has the same circle, but its area Frame is 300 x 150, and 150 on the
// short side is enough.
TEST(TouchCheck, ADropTargetIsItsPlaceholdersCircleOrTheDrawnAreaOfItsAreas) {
    const auto lines = check(R"(
        {"name": "Bar", "components": [{"type": "Touch_Bar"}]},
        {"name": "Ideal_Parent"},
        {"name": "Small_PH", "size": [10, 10]},
        {"name": "Framed_PH", "size": [10, 10]},
        {"name": "Frame", "size": [300, 150], "components": [{"type": "UiImage"}]})");
    EXPECT_EQ(joined(lines),
              "t.json: objects/Small_PH: drop target for Small 80 canvas px across, under 126\n");
}

}  // namespace
