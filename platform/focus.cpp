// Keyboard focus over what the screen offers now: the ring, its order, taps, holds and drops.

#include "platform/focus.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/ui.h"

namespace ge {

// One qualifying component is enough. A disabled component is skipped, and a button that is not
// interactable does not end the search, so a relay on the same object can still qualify it. A
// relay that handles only down, up or hover events does not count.
bool takes_input(const SceneObject& object) {
    for (const auto& c : object.components()) {
        if (!c->enabled) continue;
        if (auto* button = dynamic_cast<const Button*>(c.get()); button && button->interactable)
            return true;
        if (auto* relay = dynamic_cast<const PointerRelay*>(c.get());
            relay && (relay->handles(PointerRelay::Event::click) ||
                      relay->handles(PointerRelay::Event::drag) ||
                      relay->handles(PointerRelay::Event::end_drag)))
            return true;
    }
    return false;
}

namespace {

constexpr std::size_t kKeptAnnouncements = 16;
constexpr float kLineHeight = 60.0f;    // centres closer than this in height share a line
constexpr float kSmallestRing = 72.0f;  // a place without a size gets a ring this wide
constexpr float kRingWidth = 6.0f;
constexpr Color kRingDark{0.05f, 0.05f, 0.1f, 0.9f};
constexpr Color kRingLight{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kHeldRing{1.0f, 0.8f, 0.2f, 1.0f};

// Compares text, not pointers, because `key` is a string_view. The parameter's type fixes the
// length at three, so a key list of another size will not compile here.
bool listed(const char* const (&keys)[3], std::string_view key) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// `o` must not be null; a root returns itself.
SceneObject* root_of(SceneObject* o) {
    while (o->parent()) o = o->parent();
    return o;
}

// Shown objects of one root that take input, in scene order.
void gather(SceneObject& o, std::vector<SceneObject*>& out) {
    // Stopping here also leaves out the whole subtree. Since the walk starts at a root, checking
    // each object's own flag on the way down is enough to know that its parents are shown too.
    if (!o.active_self()) return;
    if (takes_input(o)) out.push_back(&o);
    for (SceneObject* child : o.children()) gather(*child, out);
}

struct Place {
    SceneObject* object;
    int root;  // draw order of its root
    Vec2 at;
};

// Roots in draw order, then reading order: lines from the top, left to right in each line.
void reading_order(std::vector<Place>& places) {
    // Sorts by exact height first. Lines cannot be part of this comparison: "closer than 60" is
    // not transitive, so it would not give the sort a consistent order.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.root != b.root ? a.root < b.root : a.at.y < b.at.y;
    });
    std::size_t start = 0;
    // A line is measured from its topmost place, not from the previous one. With heights 100, 150
    // and 170, the first two share a line, and 170 starts a new one because it is 70 below 100,
    // though only 20 below 150.
    while (start < places.size()) {
        std::size_t end = start + 1;
        while (end < places.size() && places[end].root == places[start].root &&
               places[end].at.y - places[start].at.y < kLineHeight)
            ++end;
        std::stable_sort(places.begin() + static_cast<long>(start),
                         places.begin() + static_cast<long>(end),
                         [](const Place& a, const Place& b) { return a.at.x < b.at.x; });
        start = end;
    }
}

Rect ring_rect(const SceneObject& o) {
    Rect r = o.rect();
    // One short side is enough to recentre the rect on the object's position in both directions. A
    // 40 x 100 object at (500, 300) gets x 464, y 250, w 72, h 100.
    if (r.w < kSmallestRing || r.h < kSmallestRing) {
        const Vec2 c = o.position();
        r.w = std::max(r.w, kSmallestRing);
        r.h = std::max(r.h, kSmallestRing);
        r.x = c.x - r.w / 2;
        r.y = c.y - r.h / 2;
    }
    return r;
}

// A frame of four bars just outside a rect.
void ring_frame(Rect r, float width, Color colour, DrawList& out) {
    // The top and bottom bars include the corners and the side bars span only the rect's height,
    // so no corner is painted twice, which would show with a translucent colour. For a rect at
    // (100, 100) of 80 x 80 and width 6, the top bar is (94, 94, 92, 6) and the left one (94, 100,
    // 6, 80).
    const Rect bars[] = {{r.x - width, r.y - width, r.w + 2 * width, width},
                         {r.x - width, r.y + r.h, r.w + 2 * width, width},
                         {r.x - width, r.y, width, r.h},
                         {r.x + r.w, r.y, width, r.h}};
    for (const Rect& bar : bars) {
        DrawItem item;
        item.kind = DrawItem::Kind::rect;
        item.rect = bar;
        item.tint = colour;
        out.push_back(item);
    }
}

}  // namespace

