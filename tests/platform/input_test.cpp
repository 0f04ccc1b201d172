/*
 * Feeds pointer positions and frames to an engine and checks taps, drags, hovering, draw order,
 * sound requests and animation by their visible results. Each test loads a scene from inline JSON,
 * whose handlers send "say" to a Controller; its Probe puts the text in the log, where count_log
 * counts it. The log is not cleared within a test, so the counts add up from step to step. Pointer
 * calls follow the order down, move, up, while hover repeats, timed removal and animation advance
 * only through frames, at 60 to the second.
 */
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/scene_sprite.h"
#include "tests/platform/probe.h"

namespace ge::testing {
namespace {

// Positions are centres: Back covers 50 to 150 on both axes, and Front lies over part of it from x
// 110 to 150. Handle has no graphic of its own, so a press at 600, 600 lands on its child Grip and
// has to find the Button and the relay on the parent.
const char* kBoard = R"({"layers": ["_BG", "UI", "MG"], "objects": [
  {"name": "Controller", "components": [{"type": "Probe"},
    {"type": "AudioSource", "clip": "click"}]},
  {"name": "Canvas", "layer": "UI", "children": [
    {"name": "Back", "pos": [100, 100], "size": [100, 100], "components": [
      {"type": "UiImage", "sprite": "a"},
      {"type": "Button", "on_click": [{"target": "Controller", "op": "say", "arg": {"text": "back"}}]}]},
    {"name": "Front", "pos": [130, 100], "size": [40, 40], "components": [{"type": "UiImage", "sprite": "b"}]},
    {"name": "Locked", "pos": [400, 100], "size": [50, 50], "components": [
      {"type": "UiImage", "sprite": "a"},
      {"type": "Button", "interactable": false, "on_click": [{"target": "Controller", "op": "ping"}]}]},
    {"name": "Handle", "pos": [600, 600], "size": [80, 80], "children": [
      {"name": "Grip", "size": [60, 60], "components": [{"type": "UiImage", "sprite": "c"}]}],
     "components": [
      {"type": "Button", "on_click": [{"target": "Controller", "op": "say", "arg": {"text": "clicked"}}]},
      {"type": "PointerRelay",
       "on_drag": [{"target": "Controller", "op": "say", "arg": {"text": "drag"}}],
       "on_end_drag": [{"target": "Controller", "op": "say", "arg": {"text": "end"}}],
       "on_enter": [{"target": "Controller", "op": "say", "arg": {"text": "enter"}}],
       "on_over": [{"target": "Controller", "op": "say", "arg": {"text": "over"}}],
       "on_exit": [{"target": "Controller", "op": "say", "arg": {"text": "exit"}}]}]}]},
  {"name": "Low", "components": [{"type": "SceneSprite", "sprite": "a", "layer": "_BG"}]},
  {"name": "High", "components": [{"type": "SceneSprite", "sprite": "b", "layer": "MG", "order": 2}]}]})";

TEST(Input, ATapHitsTheTopmostShownGraphicAndClicksItsButton) {
    ProbeEngine p;
    p.load(kBoard);
    // Front has no handler but is still the hit, since the later sibling is drawn on top. This is
    // what makes it block the tap on Back.
    EXPECT_EQ(p.engine.hit_test({130, 100}), &p.object("Front"));
    p.engine.pointer_down({70, 100});
    p.engine.pointer_up({70, 100});
    EXPECT_EQ(p.count_log("back"), 1);
    p.engine.pointer_down({130, 100});  // covered by Front, which has no button
    p.engine.pointer_up({130, 100});
    EXPECT_EQ(p.count_log("back"), 1);
    // An inactive object drops out of hit testing at once, with no frame in between, so the same
    // point now reaches Back.
    p.object("Front").set_active(false);
    EXPECT_EQ(p.engine.hit_test({130, 100}), &p.object("Back"));
}

TEST(Input, ANonInteractableButtonIgnoresClicks) {
    ProbeEngine p;
    p.load(kBoard);
    p.engine.pointer_down({400, 100});
    p.engine.pointer_up({400, 100});
    EXPECT_EQ(p.count_log("ping"), 0);
}

