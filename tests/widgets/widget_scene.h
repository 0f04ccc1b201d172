#pragma once
// A small scene read from JSON text, with the widgets and prototypes registered, played through
// the same pointer and key input a player uses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/ui.h"
#include "prototypes/prototypes.h"
#include "widgets/widgets.h"

namespace ge::testing {

class WidgetScene {
  public:
    explicit WidgetScene(std::string_view json) : content_(GE_CONTENT_DIR) {
        register_widgets(registry_);
        register_prototypes(registry_);
        engine_ = std::make_unique<Engine>(content_, registry_);
        LoadReport report;
        loaded_ = engine_->load_scene_text(json, "widget_test", report);
        EXPECT_TRUE(loaded_) << report.text();
    }

    Engine& engine() { return *engine_; }
    bool loaded() const { return loaded_; }

    SceneObject& object(std::string_view name) {
        SceneObject* o = engine_->scene() ? engine_->scene()->find(name) : nullptr;
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    template <class T>
    T& component(std::string_view name) {
        T* c = object(name).get<T>();
        if (!c)
            throw std::runtime_error("no " + std::string(T::kTypeName) + " on " +
                                     std::string(name));
        return *c;
    }
    const Sprite* sprite(std::string_view name) { return content_.sprite(name); }

    // A finger down and up on the object's centre.
    void tap(std::string_view name) {
        const Vec2 at = object(name).rect().centre();
        engine_->pointer_down(at);
        engine_->pointer_up(at);
    }
    // A finger pressed on the object, moved to `to` and lifted there.
    void drag(std::string_view name, Vec2 to) {
        const Vec2 from = object(name).rect().centre();
        engine_->pointer_down(from);
        engine_->pointer_move(from + (to - from) * 0.5f);
        engine_->pointer_move(to);
        engine_->pointer_up(to);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(1.0 / 60);
    }
    // Lets `seconds` of game time pass in frames of 1/60 s.
    void wait(double seconds) {
        const double end = engine_->time() + seconds;
        while (engine_->time() < end - 1e-9) engine_->step(1.0 / 60);
    }

    int log_count(std::string_view line) const {
        return static_cast<int>(engine_->log().count(line));
    }
    int sounds(std::string_view clip) {
        int n = 0;
        const std::string prefix = "play " + std::string(clip) + " ";
        for (const auto& r : engine_->headless_host().requests) n += r.rfind(prefix, 0) == 0;
        return n;
    }

  private:
    ContentLibrary content_;
    ComponentRegistry registry_;
    std::unique_ptr<Engine> engine_;
    bool loaded_ = false;
};

}  // namespace ge::testing
