/*
 * Checks the scene tree by loading a small scene from JSON text into a ProbeEngine, changing
 * objects found by name, and reading back position, rotation, visibility or lookup results.
 * Changes of parent, place, turn and shown state are visible at once, while destroying or removing
 * something takes effect only as frames are run. Two further tests cover sprite lookup and the
 * random number generator, neither of which needs a scene.
 */
#include "platform/audio.h"
#include "platform/scene.h"
#include "tests/platform/probe.h"

namespace ge::testing {
namespace {

// Positions are relative to the parent, so Cup stands at x = 100 + 50 + 10 = 160 and y = 100 + 0 +
// 10 = 110. Other is a separate root, a second parent to move Cup under.
const char* kNested = R"({"objects": [
  {"name": "Room", "pos": [100, 100], "children": [
    {"name": "Shelf", "pos": [50, 0], "children": [{"name": "Cup", "pos": [10, 10]}]}]},
  {"name": "Other", "pos": [500, 500]},
  {"name": "Controller", "components": [{"type": "Probe"}]}]})";

TEST(SceneObject, IsActiveInHierarchyOnlyWhenItAndEveryParentAreShown) {
    ProbeEngine p;
    p.load(kNested);
    SceneObject& cup = p.object("Cup");
    EXPECT_TRUE(cup.active_in_hierarchy());
    p.object("Room").set_active(false);
    // Hiding Room leaves Cup's own flag alone; the hierarchy answer depends on the ancestors too,
    // so showing Room again brings Cup back without touching it.
    EXPECT_TRUE(cup.active_self());
    EXPECT_FALSE(cup.active_in_hierarchy());
    p.object("Room").set_active(true);
    EXPECT_TRUE(cup.active_in_hierarchy());
}

TEST(SceneObject, PositionsAddUpAndMovingUnderAnotherParentKeepsThePosition) {
    ProbeEngine p;
    p.load(kNested);
    SceneObject& cup = p.object("Cup");
    EXPECT_EQ(cup.position(), (Vec2{160, 110}));
    // Reparenting rewrites the local position so that the world position holds: 160 - 500 = -340
    // and 110 - 500 = -390.
    cup.set_parent(&p.object("Other"));
    EXPECT_EQ(cup.position(), (Vec2{160, 110}));
    EXPECT_EQ(cup.local_position(), (Vec2{-340, -390}));
    // With the parent at the origin, local and world positions coincide, which shows that Cup now
    // follows Other and no longer Room.
    p.object("Other").set_position({0, 0});
    EXPECT_EQ(cup.position(), (Vec2{-340, -390}));
}

TEST(SceneObject, QuarterTurnsStayExactAndAnglesAreReportedFrom0To360) {
    ProbeEngine p;
    p.load(kNested);
    SceneObject& sword = p.object("Cup");
    // From 45 the turns give 315, 225, 135 and 45 again. The comparison with the start is exact,
    // so a turn that leaves even a tiny rounding error fails.
    for (double start : {0.0, 45.0, 135.0, 315.0}) {
        sword.set_rotation(start);
        for (int i = 0; i < 4; ++i) {
            sword.rotate(-90);
            EXPECT_GE(sword.rotation(), 0.0);
            EXPECT_LT(sword.rotation(), 360.0);
        }
        EXPECT_EQ(sword.rotation(), start);
    }
    sword.set_rotation(45);
    sword.rotate(-90);
    EXPECT_EQ(sword.rotation(), 315.0);
}

TEST(SceneObject, DestroyTakesEffectAtTheEndOfTheFrame) {
    ProbeEngine p;
    p.load(kNested);
    p.object("Shelf").destroy();
    // Right after the call the subtree can still be found; the frame that follows takes Cup away
    // along with its parent Shelf.
    EXPECT_NE(p.engine.scene()->find("Cup"), nullptr);
    p.frames(1);
    EXPECT_EQ(p.engine.scene()->find("Shelf"), nullptr);
    EXPECT_EQ(p.engine.scene()->find("Cup"), nullptr);
    EXPECT_EQ(p.object("Room").children().size(), 0u);
}

TEST(SceneObject, ACopyStandsAtTheGivenPositionWithNoRotation) {
    ProbeEngine p;
    p.load(R"({"objects": [{"name": "Template", "pos": [5, 5], "size": [20, 20], "rotation": 90,
        "components": [{"type": "UiImage", "sprite": "a"}], "children": [{"name": "Part", "pos": [3, 0]}]}]})");
    // The template's turn and place are not carried over, but the child keeps its local offset:
    // 300 + 3 = 303. Had the turn of 90 been kept, the offset (3, 0) would point along y instead.
    SceneObject& copy = p.engine.scene()->instantiate(p.object("Template"), {300, 200});
    EXPECT_EQ(copy.position(), (Vec2{300, 200}));
    EXPECT_EQ(copy.rotation(), 0.0);
    ASSERT_NE(copy.get<UiImage>(), nullptr);
    EXPECT_EQ(copy.get<UiImage>()->sprite, p.object("Template").get<UiImage>()->sprite);
    ASSERT_EQ(copy.children().size(), 1u);
    EXPECT_EQ(copy.children()[0]->position(), (Vec2{303, 200}));
}

