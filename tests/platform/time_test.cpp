/*
 * Checks what the engine does as time passes: delayed calls, the time scale, alpha fades, physics
 * steps, routines and handlers that end early. The tests schedule work through the Probe
 * component, advance the engine by a number of frames of 1/60 s, and then count log lines or read
 * values back. Setting the time scale to 0 stops the scaled clock while frames go on running,
 * which separates work tied to that clock from work done per frame.
 */
#include "tests/platform/probe.h"

namespace ge::testing {
namespace {

// Controller carries the Probe that schedules and logs; Glow carries the image that the fade tests
// work on.
const char* kProbe = R"({"objects": [
  {"name": "Controller", "components": [{"type": "Probe"}]},
  {"name": "Glow", "components": [{"type": "UiImage", "sprite": "a"}]}]})";

// Looks the Probe up anew on each call and dereferences it unchecked, so a scene with a Controller
// that has a Probe must be loaded first.
Probe& probe(ProbeEngine& p) {
    return *p.object("Controller").get<Probe>();
}

TEST(DelayedCalls, RepeatedSchedulingQueuesRepeatedCallsThatRunInTheFrameTheyFallDue) {
    ProbeEngine p;
    p.load(kProbe);
    for (int i = 0; i < 3; ++i) probe(p).invoke_later("ping", 0.5);
    // The 0.5 s delay falls due on frame 30 (30 / 60 = 0.5), so 29 frames must not run it and one
    // more must run all three.
    p.frames(29);  // 0.483 s
    EXPECT_EQ(p.count_log("ping"), 0);
    p.frames(1);
    EXPECT_EQ(p.count_log("ping"), 3);
    EXPECT_EQ(p.engine.pending_calls(), 0u);
}

TEST(DelayedCalls, RunEarliestFirstAndInTheOrderScheduledWhenDueTogether) {
    ProbeEngine p;
    p.load(kProbe);
    probe(p).invoke_later("ping", 0.5);
    probe(p).invoke_later("pong", 0.2);
    probe(p).invoke_later("ping", 0.2);
    probe(p).invoke_later("pong", 0.2);
    // 40 frames make 0.667 s, past both delays. The three calls due at 0.2 s keep their order of
    // scheduling, and the ping due at 0.5 s comes last although it was queued first.
    p.frames(40);
    EXPECT_EQ(p.engine.log().lines(), (std::vector<std::string>{"pong", "ping", "pong", "ping"}));
}

TEST(DelayedCalls, ScheduledEveryFrameWhilePausedTheyKeepTheQueueSmallAndAllRunOnResume) {
    ProbeEngine p;
    p.load(kProbe);
    probe(p).ping_later_every_frame = true;
    p.frames(60);
    p.engine.set_time_scale(0);
    const std::size_t before = p.engine.pending_calls();
    const std::size_t entries_before = p.engine.delayed_entries();
    // With the clock stopped, the calls queued in these frames fall due at the same moment, so
    // they may share one entry that holds a count: 3600 more calls, at most one more entry.
    p.frames(3600);  // a minute paused
    EXPECT_EQ(p.engine.pending_calls(), before + 3600);
    EXPECT_LE(p.engine.delayed_entries(), entries_before + 1);
    EXPECT_EQ(p.count_log("ping"), 0);
    // Scheduling stops before the clock resumes; otherwise new pings would keep joining the queue
    // and it would not be empty at the end.
    probe(p).ping_later_every_frame = false;
    p.engine.set_time_scale(1);
    p.frames(200);
    EXPECT_EQ(p.count_log("ping"), static_cast<int>(before + 3600));
    EXPECT_EQ(p.engine.pending_calls(), 0u);
}

TEST(DelayedCalls, AnUnknownNameLogsOneLineAndSchedulesNothing) {
    ProbeEngine p;
    p.load(kProbe);
    probe(p).invoke_later("no_such_thing", 1.0);
    EXPECT_EQ(p.engine.pending_calls(), 0u);
    EXPECT_EQ(p.count_log("Delayed call failed: Probe has no operation 'no_such_thing'"), 1);
}

TEST(TimeScale, ZeroStopsTheClockDelayedCallsAndPhysicsButNotUnscaledFades) {
    ProbeEngine p;
    p.load(kProbe);
    probe(p).invoke_later("ping", 0.1);
    auto& glow = *p.object("Glow").get<UiImage>();
    glow.set_fade_alpha(0);
    // The last argument makes the fade run on unscaled time, so its 0.5 s passes within the 60
    // paused frames.
    glow.cross_fade_alpha(1.0f, 0.5, true);
    const double clock = p.engine.time();
    p.engine.set_time_scale(0);
    p.frames(60);
    EXPECT_EQ(p.engine.time(), clock);
    EXPECT_EQ(p.count_log("ping"), 0);
    EXPECT_FLOAT_EQ(glow.fade_alpha(), 1.0f);
    p.engine.set_time_scale(1);
    // The paused second does not count towards the 0.1 s delay, so the call still needs its full 6
    // frames after the resume.
    p.frames(6);
    EXPECT_EQ(p.count_log("ping"), 1);
}

