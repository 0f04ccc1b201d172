#pragma once
// A node of the scene: shown or hidden, placed on the canvas, with a parent, children and
// components. Owned by its Scene; everything else holds plain pointers.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "component.h"
#include "geometry.h"

namespace ge {

class Scene;

class SceneObject {
  public:
    SceneObject(Scene& scene, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void rename(std::string name) { name_ = std::move(name); }
    std::size_t serial() const { return serial_; }  // its place in the order objects were made
    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    std::string tag;

    // Shown flag of this object alone, and shown with every parent.
    bool active_self() const { return active_; }
    void set_active(bool shown) { active_ = shown; }
    bool active_in_hierarchy() const;

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // Moves under another parent (nullptr: a root), keeping the canvas position.
    void set_parent(SceneObject* parent);
    bool is_descendant_of(const SceneObject& other) const;
    // Place among the parent's children (or the roots), which is the drawing order.
    std::size_t sibling_index() const;
    void set_sibling_index(std::size_t index);

    // Canvas position of the centre.
    Vec2 position() const;
    void set_position(Vec2 canvas);
    Vec2 local_position() const { return local_; }
    void set_local_position(Vec2 p) { local_ = p; }

    // Root objects: the drawing group of the UI below them (layer by name, order within it).
    std::string layer = "Default";
    int order = 0;

    // Size for drawing and hit testing, in canvas pixels.
    Vec2 size;
    Rect rect() const;

    // Rotation about z in degrees, reported in [0, 360). Whole-degree turns stay exact.
    double rotation() const;
    void set_rotation(double degrees);
    void rotate(double degrees);
    double local_rotation() const { return rotation_; }
    void set_local_rotation(double degrees);

    // Destroyed at the end of the frame: out of the scene, never shown again.
    void destroy();
    bool destroy_pending() const { return destroy_pending_; }
    bool destroyed() const { return destroyed_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    void attach(std::unique_ptr<Component> c);
    void remove(Component& c);  // at once; the engine forgets its delayed calls
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // First component of type T on this object.
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // First component of type T on this object or, depth first, on its shown descendants.
    template <class T>
    T* find_in_children() const {
        if (auto* t = get<T>()) return t;
        for (SceneObject* child : children_) {
            if (!child->active_self()) continue;
            if (auto* t = child->find_in_children<T>()) return t;
        }
        return nullptr;
    }

  private:
    friend class Scene;
    Scene* scene_;
    std::string name_;
    std::size_t serial_ = 0;
    bool active_ = true;
    bool destroy_pending_ = false;
    bool destroyed_ = false;  // out of the scene
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec2 local_;
    double rotation_ = 0.0;
    std::vector<std::unique_ptr<Component>> components_;
};

// What a field or a row that names an object takes from it: the object itself for SceneObject,
// else its first component of type T; nullptr when there is no object or no such component.
template <class T>
T* component_of(SceneObject* object) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return object;
    else
        return object ? object->template get<T>() : nullptr;
}
// The component type T as messages name it ("UiImage"); empty for a plain object.
template <class T>
std::string_view component_type_name() {
    if constexpr (std::is_same_v<T, SceneObject>)
        return {};
    else
        return T::kTypeName;
}

class TextLabel;
// The caption of a button: the first text label on its object or among its shown descendants.
TextLabel* caption(const SceneObject& object);

}  // namespace ge
