/*
 * Wraps one session so that tests can load a scene, send pointer input, step frames and look at
 * the results. Input and frames are separate: a tap sends its press and release with no frame
 * between, while a drag steps frames as it moves. Load a scene before looking anything up, since
 * lookups read the engine's current scene.
 */
#pragma once
// A headless game for tests: the real content and registry, one engine, helpers to act
// through the same entry points a player uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/session.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ge::testing {

class TestGame {
  public:
    TestGame() {
        std::string error;
        EXPECT_TRUE(session.read_build_index(error)) << error;
    }

    // Loads a scene by build index or name; fails the test with the report otherwise.
    void load(std::string_view scene) {
        LoadReport report;
        // ASSERT leaves only this helper; the calling test runs on after a failed load.
        ASSERT_TRUE(engine.load_scene(scene, report)) << report.text();
    }
    void load_text(const std::string& json) {
        LoadReport report;
        ASSERT_TRUE(engine.load_scene_text(json, "test.json", report)) << report.text();
    }

    SceneObject& object(std::string_view name) {
        SceneObject* o = engine.scene()->find(name);
        EXPECT_NE(o, nullptr) << "no object " << name;
        return *o;
    }
    template <class T>
    T& component(std::string_view name) {
        T* c = object(name).get<T>();
        EXPECT_NE(c, nullptr) << name << " has no " << T::kTypeName;
        return *c;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60.0);
    }
    // Adding 0.5 before the cut rounds to the nearest frame: 0.99 s gives 59.9, so 59 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    void tap(Vec2 at) {
        engine.pointer_down(at);
        engine.pointer_up(at);
    }
    void tap(std::string_view name) { tap(object(name).position()); }
    void drag(Vec2 from, Vec2 to) {
        // Five equal moves with a frame after each: from x 0 to 100 the finger passes 20, 40, 60,
        // 80 and 100, so a drag takes five frames.
        engine.pointer_down(from);
        for (int i = 1; i <= 5; ++i) {
            engine.pointer_move(from + (to - from) * (i / 5.0f));
            frames(1);
        }
        engine.pointer_up(to);
    }

    bool logged(std::string_view line) const {
        const auto& lines = engine.log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool requested(std::string_view request) {
        const auto& r = engine.headless_host().requests;
        return std::find(r.begin(), r.end(), request) != r.end();
    }

    // Must stay above the references, which bind to parts of it.
    Session session;
    ContentLibrary& content = session.content();
    Engine& engine = session.engine();
};

}  // namespace ge::testing
