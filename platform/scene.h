#pragma once
// A loaded scene: owns its objects (in hierarchy order) and its drawing layers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene_object.h"

namespace ge {

class Engine;

class Scene {
  public:
    explicit Scene(Engine& engine) : engine_(&engine) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *engine_; }

    std::string name;
    std::string file;
    int build_index = -1;
    // Drawing layers bottom to top; "Default" is always first.
    std::vector<std::string> layers{"Default"};
    int layer_index(std::string_view layer) const;  // -1 when unknown

    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    // A copy of `original` (its built-in components and children) at a canvas position,
    // with no rotation, beside it: under the same parent, right after it, so it is drawn
    // where the original is drawn (below whatever covers the original).
    SceneObject& instantiate(const SceneObject& original, Vec2 position);

    // First object of that name, in hierarchy order; nullptr when none.
    SceneObject* find(std::string_view name) const;
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Every object, parents before children (pre-order).
    std::vector<SceneObject*> all_objects() const;

    // Takes objects whose destroy is pending (with their descendants) out of the scene.
    void collect_destroyed();
    bool any_destroy_pending() const;
    // The hierarchy order changed (an object made, moved, reordered or taken out).
    void order_changed() { order_known_ = false; }
    // Holds a component taken off its object until the scene goes.
    void keep_removed(std::unique_ptr<Component> component);
    // Every object made, destroyed ones too, in the order they were made.
    std::vector<SceneObject*> every_object_made() const;
    // Components taken off their objects, in the order they were taken.
    const std::vector<std::unique_ptr<Component>>& removed() const { return removed_; }

  private:
    friend class SceneObject;
    void remove_from_roots(SceneObject* o);
    Engine* engine_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    // Destroyed objects and removed components live on, out of the scene, until it goes, so
    // that a field or binding still pointing at one touches nothing freed.
    std::vector<std::unique_ptr<SceneObject>> destroyed_;
    std::vector<std::unique_ptr<Component>> removed_;
    std::vector<SceneObject*> roots_;
    mutable std::vector<SceneObject*> order_;  // every object in hierarchy order, when known
    mutable bool order_known_ = false;
    std::size_t made_ = 0;  // objects made so far
};

}  // namespace ge