TEST(Input, ADragGoesToTheRelayOfTheObjectOrItsParentAndCancelsTheClick) {
    ProbeEngine p;
    p.load(kBoard);
    p.engine.pointer_down({600, 600});
    p.engine.pointer_move({603, 600});  // under the drag threshold
    EXPECT_EQ(p.count_log("drag"), 0);
    // This move starts the drag and is already reported as one, so the two moves give two "drag"
    // lines.
    p.engine.pointer_move({650, 640});
    p.engine.pointer_move({700, 700});
    EXPECT_EQ(p.count_log("drag"), 2);
    p.engine.pointer_up({700, 700});
    EXPECT_EQ(p.count_log("end"), 1);
    EXPECT_EQ(p.count_log("clicked"), 0);
    // A press and release without a move clicks again: the cancellation belonged to the earlier
    // drag and does not outlast it.
    p.engine.pointer_down({600, 600});
    p.engine.pointer_up({600, 600});
    EXPECT_EQ(p.count_log("clicked"), 1);
}

TEST(Input, TheReleaseGoesToThePressedObjectBeforeTheDragEnds) {
    ProbeEngine p;
    p.load(R"({"objects": [{"name": "Controller", "components": [{"type": "Probe"}]},
      {"name": "Tile", "pos": [100, 100], "size": [60, 60], "components": [
        {"type": "UiImage", "sprite": "a"},
        {"type": "PointerRelay",
         "on_up": [{"target": "Controller", "op": "say", "arg": {"text": "up"}}],
         "on_drag": [{"target": "Controller", "op": "say", "arg": {"text": "drag"}}],
         "on_end_drag": [{"target": "Controller", "op": "say", "arg": {"text": "end"}}]}]},
      {"name": "Elsewhere", "pos": [600, 600], "size": [60, 60], "components": [
        {"type": "UiImage", "sprite": "b"},
        {"type": "PointerRelay", "on_up": [{"target": "Controller", "op": "say", "arg": {"text": "wrong up"}}]}]}]})");
    p.engine.pointer_down({100, 100});
    // One long move starts the drag and also puts the pointer over Elsewhere, so the release
    // happens above a different relay.
    p.engine.pointer_move({600, 600});
    p.engine.pointer_up({600, 600});
    // The whole log is compared, which fixes the order and also rules out "wrong up" from the
    // object under the pointer.
    EXPECT_EQ(p.engine.log().lines(), (std::vector<std::string>{"drag", "up", "end"}));
}

TEST(Input, ATapOnAPanelsShadeClosesItAndATapOnThePanelOrADragDoesNot) {
    ProbeEngine p;
    p.load(R"({"objects": [{"name": "Controller", "components": [{"type": "Probe"}]},
      {"name": "Shade", "pos": [500, 500], "size": [1000, 1000], "components": [
        {"type": "UiImage", "sprite": null},
        {"type": "Backdrop", "on_tap": [{"target": "Controller", "op": "say", "arg": {"text": "closed"}}]}],
       "children": [
        {"name": "Panel", "size": [400, 400], "components": [{"type": "UiImage", "sprite": "a"}]},
        {"name": "Picture", "size": [300, 300],
         "components": [{"type": "UiImage", "sprite": "b", "raycast": false}]},
        {"name": "Close", "pos": [150, -150], "size": [60, 60], "components": [
          {"type": "UiImage", "sprite": "c"},
          {"type": "Button", "on_click": [{"target": "Controller", "op": "say", "arg": {"text": "x"}}]}]}]}]})");
    // The rows share one engine and their counts are running totals, so they depend on their
    // order: x stays 1 after the tap on the Close button at 500 + 150, 500 - 150.
    struct Case {
        const char* what;
        Vec2 down, up;
        int closed, x;  // counts after the case
    };
    const Case cases[] = {
        {"on the panel", {500, 500}, {500, 500}, 0, 0},
        {"on the picture, which lets the tap through to the panel", {450, 450}, {450, 450}, 0, 0},
        {"on the X", {650, 350}, {650, 350}, 0, 1},
        {"pressed outside, released on the panel", {100, 100}, {500, 500}, 0, 1},
        {"a drag across the shade", {100, 100}, {100, 300}, 0, 1},
        {"outside the panel", {100, 900}, {100, 900}, 1, 1},
    };
    for (const Case& c : cases) {
        p.engine.pointer_down(c.down);
        // Taps have equal points and send no move. The two rows whose y differs send one long
        // move, so their release ends a drag and not a tap.
        if (c.up.y != c.down.y) p.engine.pointer_move(c.up);
        p.engine.pointer_up(c.up);
        EXPECT_EQ(p.count_log("closed"), c.closed) << c.what;
        EXPECT_EQ(p.count_log("x"), c.x) << c.what;
    }
}