// The order matters to callers: the first helper that gives a name wins.
std::vector<FocusHelper*> Engine::focus_helpers() const {
    std::vector<FocusHelper*> helpers;
    if (!scene_) return helpers;
    for (SceneObject* o : scene_->all_objects())
        for (const auto& c : o->components())
            if (auto* helper = dynamic_cast<FocusHelper*>(c.get()); helper && c->enabled)
                helpers.push_back(helper);
    return helpers;
}

std::string Engine::player_name(const SceneObject& object) const {
    for (FocusHelper* helper : focus_helpers())
        if (std::string name = helper->player_name(object); !name.empty()) return name;
    return {};
}

std::vector<FocusItem> Engine::focus_items() const {
    std::vector<FocusItem> items;
    if (!scene_) return items;
    const std::vector<FocusHelper*> helpers = focus_helpers();

    // Roots in the order they draw, as hit testing sees them.
    std::vector<SceneObject*> roots(scene_->roots().begin(), scene_->roots().end());
    // Must stay the same ordering as in `hit_test`, including counting a negative layer index as
    // 0; otherwise focus order and what lies on top would disagree.
    std::stable_sort(roots.begin(), roots.end(), [&](SceneObject* a, SceneObject* b) {
        const int la = std::max(0, scene_->layer_index(a->layer));
        const int lb = std::max(0, scene_->layer_index(b->layer));
        return la != lb ? la < lb : a->order < b->order;
    });
    auto root_index = [&](SceneObject* o) {
        return static_cast<int>(std::find(roots.begin(), roots.end(), root_of(o)) - roots.begin());
    };

    std::vector<Place> places;
    std::vector<SceneObject*> found;
    for (SceneObject* root : roots) gather(*root, found);
    for (SceneObject* o : found) {
        // On screen: the topmost hit at its centre is the object itself or a part of it.
        SceneObject* hit = hit_test(o->position());
        if (hit && (hit == o || hit->is_descendant_of(*o)))
            places.push_back({o, root_index(o), o->position()});
    }
    // Drop places join the list only while an item is held, so the same screen can offer more
    // stops after Enter than before it.
    if (held_) {
        std::vector<SceneObject*> targets;
        for (FocusHelper* helper : helpers) helper->drop_targets(targets);
        for (SceneObject* t : targets) {
            // A target that takes input was already judged by the hit test above. If it was
            // covered there, it is not brought back here.
            if (!t || !t->active_in_hierarchy() ||
                std::find(found.begin(), found.end(), t) != found.end())
                continue;
            if (std::any_of(places.begin(), places.end(),
                            [t](const Place& p) { return p.object == t; }))
                continue;
            // Not under anything drawn above its own root.
            SceneObject* hit = hit_test(t->position());
            // Looser than the test for tappable objects: a target with no hit at its centre, or a
            // hit in its own or a lower root, stays.
            if (hit && root_index(hit) > root_index(t)) continue;
            places.push_back({t, root_index(t), t->position()});
        }
    }
    reading_order(places);

    for (const Place& p : places) {
        FocusItem item;
        item.object = p.object;
        for (FocusHelper* helper : helpers)
            if (item.name = helper->player_name(*p.object); !item.name.empty()) break;
        item.focused = p.object == focused_;
        item.held = p.object == held_;
        items.push_back(std::move(item));
    }
    return items;
}

void Engine::focus_key(std::string_view key) {
    if (!scene_) return;
    if (listed(kFocusNext, key))
        move_focus(1);
    else if (listed(kFocusPrevious, key))
        move_focus(-1);
    else if (listed(kFocusActivate, key))
        activate_focus();
    else if (key == kFocusBack)
        focus_back();
}

