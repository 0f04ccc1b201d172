/*
 * Gives the engine tests a small world of their own: an engine, its content names and a registry
 * to which Probe has been added. A test loads a scene from JSON text, steps time with frames() and
 * reads the result from the debug log. Handlers in the JSON name Probe's operations, and those
 * write lines that count_log() can count. A scene must be loaded before objects are looked up.
 */
#pragma once
// A tiny engine with one test component, Probe, whose operations write to the debug log.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace ge::testing {

class Probe : public Component {
  public:
    static constexpr std::string_view kTypeName = "Probe";
    std::string_view type_name() const override { return kTypeName; }
    // Maps the names used in JSON to methods. The table is static, so all Probes share one that is
    // built on first use; an operation missing here cannot be called from a scene.
    const Operations& operations() const override {
        static const Operations table = operations_of({
            {"ping", op(&Probe::ping)},
            {"pong", op(&Probe::pong)},
            {"say", op(&Probe::say)},
            {"count", op(&Probe::count)},
            {"end_early", op(&Probe::end_early)},
            {"take_image", op(&Probe::take_image)},
        });
        return table;
    }
    void ping() { engine().log().write("ping"); }
    void pong() { engine().log().write("pong"); }
    void say(std::string text) { engine().log().write(text); }
    void count(int n) { engine().log().write("count " + std::to_string(n)); }
    void end_early() {
        engine().log().write("before");
        // end_handler() comes back to its caller, so the method has to ask handler_ending() and
        // return by itself. "after" in the log means that the handler was not being ended.
        engine().end_handler("ended");
        if (engine().handler_ending()) return;
        engine().log().write("after");
    }
    void take_image(UiImage* image) { engine().log().write("image " + image->object().name()); }

    void update() override {
        // Asks for one more call on each frame without cancelling earlier ones: at 60 frames a
        // second, about 180 requests are made before the first falls due.
        if (ping_later_every_frame) invoke_later("ping", 3.0);
        if (end_in_frame_step) end_early();
    }
    bool end_in_frame_step = false;
    bool ping_later_every_frame = false;  // as the notice schedules its fade-away

    Field<SceneObject> target{this, "target", optional_field};
    Setting<int> number{this, "number", 0};
};

class ProbeEngine {
  public:
    ProbeEngine() : engine(content, registry()) {
        for (const char* s : {"a", "b", "c"}) content.add_sprite_name(s);
        content.add_sound_name("click");
    }

    // For tests that expect a failure or want to read the report; the overload below fails the
    // test instead.
    bool load(const std::string& json, LoadReport& report) {
        return engine.load_scene_text(json, "test.json", report);
    }
    void load(const std::string& json) {
        LoadReport report;
        // ASSERT_TRUE returns from this function only, so after a failed load the calling test
        // still runs on.
        ASSERT_TRUE(load(json, report)) << report.text();
    }
    // The name must exist in the loaded scene, because the result of find() is dereferenced
    // unchecked. To test for absence, call find() on the scene.
    SceneObject& object(std::string_view name) { return *engine.scene()->find(name); }
    int count_log(std::string_view line) const {
        return static_cast<int>(engine.log().count(line));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(1.0 / 60.0);
    }

    // Declared before engine, so it is built before the engine is given it and destroyed after the
    // engine.
    ContentLibrary content;
    Engine engine;

  private:
    static const ComponentRegistry& registry() {
        static const ComponentRegistry r = [] {
            ComponentRegistry reg;
            reg.add<Probe>();
            return reg;
        }();
        return r;
    }
};

}  // namespace ge::testing