TEST(Input, HoverEntersSaysOverEveryFrameAndExits) {
    ProbeEngine p;
    p.load(kBoard);
    p.engine.pointer_move({600, 600});
    // The pointer rests here, so "over" comes from the frames, once for each of the three, while
    // "enter" is logged once.
    p.frames(3);
    EXPECT_EQ(p.count_log("enter"), 1);
    EXPECT_EQ(p.count_log("over"), 3);
    p.engine.pointer_move({1500, 900});
    // One frame after leaving, "exit" is logged and the count of "over" stays at 3.
    p.frames(1);
    EXPECT_EQ(p.count_log("exit"), 1);
    EXPECT_EQ(p.count_log("over"), 3);
}

TEST(Input, AnOffRelayGetsNoEvents) {
    ProbeEngine p;
    p.load(kBoard);
    // Only the relay is switched off; the object stays active and its graphic can still be hit.
    p.object("Handle").get<PointerRelay>()->enabled = false;
    p.engine.pointer_down({600, 600});
    p.engine.pointer_move({700, 700});
    p.engine.pointer_up({700, 700});
    EXPECT_EQ(p.count_log("drag"), 0);
    EXPECT_EQ(p.count_log("end"), 0);
}

TEST(DrawList, SpritesByLayerAroundTheUiAndTheUiInHierarchyOrder) {
    ProbeEngine p;
    p.load(kBoard);
    std::vector<std::string> order;
    for (const DrawItem& item : p.engine.draw_list()) order.push_back(item.object->name());
    // Low is on the layer before UI and High on the one after it, so they enclose the UI objects.
    // Objects without a graphic, such as Canvas and Handle, yield no item.
    EXPECT_EQ(order, (std::vector<std::string>{"Low", "Back", "Front", "Locked", "Grip", "High"}));
    p.object("Low").get<SceneSprite>()->layer = "MG";
    // Both sprites now share the layer MG, where order decides: 5 comes after High's 2. The list
    // follows the changed fields without a reload.
    p.object("Low").get<SceneSprite>()->order = 5;
    order.clear();
    for (const DrawItem& item : p.engine.draw_list()) order.push_back(item.object->name());
    EXPECT_EQ(order.back(), "Low");
}

TEST(DrawList, ParticlesDrawInHierarchyOrderSoALaterWindowCoversThem) {
    ProbeEngine p;
    p.load(R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "sprite": "a", "count": 3}]},
        {"name": "Window", "size": [100, 100], "components": [{"type": "UiImage", "sprite": "b"}]}]}]})");
    std::vector<std::string> order;
    for (const DrawItem& item : p.engine.draw_list()) order.push_back(item.object->name());
    // Each particle is an item of its own, and all three are there straight after loading.
    EXPECT_EQ(order, (std::vector<std::string>{"Sparks", "Sparks", "Sparks", "Window"}));
    // Stopping removes the live particles as well, leaving only the Window item.
    p.object("Sparks").get<ParticleSystem>()->stop();
    EXPECT_EQ(p.engine.draw_list().size(), 1u);
}

