/*
 * Builds, copies, searches and prunes a tree of scene objects. Ownership and hierarchy are kept
 * apart: owned_ holds the objects in the order they were made, while roots_ and each object's
 * children hold plain pointers that give the hierarchy order. Creating an object or taking one out
 * marks the cached walk as stale, and all_objects rebuilds it on its next call. Destruction takes
 * two steps: an object is first flagged as pending, then collect_destroyed unlinks it and moves it
 * to destroyed_.
 */
#include "platform/scene.h"

#include <algorithm>
#include <functional>

#include "platform/engine.h"

namespace ge {

// The body runs before the members are destroyed, so the engine is told of each component while it
// still exists. Objects in destroyed_ need no pass here, because collect_destroyed has already
// done this for them.
Scene::~Scene() {
    for (auto& object : owned_)
        for (const auto& component : object->components_)
            engine_->forget_component(component.get());
}

int Scene::layer_index(std::string_view layer) const {
    auto it = std::find(layers.begin(), layers.end(), layer);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

SceneObject& Scene::create(std::string name, SceneObject* parent) {
    // Held by unique_ptr, the object keeps its address when owned_ grows, so the raw pointers in
    // roots_ and children_ stay good.
    owned_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject* object = owned_.back().get();
    object->serial_ = made_++;
    order_changed();
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        roots_.push_back(object);
    }
    return *object;
}

namespace {

// `from` and its children copied under `parent`, built-in components and all.
SceneObject& copy_of(Scene& scene, const SceneObject& from, SceneObject* parent) {
    SceneObject& to = scene.create(from.name(), parent);
    to.tag = from.tag;
    to.set_active(from.active_self());
    to.size = from.size;
    to.set_local_position(from.local_position());
    to.set_rotation(from.local_rotation());
    for (const auto& component : from.components()) {
        // A component whose clone() gives null is left out of the copy.
        if (auto c = component->clone()) {
            c->enabled = component->enabled;
            to.attach(std::move(c));
        }
    }
    for (const SceneObject* child : from.children()) copy_of(scene, *child, &to);
    return to;
}

// Depth first, an object before its children. Only the name is compared, so an inactive object or
// one still waiting to be collected is found too.
SceneObject* find_below(SceneObject* o, std::string_view name) {
    if (o->name() == name) return o;
    for (SceneObject* child : o->children())
        if (SceneObject* found = find_below(child, name)) return found;
    return nullptr;
}

}  // namespace

SceneObject& Scene::instantiate(const SceneObject& original, Vec2 position) {
    SceneObject& made = copy_of(*this, original, original.parent());
    // create put the copy last among its siblings: with the original at index 2 of 5, the copy
    // starts at index 5 and belongs at 3. The position and rotation set next are the top object's
    // alone; its children keep the local values copied from the original.
    made.set_sibling_index(original.sibling_index() + 1);
    made.set_position(position);
    made.set_rotation(0.0);
    return made;
}

SceneObject* Scene::find(std::string_view name) const {
    for (SceneObject* root : roots_)
        if (SceneObject* found = find_below(root, name)) return found;
    return nullptr;
}

namespace {
void add_in_order(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (SceneObject* child : o->children()) add_in_order(child, out);
}
}  // namespace

std::vector<SceneObject*> Scene::all_objects() const {
    if (!order_known_) {
        order_.clear();
        order_.reserve(owned_.size());
        for (SceneObject* root : roots_) add_in_order(root, order_);
        order_known_ = true;
    }
    // Returned as a copy, so a caller can create or remove objects while going through the list.
    return order_;
}

bool Scene::any_destroy_pending() const {
    return std::any_of(owned_.begin(), owned_.end(),
                       [](const auto& o) { return o->destroy_pending_; });
}

void Scene::remove_from_roots(SceneObject* o) {
    order_changed();
    roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
}

void Scene::collect_destroyed() {
    bool any = std::any_of(owned_.begin(), owned_.end(),
                           [](const auto& o) { return o->destroy_pending_; });
    if (!any) return;
    order_changed();
    for (auto& object : owned_) {
        if (!object->destroy_pending_) continue;
        for (const auto& component : object->components_)
            engine_->forget_component(component.get());
        // Only the top of a destroyed subtree is unlinked. A pending child of a pending parent
        // stays in that parent's children, so the subtree leaves in one piece.
        if (object->parent_ && !object->parent_->destroy_pending_) {
            auto& siblings = object->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), object.get()),
                           siblings.end());
        } else if (!object->parent_) {
            remove_from_roots(object.get());
        }
    }
    // Kept until the scene goes: fields and bindings may still point at them.
    auto gone = std::stable_partition(owned_.begin(), owned_.end(),
                                      [](const auto& o) { return !o->destroy_pending_; });
    // The stable partition keeps the survivors in creation order. Once the tail is moved out it
    // holds only null pointers, so the erase below frees no object.
    for (auto it = gone; it != owned_.end(); ++it) {
        (*it)->destroyed_ = true;
        destroyed_.push_back(std::move(*it));
    }
    owned_.erase(gone, owned_.end());
}

std::vector<SceneObject*> Scene::every_object_made() const {
    std::vector<SceneObject*> all;
    all.reserve(owned_.size() + destroyed_.size());
    for (const auto& o : owned_) all.push_back(o.get());
    for (const auto& o : destroyed_) all.push_back(o.get());
    // destroyed_ is filled batch by batch, so joining the two lists does not give creation order;
    // the serial from create restores it.
    std::sort(all.begin(), all.end(),
              [](const SceneObject* a, const SceneObject* b) { return a->serial() < b->serial(); });
    return all;
}

void Scene::keep_removed(std::unique_ptr<Component> component) {
    removed_.push_back(std::move(component));
}

}  // namespace ge
