// Pointer input: hit testing on shown UI in draw order, relays, clicks, drags and hover.

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ge {

namespace {

using Event = PointerRelay::Event;

// The first enabled relay on the object or its parents that handles the event.
PointerRelay* relay_for(SceneObject* from, Event event) {
    for (SceneObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* relay = dynamic_cast<PointerRelay*>(c.get());
            if (relay && relay->enabled && relay->handles(event)) return relay;
        }
    }
    return nullptr;
}

// The object that receives a click: the first, upwards, with a button or a click relay.
SceneObject* click_target(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        if (auto* b = o->get<Button>(); b && b->enabled) return o;
        for (const auto& c : o->components()) {
            auto* relay = dynamic_cast<PointerRelay*>(c.get());
            if (relay && relay->enabled && relay->handles(Event::click)) return o;
        }
    }
    return nullptr;
}

SceneObject* hover_target(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            auto* relay = dynamic_cast<PointerRelay*>(c.get());
            if (relay && relay->enabled &&
                (relay->handles(Event::enter) || relay->handles(Event::over) ||
                 relay->handles(Event::exit)))
                return o;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

// The topmost graphic taking hits in one UI root's subtree, walking its draw order backwards
// (children draw after their parent's own graphics); scene sprites and particles take none.
SceneObject* topmost_hit(SceneObject& o, Vec2 at) {
    if (!o.active_self()) return nullptr;
    const auto& children = o.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (SceneObject* hit = topmost_hit(**it, at)) return hit;
    return takes_hits(o) && o.rect().contains(at) ? &o : nullptr;
}

}  // namespace

// What the draw list would hit, topmost first, without making the draw list: the UI roots in
// the order they draw (layer, order, then scene order), from the last one drawn.
SceneObject* Engine::hit_test(Vec2 canvas) const {
    if (!scene_) return nullptr;
    struct Root {
        int layer;
        int order;
        SceneObject* object;
    };
    std::vector<Root> roots;
    roots.reserve(scene_->roots().size());
    for (SceneObject* root : scene_->roots())
        roots.push_back({std::max(0, scene_->layer_index(root->layer)), root->order, root});
    std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        if (SceneObject* hit = topmost_hit(*it->object, canvas)) return hit;
    return nullptr;
}

void Engine::pointer_down(Vec2 canvas) {
    if (observer_) observer_->pointer(InputObserver::Pointer::down, canvas);
    pointer_ = canvas;
    pointer_known_ = true;
    pointer_held_ = true;
    ring_shown_ = false;  // pointing again: the keyboard's ring and held item step aside
    held_ = nullptr;
    dragging_ = false;
    drag_object_ = nullptr;
    press_start_ = canvas;
    press_taken_ = false;
    for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
        if ((*it)->pointer_down(canvas)) {
            press_taken_ = true;
            press_object_ = nullptr;
            return;
        }
    }
    press_object_ = hit_test(canvas);
    if (PointerRelay* relay = relay_for(press_object_, Event::down))
        run(relay->bindings(Event::down));
}

void Engine::pointer_move(Vec2 canvas) {
    if (observer_) observer_->pointer(InputObserver::Pointer::move, canvas);
    pointer_ = canvas;
    pointer_known_ = true;
    if (!pointer_held_ || !press_object_) return;
    if (!dragging_ && distance(canvas, press_start_) >= kDragThreshold) {
        PointerRelay* relay = relay_for(press_object_, Event::drag);
        if (!relay) relay = relay_for(press_object_, Event::end_drag);
        if (relay) {
            dragging_ = true;
            drag_object_ = &relay->object();
        }
    }
    if (dragging_ && drag_object_) {
        if (PointerRelay* relay = relay_for(drag_object_, Event::drag))
            run(relay->bindings(Event::drag));
    }
}

