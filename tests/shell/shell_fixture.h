/*
 * Plays the game headlessly: the fixture owns one session, and its helpers load scenes, send
 * pointer events and step frames on that session's engine. A test loads a scene first, because
 * lookups go through the current scene, then acts and advances time, and at last reads visibility,
 * the log or the host's requests. A lookup that finds nothing throws, which ends the test there.
 */
#pragma once
// A headless engine on the game's real content, with helpers that act as a player does.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "game/session.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

namespace shell_test {

// A temporary path of this test's own: CTest runs the tests side by side.
inline std::filesystem::path temp_path(const std::string& what) {
    // Null when no test is running, so call this only from within a test or its fixture.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::filesystem::temp_directory_path() /
           ("ge_shell_" + std::string(test->name()) + "_" + std::to_string(getpid()) + "_" + what);
}

class ShellTest : public ::testing::Test {
  protected:
    // EXPECT, because an ASSERT macro returns from its function and does not compile in a
    // constructor.
    ShellTest() {
        std::string error;
        EXPECT_TRUE(session.read_build_index(error)) << error;
    }

    void load_text(const std::string& json) {
        ge::LoadReport report;
        ASSERT_TRUE(engine.load_scene_text(json, "test scene", report)) << report.text();
    }
    void load_index(int index) {
        ge::LoadReport report;
        ASSERT_TRUE(engine.load_scene(index, report)) << report.text();
    }

    ge::SceneObject& object(const std::string& name) {
        ge::SceneObject* found = engine.scene() ? engine.scene()->find(name) : nullptr;
        if (!found) throw std::runtime_error("no object " + name);
        return *found;
    }
    template <class T>
    T& component(const std::string& name) {
        T* found = object(name).get<T>();
        if (!found) throw std::runtime_error("no " + std::string(T::kTypeName) + " on " + name);
        return *found;
    }
    bool shown(const std::string& name) { return object(name).active_in_hierarchy(); }

    // A finger's tap at the object's centre, through hit testing.
    void tap(const std::string& name) { tap_at(object(name).position()); }
    void tap_at(ge::Vec2 at) {
        engine.pointer_down(at);
        engine.pointer_up(at);
    }
    void run_for(double seconds) {
        // Rounds to whole frames at 60 a second: 0.51 s is 30.6 and runs 31 frames.
        const long frames = std::lround(seconds * 60);
        for (long i = 0; i < frames; ++i) engine.step(1.0 / 60);
    }

    bool logged(const std::string& line) const {
        const auto& lines = engine.log().lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool host_did(const std::string& request) {
        const auto& r = engine.headless_host().requests;
        return std::find(r.begin(), r.end(), request) != r.end();
    }

    // Declared before the two references, which are initialised from it in declaration order.
    ge::Session session;
    ge::ContentLibrary& content = session.content();
    ge::Engine& engine = session.engine();
};

}  // namespace shell_test
