// The tiny level of the play-script tests.

#include "tiny_scene.h"

#include <gtest/gtest.h>

namespace tiny {

// The table is built on the first call and shared by all instances, which works because it holds
// member functions and no object. Its names are what the scene's "op" entries and the scripts'
// press lines refer to, so a renamed method needs the same change in those strings. Reveal is
// listed although no button uses it, because invoke_later asks for it by name.
const ge::Operations& Probe_Script::operations() const {
    static const ge::Operations table = ge::operations_of({
        {"Take_Barrel", ge::op(&Probe_Script::Take_Barrel)},
        {"Turn", ge::op(&Probe_Script::Turn)},
        {"Count_Up", ge::op(&Probe_Script::Count_Up)},
        {"Dropped", ge::op(&Probe_Script::Dropped)},
        {"Reveal_Later", ge::op(&Probe_Script::Reveal_Later)},
        {"Reveal", ge::op(&Probe_Script::Reveal)},
        {"Goto_Room_1", ge::op(&Probe_Script::Goto_Room_1)},
        {"Goto_Room_2", ge::op(&Probe_Script::Goto_Room_2)},
        {"Goto_Room_3", ge::op(&Probe_Script::Goto_Room_3)},
    });
    return table;
}

// The buttons of both Barrel_Obj and Chest_Obj lead here, and it hides the barrel whichever was
// clicked. The log line therefore also betrays a click that wrongly reached the covered chest.
void Probe_Script::Take_Barrel() {
    Barrel_Obj->set_active(false);
    engine().log().write("Barrel_taken");
}

// The turn is relative to the current angle, so presses add up: two give -180 and four bring the
// dial back to where it began.
void Probe_Script::Turn() {
    Dial->rotate(-90);
}

// The number is kept in Count and the label is rewritten from it, never read back, so changing the
// label's text elsewhere would not affect the next count.
void Probe_Script::Count_Up() {
    Count = Count.value + 1;
    Counter->text = std::to_string(Count.value);
}

// Runs at the end of a drag from any of the three slots and logs the pointer's position, not the
// slot's. The casts drop the fraction, so that tests can compare whole numbers such as "dropped at
// 800 700".
void Probe_Script::Dropped() {
    ge::Vec2 p = engine().pointer_position();
    engine().log().write("dropped at " + std::to_string(static_cast<int>(p.x)) + " " +
                         std::to_string(static_cast<int>(p.y)));
}

// The operation is looked up by its name and runs 2.0 seconds later, which gives the scripts
// something to wait for.
void Probe_Script::Reveal_Later() {
    invoke_later("Reveal", 2.0);
}

void Probe_Script::Reveal() {
    Hint->set_active(true);
}

// The index counts from 0 while the rooms are named from 1, so index 1 shows Room_2. Each room is
// set on every call, which leaves exactly one shown whichever was shown before; an index outside 0
// to 2 would hide all three.
void Probe_Script::show_room(int index) {
    for (int i = 0; i < 3; ++i) room[i]->set_active(i == index);
}

// The extern declaration in the header matters: a const at namespace scope would otherwise be
// local to this file. Order and geometry carry meaning for the tests. Lock_Panel follows Chest_Obj
// and shares its centre, and at 300 by 200 it covers the 100 by 100 chest completely. Dial,
// Counter, Off_Button and Bar sit outside the rooms, so switching rooms does not hide them. Moving
// an object changes the positions written into scripts and expected messages.
const char* const kSceneJson = R"({
  "name": "tiny",
  "objects": [
    {"name": "Controller", "components": [{"type": "Probe_Script"}]},
    {"name": "Canvas", "pos": [0, 0], "children": [
      {"name": "Room_1", "children": [
        {"name": "Barrel_Obj", "pos": [300, 700], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Barrel"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Take_Barrel"}]}]},
        {"name": "Chest_Obj", "pos": [800, 700], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Chest"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Take_Barrel"}]}]},
        {"name": "Lock_Panel", "pos": [800, 700], "size": [300, 200], "components": [
          {"type": "UiImage", "sprite": "Panel"}]},
        {"name": "Bell_Obj", "pos": [1500, 900], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Chest"},
          {"type": "AudioSource", "clip": "ring"},
          {"type": "Button", "on_click": [{"target": "Bell_Obj", "component": "AudioSource", "op": "Play"}]}]},
        {"name": "Hint_Button", "pos": [1200, 300], "size": [80, 80], "children": [
          {"name": "Hint_Label", "size": [80, 80], "components": [
            {"type": "TextLabel", "text": "?", "raycast": true}]}], "components": [
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Reveal_Later"}]}]},
        {"name": "Hint", "shown": false, "pos": [1200, 500], "size": [200, 50], "components": [
          {"type": "TextLabel", "text": "Look up"}]},
        {"name": "Arrow_Right", "pos": [1800, 540], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Arrow"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Goto_Room_2"}]}]}]},
      {"name": "Room_2", "shown": false, "children": [
        {"name": "Ladder_Obj", "pos": [500, 600], "size": [100, 200], "components": [
          {"type": "UiImage", "sprite": "Ladder"}]},
        {"name": "Arrow_Left", "pos": [100, 540], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Arrow"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Goto_Room_1"}]}]},
        {"name": "Arrow_Up", "pos": [960, 100], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Arrow"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Goto_Room_3"}]}]}]},
      {"name": "Room_3", "shown": false, "children": [
        {"name": "Star_Obj", "pos": [960, 400], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Star"}]},
        {"name": "Arrow_Down", "pos": [960, 1000], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Arrow"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "Goto_Room_2"}]}]}]},
      {"name": "Dial", "pos": [1500, 800], "size": [100, 100], "components": [
        {"type": "UiImage", "sprite": "Dial"},
        {"type": "Button", "on_click": [{"target": "Controller", "op": "Turn"}]}]},
      {"name": "Counter", "pos": [1700, 800], "size": [100, 100], "components": [
        {"type": "UiImage", "sprite": "Dial"},
        {"type": "Button", "on_click": [{"target": "Controller", "op": "Count_Up"}]}],
        "children": [{"name": "Counter_Label", "components": [{"type": "TextLabel", "text": "0"}]}]},
      {"name": "Off_Button", "pos": [1500, 1000], "size": [100, 60], "components": [
        {"type": "UiImage", "sprite": "Arrow"},
        {"type": "Button", "interactable": false,
         "on_click": [{"target": "Controller", "op": "Count_Up"}]}]},
      {"name": "Bar", "children": [
        {"name": "slot_1", "pos": [200, 980], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Key_Icon"},
          {"type": "PointerRelay", "on_end_drag": [{"target": "Controller", "op": "Dropped"}]}]},
        {"name": "slot_2", "pos": [320, 980], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": "Ladder_Icon 2"},
          {"type": "PointerRelay", "on_end_drag": [{"target": "Controller", "op": "Dropped"}]}]},
        {"name": "slot_3", "pos": [440, 980], "size": [100, 100], "components": [
          {"type": "UiImage", "sprite": null, "color": [0, 0, 0, 0]},
          {"type": "PointerRelay", "on_end_drag": [{"target": "Controller", "op": "Dropped"}]}]}]}
    ]}
  ]
})";

