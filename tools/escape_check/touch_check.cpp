// The touch-target check over a loaded scene: tap targets from buttons and pointer relays, drop
// targets from the level controllers' drop rows.

#include "tools/escape_check/touch_check.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <sstream>

#include "levels/framework/level_controller.h"
#include "platform/engine.h"
#include "platform/scene_file.h"
#include "platform/ui.h"

namespace ge::check {
namespace {

using Event = PointerRelay::Event;

std::string path_of(const SceneObject& o) {
    std::string path = o.name();
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return "objects/" + path;
}

std::string px(float v) {
    std::ostringstream out;
    out << std::lround(v);
    return out.str();
}

// Taps reach an object through an enabled button or a relay for clicks or drags (a relay for
// presses and hovering alone only changes the cursor).
bool takes_taps(const SceneObject& o) {
    if (auto* b = o.get<Button>(); b && b->enabled) return true;
    for (const auto& c : o.components()) {
        auto* relay = dynamic_cast<const PointerRelay*>(c.get());
        if (!relay || !relay->enabled) continue;
        for (Event e : {Event::click, Event::drag, Event::end_drag})
            if (relay->handles(e)) return true;
    }
    return false;
}

Rect united(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}

float gap_between(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, a.x - (b.x + b.w), b.x - (a.x + a.w)});
    const float dy = std::max({0.0f, a.y - (b.y + b.h), b.y - (a.y + a.h)});
    return std::hypot(dx, dy);
}

struct TapTarget {
    const SceneObject* object = nullptr;
    Rect area{};
    const SceneObject* view = nullptr;  // the nearest hidden ancestor (or itself): shown together
    const SceneObject* room = nullptr;  // the level's room that holds it, if any
    std::size_t drawn = 0;              // place in drawing order
};

// Seen together: in the same view, or one always shown (the bar, the heads-up row: in no room
// and under nothing hidden) and the other lying in its room itself, not in a panel there.
bool seen_together(const TapTarget& a, const TapTarget& b) {
    if (a.view == b.view) return true;
    auto always = [](const TapTarget& t) { return !t.view && !t.room; };
    auto in_room = [](const TapTarget& t) { return t.room && (!t.view || t.view == t.room); };
    return (always(a) && in_room(b)) || (always(b) && in_room(a));
}

bool contains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// What a tap on the target can hit: its own graphic, and those below it that route to it.
void gather_area(const SceneObject& o, bool top, Rect& area, bool& any) {
    if (!top && takes_taps(o)) return;
    if (takes_hits(o)) {
        area = any ? united(area, o.rect()) : o.rect();
        any = true;
    }
    for (const SceneObject* child : o.children()) gather_area(*child, false, area, any);
}

void gather_labels(const SceneObject& o, bool top, std::vector<const TextLabel*>& out) {
    if (!top && takes_taps(o)) return;
    if (auto* label = o.get<TextLabel>(); label && label->enabled) out.push_back(label);
    for (const SceneObject* child : o.children()) gather_labels(*child, false, out);
}

// A panel above `over` (a hit-taking graphic among its parents, drawn after `under` and not
// holding it) hides `under` from taps while it is shown: a modal window over the room.
bool covers(const TapTarget& over, const TapTarget& under,
            const std::map<const SceneObject*, std::size_t>& drawn) {
    for (const SceneObject* p = over.object->parent(); p; p = p->parent()) {
        if (under.object->is_descendant_of(*p)) return false;
        if (takes_hits(*p) && drawn.at(p) > under.drawn && contains(p->rect(), under.area))
            return true;
    }
    return false;
}

const SceneObject* view_of(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (!p->active_self()) return p;
    return nullptr;
}

}  // namespace

std::vector<std::string> check_touch_targets(const Scene& scene, const std::string& label,
                                             const TouchLimits& limits) {
    std::vector<std::string> out;
    auto report = [&](const SceneObject& o, const std::string& message) {
        out.push_back(label + ": " + path_of(o) + ": " + message);
    };

    std::vector<const SceneObject*> rooms;
    for (const SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (auto* level = dynamic_cast<const InventoryBar*>(c.get()))
                for (const RoomRow& row : level->rules.rooms)
                    if (row.background) rooms.push_back(row.background.get());
    auto room_of = [&](const SceneObject& o) -> const SceneObject* {
        for (const SceneObject* r : rooms)
            if (&o == r || o.is_descendant_of(*r)) return r;
        return nullptr;
    };

    std::vector<TapTarget> targets;
    std::map<const SceneObject*, std::size_t> drawn;
    for (const SceneObject* o : scene.all_objects()) drawn.emplace(o, drawn.size());
    for (const SceneObject* o : scene.all_objects()) {
        if (!takes_taps(*o)) continue;
        Rect area{};
        bool any = false;
        gather_area(*o, true, area, any);
        if (!any) continue;  // nothing drawn takes the tap
        targets.push_back({.object = o,
                           .area = area,
                           .view = view_of(*o),
                           .room = room_of(*o),
                           .drawn = drawn.at(o)});
        const float short_side = std::min(area.w, area.h);
        if (short_side < limits.short_side)
            report(*o, "tap target " + px(area.w) + " x " + px(area.h) + " canvas px, under " +
                           px(limits.short_side) + " on its short side");
        std::vector<const TextLabel*> labels;
        gather_labels(*o, true, labels);
        for (const TextLabel* l : labels)
            if (l->font_size < limits.label)
                report(l->object(), "label of a tap target at " + px(l->font_size) +
                                        " canvas px, under " + px(limits.label));
    }
    for (std::size_t i = 0; i < targets.size(); ++i) {
        for (std::size_t j = i + 1; j < targets.size(); ++j) {
            const TapTarget &a = targets[i], &b = targets[j];
            // A target nested in another is placed there on purpose; a covered one is not seen.
            if (!seen_together(a, b) || a.object->is_descendant_of(*b.object) ||
                b.object->is_descendant_of(*a.object) || covers(a, b, drawn) || covers(b, a, drawn))
                continue;
            const float gap = gap_between(a.area, b.area);
            if (gap < limits.gap)
                report(*a.object, "tap target " + px(gap) + " canvas px from " +
                                      path_of(*b.object) + ", under " + px(limits.gap));
        }
    }

    // Drop targets: the placeholder's circle or the drawn area of an area object.
    std::set<std::string> seen;
    auto drop = [&](const DropTarget& t) {
        if (!*t.placeholder && t.areas->empty()) return;  // a row that never lands anywhere
        const float wide = across(t);
        if (wide >= limits.short_side) return;
        const std::string where =
            *t.placeholder ? path_of(**t.placeholder) : "drops/" + std::string(t.icon);
        const std::string line = label + ": " + where + ": drop target for " + std::string(t.icon) +
                                 " " + px(wide) + " canvas px across, under " +
                                 px(limits.short_side);
        if (seen.insert(line).second) out.push_back(line);
    };
    for (const SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (auto* level = dynamic_cast<const InventoryBar*>(c.get()))
                for_each_drop_target(level->rules.drops, drop);
    return out;
}

}  // namespace ge::check
