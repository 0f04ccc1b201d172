// Taps, presses, drags and seeks through the engine's real pointer path, as a finger would.

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/number_text.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "play_script/play_script.h"

namespace ge::play {
namespace {

std::string point_text(Vec2 p) {
    return "(" + number_text(p.x) + ", " + number_text(p.y) + ")";
}

// Like the reason given in conditions, but led by the object's name, since press may join the
// reasons of several objects in one message.
std::string hidden_text(const SceneObject& o) {
    if (!o.active_self()) return script_name(o) + " hidden";
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (!p->active_self())
            return script_name(o) + " hidden (" + script_name(*p) + " is hidden)";
    return script_name(o) + " hidden";
}

// Whether a finger at the object's centre reaches it: shown, and the topmost hit there is
// the object or one of its descendants. `found` says what is there instead.
bool reachable(const Engine& engine, const SceneObject& o, std::string& found) {
    // Tested before the hit test, so that a hidden object is reported as hidden and not as covered
    // by whatever lies at its place.
    if (!o.active_in_hierarchy()) {
        found = hidden_text(o);
        return false;
    }
    Vec2 centre = o.position();
    SceneObject* hit = engine.hit_test(centre);
    // A descendant counts because a button's own image or caption may lie on top of it. A hit on
    // an ancestor or on an unrelated object does not. `found` is left alone on success.
    if (hit && (hit == &o || hit->is_descendant_of(o))) return true;
    found =
        (hit ? script_name(*hit) : std::string("nothing")) + " at its centre " + point_text(centre);
    return false;
}

// A click or press binding of an object: what a tap on it runs.
struct Pressable {
    // Not owned. The list is built afresh for each use and must not be kept across frames, in
    // which the object may be destroyed.
    SceneObject* object;
    std::string operation;
    bool usable;  // the button is interactable, the relay switched on
};

std::vector<Pressable> pressables(const Scene& scene) {
    std::vector<Pressable> out;
    for (SceneObject* o : scene.all_objects()) {
        if (o->destroy_pending()) continue;
        for (const auto& c : o->components()) {
            if (auto* button = dynamic_cast<const Button*>(c.get())) {
                // One entry per binding, so a button that runs two operations is listed twice and
                // can be found by either.
                for (const Binding& b : button->on_click)
                    out.push_back({o, b.operation, button->enabled && button->interactable});
            } else if (auto* relay = dynamic_cast<const PointerRelay*>(c.get())) {
                // A tap sends a down and then an up, so operations bound to either event can be
                // started by it.
                for (auto event : {PointerRelay::Event::click, PointerRelay::Event::down})
                    for (const Binding& b : relay->bindings(event))
                        out.push_back({o, b.operation, relay->enabled});
            }
        }
    }
    return out;
}

// The drag source: the first bar slot showing the sprite, else a shown object of that name.
SceneObject* drag_source(const Scene& scene, const std::string& name, std::string& found) {
    auto slots = bar_slots(scene);
    for (UiImage* slot : slots) {
        std::string shows = slot_shows(*slot);
        // The test for an empty slot keeps a pattern such as `*` from picking a blank one.
        if (!shows.empty() && text_matches(name, shows)) return &slot->object();
    }
    SceneObject* o = find_object(scene, name);
    // find_object prefers a shown object, so a hidden one here means that none of that name is
    // shown.
    if (o && o->active_in_hierarchy()) return o;
    found = slots.empty() ? "no inventory bar and no shown object of that name"
                          : describe_slots(slots) + " and no shown object of that name";
    return nullptr;
}

}  // namespace

// Checks the reach now but only queues the touches, which go out later with a frame after each.
// Success therefore means that the tap is on its way, not that the game has reacted to it.
Runner::Outcome Runner::tap_at(SceneObject& object) {
    std::string found;
    if (!reachable(*engine_, object, found)) return {false, found, {}};
    Vec2 centre = object.position();
    touches_.push_back({Touch::Kind::down, centre});
    touches_.push_back({Touch::Kind::up, centre});
    return {};
}

// A tap at a canvas position goes wherever the pointer path takes it, like a finger.
Runner::Outcome Runner::tap_point(Vec2 canvas) {
    if (!engine_->scene()) return {false, "no scene", {}};
    touches_.push_back({Touch::Kind::down, canvas});
    touches_.push_back({Touch::Kind::up, canvas});
    return {};
}

Runner::Outcome Runner::tap_object(const std::string& name) {
    SceneObject* o = engine_->scene() ? find_object(*engine_->scene(), name) : nullptr;
    if (!o) return {false, "no object of that name", {}};
    return tap_at(*o);
}

Runner::Outcome Runner::tap_slot(const std::string& sprite) {
    if (!engine_->scene()) return {false, "no scene", {}};
    auto slots = bar_slots(*engine_->scene());
    if (slots.empty()) return {false, "no inventory bar (no slot_1) in the scene", {}};
    for (UiImage* slot : slots) {
        std::string shows = slot_shows(*slot);
        // The first matching slot decides: if it is covered, its failure is returned and later
        // slots showing the same sprite are not tried.
        if (!shows.empty() && text_matches(sprite, shows)) return tap_at(slot->object());
    }
    return {false, describe_slots(slots), {}};
}

// Taps the first object bound to the operation that is shown, usable and reachable. The operation
// itself is never called directly, so a covered button fails as it would for a player.
Runner::Outcome Runner::press(const std::string& operation) {
    if (!engine_->scene()) return {false, "no scene", {}};
    std::string found;  // why each bound object cannot be pressed, in hierarchy order
    for (const Pressable& p : pressables(*engine_->scene())) {
        if (p.operation != operation) continue;
        std::string why;
        if (!p.object->active_in_hierarchy())
            why = hidden_text(*p.object);
        else if (!p.usable)
            why = script_name(*p.object) + " not interactable";
        else if (reachable(*engine_, *p.object, why))
            return tap_at(*p.object);
        found += (found.empty() ? "" : "; ") + why;
    }
    // Every rejected object adds a reason, so an empty text means that no binding matched.
    if (found.empty()) return {false, "no object whose click is bound to it", {}};
    return {false, found, {}};
}

Runner::Outcome Runner::drag(const Command& c) {
    if (!engine_->scene()) return {false, "no scene", {}};
    Scene& scene = *engine_->scene();
    Vec2 start = c.point;
    Vec2 end = c.end;
    // drag_from already has both its ends and needs no object at its start; the other kinds must
    // find a source that a finger can reach.
    if (c.kind != Command::Kind::drag_from) {
        std::string found;
        SceneObject* source = drag_source(scene, c.target, found);
        if (!source) return {false, found, {}};
        if (!reachable(*engine_, *source, found)) return {false, found, {}};
        start = source->position();
        end = start + c.offset;
    }
    if (c.kind == Command::Kind::drag_to) {
        SceneObject* to = find_object(scene, c.to);
        if (!to) return {false, "no object named " + quoted_if_needed(c.to), {}};
        // Replaces the end taken from the offset. The target need not be shown or reachable: the
        // drop lands on whatever is at that position.
        end = to->position();
    }
    // A finger moves a few dozen pixels a frame.
    const float length = std::min(distance(start, end), 30 * 40.0f);  // finite, whatever the ends
    // One step per 40 pixels, within 6 to 30: 100 pixels need 3 and get 6, 400 get 10, and 1200 or
    // more get 30. The cap on the length above also keeps the conversion to int in range.
    int steps = std::clamp(static_cast<int>(std::ceil(length / 40.0f)), 6, 30);
    touches_.push_back({Touch::Kind::down, start});
    // Starts at 1 because the down event already stands at the start. The last step has t = 1, so
    // the pointer is over the end before it is released.
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        touches_.push_back({Touch::Kind::move, start + (end - start) * t});
    }
    touches_.push_back({Touch::Kind::up, end});
    return {};
}