TEST(CrossFade, ANewFadeReplacesTheRunningOneFromWhereTheAlphaStands) {
    ProbeEngine p;
    p.load(kProbe);
    auto& glow = *p.object("Glow").get<UiImage>();
    // The target is 255, not 1: the fade alpha is not clamped to 1.
    glow.cross_fade_alpha(255.0f, 0.1, true);
    p.frames(6);
    EXPECT_FLOAT_EQ(glow.fade_alpha(), 255.0f);
    // Each fade takes its first step at once (one frame's time), then one per frame.
    glow.cross_fade_alpha(0.0f, 1.0, false);
    EXPECT_NEAR(glow.fade_alpha(), 255.0f * 59 / 60, 0.01f);
    p.frames(30);
    // The step taken at once plus 30 frames make 31 of 60 steps, so 29/60 of 255 is left, which is
    // 123.25.
    const float halfway = 255.0f * 29 / 60;
    EXPECT_NEAR(glow.fade_alpha(), halfway, 0.01f);
    // The new fade takes a full second from 123.25, not the rest of the old one; after 31 steps
    // 123.25 * 29/60, about 59.57, is left.
    glow.cross_fade_alpha(0.0f, 1.0, false);  // restarts from where it stands
    p.frames(30);
    EXPECT_NEAR(glow.fade_alpha(), halfway * 29 / 60, 0.01f);
}

TEST(EndingAHandler, EveryEntryPointWritesOneErrorLineAndTheNextEventRuns) {
    ProbeEngine p;
    p.load(R"({"objects": [
      {"name": "Controller", "components": [{"type": "Probe"}]},
      {"name": "Knob", "pos": [100, 100], "size": [50, 50], "components": [
        {"type": "UiImage", "sprite": "a"},
        {"type": "Button", "on_click": [{"target": "Controller", "op": "end_early"},
                                        {"target": "Controller", "op": "ping"}]}]}]})");
    // Clears the log after checking, so the next entry point is counted from zero.
    auto ended_once = [&](const char* where) {
        EXPECT_EQ(p.count_log("ended"), 1) << where;
        EXPECT_EQ(p.count_log("after"), 0) << where;
        p.engine.log().clear();
    };
    p.engine.pointer_down({100, 100});
    p.engine.pointer_up({100, 100});
    EXPECT_EQ(p.count_log("ping"), 0);  // the click's later bindings are part of the ended handler
    ended_once("click");
    probe(p).invoke_later("end_early", 0.0);
    p.frames(1);
    ended_once("delayed call");
    // No frame is needed here because a routine takes its first step inside start_routine. The
    // frame run further down also shows that the ended routine is dropped: another step would log
    // a second line.
    p.engine.start_routine(probe(p), [&]() -> bool {
        probe(p).end_early();
        return true;
    });
    ended_once("routine");
    probe(p).end_in_frame_step = true;
    p.frames(1);
    ended_once("frame step");
    probe(p).end_in_frame_step = false;
    p.engine.call(probe(p), "ping");
    EXPECT_EQ(p.count_log("ping"), 1);
}

TEST(Physics, StepsRunEveryFiftiethOfAScaledSecond) {
    struct Counter : Probe {
        void fixed_update() override { ++steps; }
        int steps = 0;
    };
    ProbeEngine p;
    p.load(kProbe);
    auto& counter = p.object("Controller").add<Counter>();
    p.frames(60);
    // One second holds 50 steps of 0.02 s; the tolerance of 1 allows for a step that falls on
    // either side of the last frame.
    EXPECT_NEAR(counter.steps, 50, 1);
    p.engine.set_time_scale(0);
    const int before = counter.steps;
    p.frames(60);
    EXPECT_EQ(counter.steps, before);
}

TEST(Routines, AreSteppedOncePerFrameUntilTheyFinishAndEndWithTheirOwner) {
    ProbeEngine p;
    p.load(kProbe);
    int steps = 0;
    // The first step comes at once and the next two frames bring the count to 3; returning true
    // ends the routine, so the other three frames add nothing.
    p.engine.start_routine(probe(p), [&] { return ++steps == 3; });
    EXPECT_EQ(steps, 1);
    p.frames(5);
    EXPECT_EQ(steps, 3);
    int orphan = 0;
    p.engine.start_routine(probe(p), [&] {
        ++orphan;
        return false;
    });
    p.object("Controller").destroy();
    p.frames(3);
    EXPECT_EQ(orphan, 2);  // stepped in the frame it was destroyed, then dropped
}

}  // namespace
}  // namespace ge::testing
