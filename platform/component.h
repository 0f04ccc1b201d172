#pragma once
// The component base: everything attached to a scene object, engine parts and game scripts alike.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "operations.h"

namespace ge {

class Engine;
class FieldBase;
class Scene;
class SceneObject;
class StateIo;

// What a component finds wrong with its scene once every field is wired.
struct WiringProblem {
    std::string key;      // after the component's own key: "hints[2]"
    std::string message;  // what is wrong
    bool operator==(const WiringProblem&) const = default;
};

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The type name scenes use ("UiImage", "Main_Script").
    virtual std::string_view type_name() const = 0;

    // Operations reachable by name from bindings and delayed calls.
    virtual const Operations& operations() const;

    // Steps the engine runs: once before the first frame, every frame, every physics step.
    virtual void start() {}
    virtual void update() {}
    virtual void fixed_update() {}

    // Runs once after construction, before the scene wires fields: a component whose fields
    // come from its own tables (a level's rows) declares them here.
    virtual void declare_fields() {}

    // Runs once the scene has wired every field and binding: what the scene lacks that the
    // fields alone cannot say (a row naming an object the scene does not have). Any problem
    // fails the load.
    virtual std::vector<WiringProblem> check_wiring(const Scene&) { return {}; }

    // Its own state beyond its fields, both ways (state_io.h): everything a replay of the
    // scene's inputs would have rebuilt. The scene's wired fields and settings go in apart.
    virtual void sync_state(StateIo&) {}

    // A copy for SceneObject copies; components that cannot be copied return nullptr.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }

    SceneObject& object() const { return *object_; }
    // Its place among its object's components when it was attached.
    std::size_t serial() const { return serial_; }
    Engine& engine() const;

    bool enabled = true;
    // Enabled and its object active in hierarchy.
    bool active_and_enabled() const;

    // Fields the scene wires by object name (registered by Field<T> and Setting<T>).
    const std::vector<FieldBase*>& fields() const { return fields_; }

    // Run a named operation of this component after `delay` seconds of scaled game time.
    void invoke_later(std::string_view operation, double delay);

  private:
    friend class SceneObject;
    friend class FieldBase;
    SceneObject* object_ = nullptr;
    std::size_t serial_ = 0;
    std::vector<FieldBase*> fields_;
};

}  // namespace ge