// Called again after each switch has had its time; what was pressed so far is kept in state_. It
// ends when the target can be reached, when no switch is left to press or when the limit is used
// up.
std::optional<Runner::Outcome> Runner::seek(const std::string& name) {
    if (!engine_->scene()) return Outcome{false, "no scene", {}};
    auto target_state = [&](std::string& found) {
        Scene& scene = *engine_->scene();
        found.clear();
        bool known = false;
        for (SceneObject* o : scene.all_objects()) {
            if (o->name() != name || o->destroy_pending()) continue;
            known = true;
            std::string why;
            // An object that takes no hits itself, such as a plain label, could fail the hit test
            // even in full view, so being shown is enough for it.
            if (o->active_in_hierarchy() && !takes_hits(*o)) return true;
            if (reachable(*engine_, *o, why)) return true;
            if (found.empty()) found = why;
        }
        for (const Pressable& p : pressables(scene)) {
            if (p.operation != name) continue;
            known = true;
            std::string why;
            if (reachable(*engine_, *p.object, why)) return true;
            if (found.empty()) found = why;
        }
        if (!known) found = "no object or bound operation of that name";
        return false;
    };

    // One room switch per call, half a second apart.
    std::string found;
    if (target_state(found)) return Outcome{};
    const long presses = state_.counter;
    // An unknown name fails at once only before the first press; later the object may exist in
    // another room. The test relies on the wording set in target_state, so the two must change
    // together.
    if (presses == 0 && found.starts_with("no object or bound")) return Outcome{false, found, {}};
    std::string after = presses ? " after pressing " + std::to_string(presses) +
                                      " room switches (last " + state_.last_switch + ")"
                                : "";
    // Comes after the target test, so the room opened by the last allowed press is still looked
    // at.
    if (presses == kSeekPresses) return Outcome{false, found + after, {}};

    // Rooms not yet seen first, else the one left longest ago.
    std::vector<Pressable> switches;
    for (const Pressable& p : pressables(*engine_->scene())) {
        std::string why;
        if (p.operation.starts_with("Goto_") && p.usable && reachable(*engine_, *p.object, why))
            switches.push_back(p);
    }
    auto last_pressed = [&](const Pressable& p) {
        auto seen = state_.pressed_at.find(p.operation);
        // Never pressed sorts below press number 0, so unseen rooms go first. With A pressed at 0,
        // B at 1 and C not yet, C is next, then A. Ties go to the first in the list.
        return seen == state_.pressed_at.end() ? -1L : seen->second;
    };
    auto next = std::min_element(
        switches.begin(), switches.end(),
        [&](const Pressable& a, const Pressable& b) { return last_pressed(a) < last_pressed(b); });
    if (next == switches.end())
        return Outcome{false, found + "; no room switch to press" + after, {}};
    std::string operation = next->operation;
    Outcome tapped = tap_at(*next->object);
    if (!tapped.ok) return tapped;
    state_.pressed_at[operation] = presses;
    state_.last_switch = operation;
    ++state_.counter;
    // The spacing is 30 frames, counted from the tap. Its two queued touches take a frame each, so
    // 28 more are added; this must therefore come after tap_at.
    wait_frames(std::lround(kUntilSpacing / kFrame) - static_cast<long>(queued_frames()));
    return std::nullopt;
}

}  // namespace ge::play
