// Drop targets: the walk over the rows, and when a drop lands on one.

#include "levels/framework/drop_targets.h"

#include <algorithm>

namespace ge {

// Turns placement and stack rows into one common DropTarget and decides whether a point lands on
// it. A DropTarget points into the row it came from, so that row must outlive it and stay where it
// is. lands and live_parts share the same filters for what is shown and within the cover, so both
// agree on which parts count at that moment.
DropTarget drop_target(const PlacementRow& row) {
    return {.icon = row.icon,
            .placeholder = &row.placeholder,
            .radius = row.radius,
            .placeholder_must_be_shown = row.placeholder_must_be_shown,
            .areas = &row.areas};
}

// Placeholder, radius and areas come from the single target, the icon from the row; here the
// placeholder must always be shown.
DropTarget drop_target(const StackRow& row, const StackTarget& target) {
    return {.icon = row.icon,
            .placeholder = &target.placeholder,
            .radius = target.radius,
            .placeholder_must_be_shown = true,
            .areas = &target.areas};
}

// A stack row yields one visit per target; action rows have no place to drop on and are skipped.
void for_each_drop_target(const std::vector<DropRow>& rows,
                          const std::function<void(const DropTarget&)>& visit) {
    for (const DropRow& row : rows) {
        if (const auto* r = std::get_if<PlacementRow>(&row))
            visit(drop_target(*r));
        else if (const auto* s = std::get_if<StackRow>(&row))
            for (const StackTarget& t : s->targets) visit(drop_target(*s, t));
    }
}

// Unlike the walk above, this one includes action rows and passes the row's own members, not
// copies, so a visitor can change them in place.
void for_each_drop_name(std::vector<DropRow>& rows, const DropNames& visit) {
    for (DropRow& row : rows) {
        if (auto* r = std::get_if<PlacementRow>(&row)) {
            visit.object(r->placeholder);
            for (auto& area : r->areas) visit.object(area);
            visit.image(r->removes);
            visit.object(r->tested);
            visit.steps(r->steps);
        } else if (auto* r = std::get_if<StackRow>(&row)) {
            for (StackTarget& t : r->targets) {
                visit.object(t.placeholder);
                for (auto& area : t.areas) visit.object(area);
                visit.steps(t.steps);
            }
        } else if (auto* r = std::get_if<ActionRow>(&row)) {
            visit.steps(r->steps);
        }
    }
}

// Without a window everything is reachable. With one, a part must be the window or a bar object,
// or sit below one of them.
bool DropCover::reaches(const SceneObject& part) const {
    if (!window) return true;
    auto within = [&part](const SceneObject* o) {
        return o && (&part == o || part.is_descendant_of(*o));
    };
    return within(window) || std::any_of(bar.begin(), bar.end(), within);
}

namespace {
// A hidden placeholder still counts when the target does not require it to be shown; areas have no
// such exception.
const SceneObject* live_placeholder(const DropTarget& target, const DropCover& cover) {
    const SceneObject* p = target.placeholder ? target.placeholder->get() : nullptr;
    if (!p || (target.placeholder_must_be_shown && !p->active_in_hierarchy()) || !cover.reaches(*p))
        return nullptr;
    return p;
}

std::vector<const SceneObject*> live_areas(const DropTarget& target, const DropCover& cover) {
    std::vector<const SceneObject*> out;
    if (target.areas)
        for (const auto& area : *target.areas)
            if (area && area->active_in_hierarchy() && cover.reaches(*area))
                out.push_back(area.get());
    return out;
}
}  // namespace

std::vector<const SceneObject*> live_parts(const DropTarget& target, const DropCover& cover) {
    std::vector<const SceneObject*> parts = live_areas(target, cover);
    // The placeholder, if live, comes first, ahead of the areas.
    if (const SceneObject* p = live_placeholder(target, cover)) parts.insert(parts.begin(), p);
    return parts;
}

// Either test is enough. The radius is exclusive: with a placeholder at (100, 100) and radius 50,
// a drop at (130, 140) is exactly 50 away and misses, yet an area containing that point still
// takes it.
bool lands(const DropTarget& target, Vec2 at, const DropCover& cover) {
    if (const SceneObject* p = live_placeholder(target, cover);
        p && distance(at, p->position()) < target.radius)
        return true;
    const std::vector<const SceneObject*> areas = live_areas(target, cover);
    return std::any_of(areas.begin(), areas.end(),
                       [&](const SceneObject* area) { return area->rect().contains(at); });
}

// Measures size whether or not the parts are shown. An area counts by its shorter side: radius 40
// gives 80, an area of 200 by 90 gives 90, so the result is 90. With no parts it is 0.
float across(const DropTarget& target) {
    float widest = target.placeholder && *target.placeholder ? 2.0f * target.radius : 0.0f;
    if (target.areas)
        for (const auto& a : *target.areas)
            if (a) widest = std::max(widest, std::min(a->size.x, a->size.y));
    return widest;
}

}  // namespace ge