// Sprite names and the probe's component type are registered before the scene is loaded, since the
// scene text refers to both by name.
Game::Game() {
    for (const char* name : {"Barrel", "Chest", "Panel", "Arrow", "Ladder", "Star", "Dial",
                             "Key_Icon", "Ladder_Icon 2"})
        content.add_sprite_name(name);
    registry.add<Probe_Script>();
    ge::LoadReport report;
    // A fatal assertion cannot be used in a constructor, so a failed load is reported here and the
    // test carries on.
    EXPECT_TRUE(engine.load_scene_text(kSceneJson, "tiny.json", report)) << report.text();
    // This frame lets start-ups run before a script begins. It also counts in the runner's frame
    // total, so tests compare differences.
    runner.step_frame();
}

// The same runner and engine serve each call, so a later script goes on from the state the earlier
// one left. The fixed name is what failures begin with, as in "walk.play:1:".
ge::play::RunResult Game::play(const std::string& text) {
    auto parsed = ge::play::parse_script(text, "walk.play");
    // The message after the check is evaluated just when the check fails, so front() is not called
    // on the empty error list of a good script.
    EXPECT_TRUE(parsed.ok()) << parsed.errors.front().text();
    return runner.run(parsed.script);
}

// Putting "expect " in front lets the script parser read the condition. Only the condition is then
// taken from the parsed command and checked, so no script is run and a failure comes back as the
// outcome instead of joining a result's list.
ge::play::Runner::Outcome Game::check(const std::string& condition) {
    auto parsed = ge::play::parse_script("expect " + condition, "walk.play");
    EXPECT_TRUE(parsed.ok()) << parsed.errors.front().text();
    return runner.check(parsed.script.commands.at(0).condition);
}

}  // namespace tiny