TEST(SceneObject, CaptionIsTheFirstLabelOnTheObjectOrItsShownDescendants) {
    ProbeEngine p;
    p.load(R"({"objects": [{"name": "Dial", "children": [
        {"name": "Hidden", "shown": false, "components": [{"type": "TextLabel", "text": "no"}]},
        {"name": "Frame", "children": [{"name": "Digit", "components": [{"type": "TextLabel", "text": "7"}]}]}]}]})");
    // Hidden comes first and has a label, but it is not shown, so the search goes on and down two
    // levels to Digit.
    ASSERT_NE(caption(p.object("Dial")), nullptr);
    EXPECT_EQ(caption(p.object("Dial"))->text, "7");
    // Digit's own flag stays on; a hidden parent is enough to rule its label out.
    p.object("Frame").set_active(false);
    EXPECT_EQ(caption(p.object("Dial")), nullptr);
}

TEST(Sprites, LoadingANameGivesTheSameAssetEveryTimeAndAnUnknownOneIsLoggedOnce) {
    ProbeEngine p;
    const Sprite* a = p.content.sprite("a", &p.engine.log());
    EXPECT_EQ(a, p.content.sprite("a", &p.engine.log()));
    EXPECT_FALSE(a->missing);
    // An unknown name still yields an asset that can be dereferenced, marked as missing, so
    // callers test the flag and not the pointer.
    const Sprite* nope = p.content.sprite("nope", &p.engine.log());
    p.content.sprite("nope", &p.engine.log());
    EXPECT_TRUE(nope->missing);
    EXPECT_EQ(p.count_log("Sprite not found: \"nope\""), 1);
}

TEST(Random, TheSameSeedGivesTheSameWholeNumbersWithinTheRange) {
    Random a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        const int x = a.range(-20, 20);
        // Both generators draw once per pass, since equality holds only between draws at the same
        // place in the sequence. The lower bound can come up, the upper one cannot.
        EXPECT_EQ(x, b.range(-20, 20));
        EXPECT_GE(x, -20);
        EXPECT_LT(x, 20);
    }
}

}  // namespace
}  // namespace ge::testing

namespace ge::testing {
namespace {

TEST(SceneObject, WhatWasDestroyedOrRemovedIsOutOfTheSceneButSafeToTouch) {
    ProbeEngine p;
    p.load(R"({"objects": [
      {"name": "Controller", "components": [{"type": "Probe", "fields": {"target": "Spark"}},
                                            {"type": "AudioSource", "clip": "click"}]},
      {"name": "Spark", "size": [10, 10], "components": [{"type": "UiImage", "sprite": "a"}]},
      {"name": "Switch", "pos": [500, 500], "size": [50, 50], "components": [
        {"type": "UiImage", "sprite": "b"},
        {"type": "Button", "on_click": [{"target": "Spark", "op": "SetActive", "arg": {"int": 1}}]}]}]})");
    // Both are fetched while still attached, because the lookups by name and type find nothing
    // once the delays have passed.
    Probe& probe = *p.object("Controller").get<Probe>();
    AudioSource* source = p.object("Controller").get<AudioSource>();
    p.engine.destroy_later(p.object("Spark"), 0.05);
    p.engine.remove_later(*source, 0.05);
    // Five frames of 1/60 s make about 0.083 s, enough to pass the 0.05 s delays.
    p.frames(5);
    EXPECT_EQ(p.engine.scene()->find("Spark"), nullptr);
    EXPECT_EQ(p.object("Controller").get<AudioSource>(), nullptr);
    const std::size_t requests = p.engine.headless_host().requests.size();
    source->play();  // a field still pointing at it: plays nothing
    EXPECT_EQ(p.engine.headless_host().requests.size(), requests);
    // Switch's click binding calls SetActive on the destroyed Spark, so Spark is reached once
    // through a binding and once through the probe's field; neither may bring it back.
    p.engine.pointer_down({500, 500});
    p.engine.pointer_up({500, 500});
    probe.target->set_active(true);
    EXPECT_FALSE(probe.target->active_in_hierarchy());  // never shown again
    for (const DrawItem& item : p.engine.draw_list()) EXPECT_NE(item.object, probe.target.get());
}

}  // namespace
}  // namespace ge::testing