void Engine::move_focus(int step) {
    ring_shown_ = true;
    const std::vector<FocusItem> items = focus_items();
    if (items.empty()) {
        focused_ = nullptr;
        return;
    }
    const long n = static_cast<long>(items.size());
    auto at = std::find_if(items.begin(), items.end(),
                           [&](const FocusItem& i) { return i.object == focused_; });
    long next;
    // Adding `n` keeps the remainder from going negative: from index 0 of 5, step -1 gives (0 - 1
    // + 5) % 5 = 4.
    if (at != items.end())
        next = (at - items.begin() + step + n) % n;
    else if (!focused_)
        next = step > 0 ? 0 : n - 1;
    else  // its object went away: the one that took its place, or the one before
        next = std::clamp(static_cast<long>(focus_index_) + (step > 0 ? 0 : -1), 0L, n - 1);
    focused_ = items[static_cast<std::size_t>(next)].object;
    focus_index_ = static_cast<std::size_t>(next);
}

void Engine::activate_focus() {
    const std::vector<FocusItem> items = focus_items();
    auto at = std::find_if(items.begin(), items.end(),
                           [&](const FocusItem& i) { return i.object == focused_; });
    // Getting past this proves that `focused_` is not null and is still offered, which the
    // dereference below relies on.
    if (at == items.end()) return;
    ring_shown_ = true;
    SceneObject& target = *focused_;
    const std::vector<FocusHelper*> helpers = focus_helpers();
    const bool holdable = std::any_of(helpers.begin(), helpers.end(),
                                      [&](FocusHelper* h) { return h->holdable(target); });
    // The order of cases matters. The held item is normally holdable too, so it is tested first,
    // or Enter could never put it back. Enter on another holdable object moves the hold there
    // instead of dropping onto it.
    if (held_ == &target) {
        held_ = nullptr;  // Enter on the held item puts it back and taps it (what it shows)
        tap_object(target);
    } else if (holdable) {
        held_ = &target;
    } else if (held_) {
        SceneObject& item = *held_;
        // Cleared before the drag, whose handlers may load another scene.
        held_ = nullptr;
        drag_object_to(item, target.position());
    } else {
        tap_object(target);
    }
}

void Engine::focus_back() {
    // Letting go uses up the key press; closing a panel then takes a second one.
    if (held_) {
        held_ = nullptr;
        return;
    }
    const std::vector<FocusHelper*> helpers = focus_helpers();
    const std::vector<FocusItem> items = focus_items();
    // The topmost close button on screen: roots that draw later come later.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        SceneObject& o = *it->object;
        if (std::any_of(helpers.begin(), helpers.end(),
                        [&](FocusHelper* h) { return h->closes(o); })) {
            // Return at once after the tap: its handlers may replace the scene, and `items` holds
            // pointers into the old one.
            tap_object(o);
            return;
        }
    }
}

void Engine::announce(std::string line) {
    if (line.empty()) return;
    // Kept for a page to take; a host that never takes them keeps only the latest.
    if (announcements_.size() >= kKeptAnnouncements) announcements_.erase(announcements_.begin());
    announcements_.push_back(std::move(line));
}

std::vector<std::string> Engine::take_announcements() {
    std::vector<std::string> lines;
    // The swap empties the queue, so each line is handed out once.
    lines.swap(announcements_);
    return lines;
}

void Engine::draw_focus(DrawList& out) const {
    if (!ring_shown_ || !scene_ || (!focused_ && !held_)) return;
    if (held_ && held_->active_in_hierarchy()) {
        const Rect r = ring_rect(*held_);
        ring_frame(r, kRingWidth * 1.5f, kHeldRing, out);
    }
    if (focused_ && focused_->active_in_hierarchy()) {
        const Rect r = ring_rect(*focused_);
        // The dark frame starts from a rect grown by one ring width, so it lies 6 to 12 pixels
        // outside the object, around the light frame at 0 to 6.
        ring_frame({r.x - kRingWidth, r.y - kRingWidth, r.w + 2 * kRingWidth, r.h + 2 * kRingWidth},
                   kRingWidth, kRingDark, out);
        ring_frame(r, kRingWidth, kRingLight, out);
    }
}

}  // namespace ge
