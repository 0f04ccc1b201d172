/*
 * Keeps a scene object's place in the tree and works out from it where the object is, how it is
 * turned and whether it shows. An object stores its offset and rotation relative to its parent;
 * canvas values are computed by walking up the parents at each call, so moving a parent carries
 * its descendants along. Siblings are ordered by their place in one list, the parent's children or
 * the scene's roots, and changes to that order are announced to the scene.
 */
#include "platform/scene_object.h"

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ge {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

Engine& SceneObject::engine() const {
    return scene_->engine();
}

bool SceneObject::active_in_hierarchy() const {
    if (destroyed_) return false;
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

bool SceneObject::is_descendant_of(const SceneObject& other) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

void SceneObject::set_parent(SceneObject* parent) {
    // A parent from below this object would close a loop, and the upward walks in position() and
    // rotation() would not end.
    if (parent == parent_ || parent == this || (parent && parent->is_descendant_of(*this))) return;
    // Taken before the link changes, because position() and rotation() go through the current
    // parent.
    const Vec2 world = position();
    const double world_rotation = rotation_ + (parent_ ? parent_->rotation() : 0.0);
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        scene_->remove_from_roots(this);
    }
    parent_ = parent;
    scene_->order_changed();
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        scene_->roots_.push_back(this);
    }
    set_position(world);
    set_rotation(world_rotation);
}

std::size_t SceneObject::sibling_index() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) -
                                    siblings.begin());
}

void SceneObject::set_sibling_index(std::size_t index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    scene_->order_changed();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after the removal and is clamped to the end: in [A, B, C], moving A
    // to 2, or to 9, gives [B, C, A].
    siblings.insert(
        siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

Vec2 SceneObject::position() const {
    return parent_ ? parent_->position() + local_ : local_;
}

void SceneObject::set_position(Vec2 canvas) {
    local_ = parent_ ? canvas - parent_->position() : canvas;
}

Rect SceneObject::rect() const {
    const Vec2 c = position();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

namespace {
// Into [0, 360). Sums of whole degrees stay exact in a double.
double normalised(double degrees) {
    // fmod keeps the sign, so -450 becomes -90 here and 270 after the next line.
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    // A tiny negative remainder such as -1e-20 rounds to exactly 360.0 when 360 is added, which
    // lies outside the range.
    if (d >= 360.0) d -= 360.0;
    return d;
}
}  // namespace

double SceneObject::rotation() const {
    return normalised(rotation_ + (parent_ ? parent_->rotation() : 0.0));
}

void SceneObject::set_rotation(double degrees) {
    rotation_ = normalised(degrees - (parent_ ? parent_->rotation() : 0.0));
}

void SceneObject::set_local_rotation(double degrees) {
    rotation_ = normalised(degrees);
}

void SceneObject::rotate(double degrees) {
    rotation_ = normalised(rotation_ + degrees);
}

void SceneObject::destroy() {
    destroy_pending_ = true;
    // Marks the whole subtree, hidden children included; the objects stay linked here.
    for (SceneObject* child : children_) child->destroy();
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    // Owner and serial are set before the engine is told of the component.
    c->object_ = this;
    c->serial_ = components_.size();
    engine().register_component(c.get());
    components_.push_back(std::move(c));
}

void SceneObject::remove(Component& c) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& owned) { return owned.get() == &c; });
    if (it == components_.end()) return;
    if (auto* source = dynamic_cast<AudioSource*>(&c); source && !source->clip.empty())
        engine().services().sound->stop(source->clip, source->output);
    engine().forget_component(&c);
    // Ownership goes to the scene first, so the erase below drops an empty pointer and does not
    // delete the component.
    scene_->keep_removed(std::move(*it));
    components_.erase(it);
}

TextLabel* caption(const SceneObject& object) {
    return object.find_in_children<TextLabel>();
}

}  // namespace ge