TEST(Audio, ASourceRemovedFromTheScenePlaysNothing) {
    ProbeEngine p;
    p.load(kBoard);
    // This reference is valid only until the removal takes effect, so the later checks fetch the
    // component again.
    auto& source = *p.object("Controller").get<AudioSource>();
    source.play();
    EXPECT_EQ(p.engine.headless_host().requests.back(), "play click effects");
    p.engine.remove_later(source, 5.0);
    // 5 seconds are 300 frames. The source is still there after 299 and gone after 301, which
    // leaves a frame on either side for rounding.
    p.frames(299);
    EXPECT_NE(p.object("Controller").get<AudioSource>(), nullptr);
    p.frames(2);
    EXPECT_EQ(p.object("Controller").get<AudioSource>(), nullptr);
    EXPECT_EQ(p.engine.headless_host().requests.back(), "stop click effects");
}

TEST(Animator, PlayingTheStateItIsInKeepsItPlaying) {
    ProbeEngine p;
    p.load(
        R"({"objects": [{"name": "Wall", "pos": [100, 0], "components": [{"type": "Animator", "states": {
        "Open": {"length": 1, "tracks": [{"property": "position", "keys": [[0, [0, 0]], [1, [-100, 0]]]}]},
        "Shut": {"length": 1, "tracks": [{"property": "shown", "keys": [[0, 1], [0.5, 0]]}]}}}]}]})");
    auto& animator = *p.object("Wall").get<Animator>();
    animator.play("Open");
    p.frames(30);
    // Half a second in, the offset is -50 and x is 100 - 50 = 50. A restart would put x back to
    // 100, which the next line would catch.
    animator.play("Open");
    EXPECT_NEAR(p.object("Wall").position().x, 50.0f, 0.5f);
    // 70 frames in total pass the end at 60, and the last key holds: 100 - 100 = 0.
    p.frames(40);
    EXPECT_FLOAT_EQ(p.object("Wall").position().x, 0.0f);
    animator.play("Open");  // run to its end: starts again
    // The first key applies within play itself, without a frame. Its offset counts from the
    // starting x of 100, not from the 0 where the last run ended.
    EXPECT_FLOAT_EQ(p.object("Wall").position().x, 100.0f);
    animator.play("Shut");
    // 31 frames are just over the half second at which the "shown" key turns to 0.
    p.frames(31);
    EXPECT_FALSE(p.object("Wall").active_self());
    // An unknown state name is only logged.
    animator.play("Nope");
    EXPECT_EQ(p.count_log("Animator Wall: no state 'Nope'"), 1);
}

TEST(Animator, AFinishedStateLetsAnotherAnimatorTurnTheSameTarget) {
    ProbeEngine p;
    p.load(
        R"({"objects": [{"name": "Turn_1", "components": [{"type": "Animator", "states": {
        "A": {"length": 0.5, "tracks": [{"target": "Ball", "property": "rotation", "keys": [[0, 0], [0.5, 90]]}]}}}],
        "children": [{"name": "Turn_2", "components": [{"type": "Animator", "states": {
        "B": {"length": 0.5, "tracks": [{"target": "Ball", "property": "rotation", "keys": [[0, 90], [0.5, 180]]}]}}}],
        "children": [{"name": "Ball"}]}]}]})");
    p.object("Turn_1").get<Animator>()->play("A");
    // 40 frames are about 0.67 s, past the 0.5 s length, so the state has ended exactly on its
    // last key.
    p.frames(40);
    EXPECT_DOUBLE_EQ(p.object("Ball").rotation(), 90.0);
    // If the finished state A kept writing its last value, it would compete with B over Ball and
    // could hold it at 90.
    p.object("Turn_2").get<Animator>()->play("B");
    p.frames(40);
    EXPECT_DOUBLE_EQ(p.object("Ball").rotation(), 180.0);
    p.object("Ball").set_rotation(45);  // nothing drives it any more
    // A few frames give either animator the chance to write again; the 45 would then turn back
    // into 90 or 180.
    p.frames(5);
    EXPECT_DOUBLE_EQ(p.object("Ball").rotation(), 45.0);
}

}  // namespace
}  // namespace ge::testing