void Engine::pointer_up(Vec2 canvas) {
    if (observer_) observer_->pointer(InputObserver::Pointer::up, canvas);
    pointer_ = canvas;
    pointer_held_ = false;
    if (press_taken_) {
        press_taken_ = false;
        return;
    }
    // The pressed object hears the release first; then a drag ends, or else a click lands.
    SceneObject* pressed = press_object_;
    press_object_ = nullptr;
    const bool was_dragging = dragging_;
    SceneObject* dragged = drag_object_;
    dragging_ = false;
    drag_object_ = nullptr;
    if (!pressed) return;
    Scene* scene = scene_.get();
    if (PointerRelay* relay = relay_for(pressed, Event::up)) run(relay->bindings(Event::up));
    if (scene_.get() != scene) return;
    if (was_dragging) {
        if (PointerRelay* relay = relay_for(dragged, Event::end_drag))
            run(relay->bindings(Event::end_drag));
        return;
    }
    SceneObject* target = click_target(pressed);
    if (!target) {
        // Pressed and released in place on a panel's shade itself: the tap outside closes the
        // panel (a finger sliding over the shade does not).
        auto* backdrop = pressed->get<Backdrop>();
        if (backdrop && backdrop->enabled && distance(canvas, press_start_) < kDragThreshold &&
            hit_test(canvas) == pressed)
            run(backdrop->on_tap);
        return;
    }
    if (target != click_target(hit_test(canvas))) return;
    if (auto* button = target->get<Button>(); button && button->enabled && button->interactable)
        run(button->on_click);
    if (scene_.get() != scene) return;
    for (const auto& c : target->components()) {
        auto* relay = dynamic_cast<PointerRelay*>(c.get());
        if (relay && relay->enabled && relay->handles(Event::click)) {
            run(relay->bindings(Event::click));
            break;
        }
    }
}

// A press and release on the object itself, as a tap at its centre would make them.
void Engine::tap_object(SceneObject& object) {
    const Vec2 pointer = pointer_;
    pointer_ = object.position();
    Scene* scene = scene_.get();
    if (PointerRelay* relay = relay_for(&object, Event::down)) run(relay->bindings(Event::down));
    if (scene_.get() == scene)
        if (PointerRelay* relay = relay_for(&object, Event::up)) run(relay->bindings(Event::up));
    if (scene_.get() == scene)
        if (SceneObject* target = click_target(&object)) {
            if (auto* button = target->get<Button>();
                button && button->enabled && button->interactable)
                run(button->on_click);
            if (scene_.get() == scene)
                for (const auto& c : target->components()) {
                    auto* relay = dynamic_cast<PointerRelay*>(c.get());
                    if (relay && relay->enabled && relay->handles(Event::click)) {
                        run(relay->bindings(Event::click));
                        break;
                    }
                }
        }
    if (scene_.get() == scene) pointer_ = pointer;
}

// A press on the object, one move to `to` and the release there, as a drag would make them.
void Engine::drag_object_to(SceneObject& object, Vec2 to) {
    const Vec2 pointer = pointer_;
    pointer_ = object.position();
    Scene* scene = scene_.get();
    if (PointerRelay* relay = relay_for(&object, Event::down)) run(relay->bindings(Event::down));
    PointerRelay* relay = relay_for(&object, Event::drag);
    if (!relay) relay = relay_for(&object, Event::end_drag);
    if (scene_.get() != scene || !relay) return;
    SceneObject* dragged = &relay->object();
    pointer_ = to;
    if (PointerRelay* drag = relay_for(dragged, Event::drag)) run(drag->bindings(Event::drag));
    if (scene_.get() != scene) return;
    if (PointerRelay* up = relay_for(&object, Event::up)) run(up->bindings(Event::up));
    if (scene_.get() != scene) return;
    if (PointerRelay* end = relay_for(dragged, Event::end_drag))
        run(end->bindings(Event::end_drag));
    if (scene_.get() == scene) pointer_ = pointer;
}

void Engine::update_hover() {
    if (!scene_ || !pointer_known_) return;
    SceneObject* now = hover_target(hit_test(pointer_));
    if (now != hovered_) {
        Scene* scene = scene_.get();
        if (hovered_)
            if (PointerRelay* relay = relay_for(hovered_, Event::exit))
                run(relay->bindings(Event::exit));
        if (scene_.get() != scene) return;  // the exit loaded another scene
        hovered_ = now;
        if (hovered_)
            if (PointerRelay* relay = relay_for(hovered_, Event::enter))
                run(relay->bindings(Event::enter));
    }
    if (hovered_)
        if (PointerRelay* relay = relay_for(hovered_, Event::over))
            run(relay->bindings(Event::over));
}

}  // namespace ge
