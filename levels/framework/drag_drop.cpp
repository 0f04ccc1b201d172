// Dragging a slot image out of the bar and dropping it on a placeholder.

#include <algorithm>

#include "levels/framework/level_controller.h"
#include "platform/sprite.h"

namespace ge {

namespace {
template <class... F>
struct Visit : F... {
    using F::operator()...;
};
template <class... F>
Visit(F...) -> Visit<F...>;
}  // namespace

bool LevelController::is_view_only(std::string_view sprite) const {
    return std::find(rules.view_only.begin(), rules.view_only.end(), sprite) !=
           rules.view_only.end();
}

void LevelController::drag_slot(int n) {
    UiImage& image = *slot[n - 1];
    if (!image.sprite || is_view_only(image.sprite->name)) return;
    if (rules.on_drag && rules.on_drag(n)) return;
    image.object().set_position(engine().pointer_position());
    image.object().set_parent(Ideal_Parent.get());
}

void LevelController::send_home(int n) {
    slot[n - 1]->object().set_position(Slot_Child[n - 1]->position());
}

namespace {
bool tested_by(const SlotList& slots, int n) {
    return slots.empty() || std::find(slots.begin(), slots.end(), n) != slots.end();
}
}  // namespace

void LevelController::drop_slot(int n) {
    UiImage& image = *slot[n - 1];
    SceneObject& moved = image.object();
    if (!image.sprite) return;
    print(image.sprite->name);

    auto back_under_cell = [&] { moved.set_parent(slot_parent[n - 1].get()); };
    // A row without a placeholder never succeeds.
    auto within = [&](const SceneObject& tested, Field<SceneObject>* placeholder, float radius,
                      bool must_be_shown) {
        return placeholder && *placeholder &&
               distance(tested.position(), (*placeholder)->position()) < radius &&
               (!must_be_shown || (*placeholder)->active_in_hierarchy());
    };
    // Using an item up empties the slot, takes the icon out of the list and refills.
    auto use_up = [&](Field<UiImage>* icon, bool log_slot) {
        image.sprite = nullptr;
        if (icon) remove_from_slots(icon->get());
        send_home(n);
        image.color = Color::clear();
        if (log_slot) print(moved.name() + " (UiImage)");
        add_Sprite();
    };

    for (const DropRow& row : rules.drops) {
        const std::string_view name = sprite_name(image.sprite);
        std::visit(
            Visit{
                [&](const PlacementRow& r) {
                    if (r.icon != name || !tested_by(r.slots, n)) return;
                    back_under_cell();
                    const SceneObject& tested = r.tested && *r.tested ? **r.tested : moved;
                    if (within(tested, r.placeholder, r.radius, r.placeholder_must_be_shown) &&
                        (!r.condition || r.condition())) {
                        if (r.effects) r.effects(n);
                        if (!r.success.empty()) print(r.success);
                        if (r.consume)
                            use_up(r.icon_removed, r.log_slot);
                        else
                            send_home(n);
                    } else {
                        if (!r.failure.empty()) print(r.failure);
                        send_home(n);
                    }
                },
                [&](const StackRow& r) {
                    if (r.icon != name || !tested_by(r.slots, n)) return;
                    back_under_cell();
                    Stack& stack = *r.stack;
                    auto all_placed = [&] {
                        return std::all_of(r.targets.begin(), r.targets.end(),
                                           [](const StackTarget& t) { return *t.placed; });
                    };
                    if (*stack.count <= stack.maximum) {
                        for (const StackTarget& target : r.targets) {
                            if (*target.placed ||
                                !within(moved, target.placeholder, target.radius, true))
                                continue;
                            if (target.effects) target.effects();
                            *target.placed = true;
                            *stack.count -= 1;
                            send_home(n);
                            if (r.use_up_when_all_placed ? all_placed() : *stack.count == 0)
                                use_up(stack.icon, r.log_slot);
                        }
                    }
                    if (!(moved.position() == Slot_Child[n - 1]->position())) send_home(n);
                },
                [&](const ActionRow& r) {
                    if (r.icon == name && tested_by(r.slots, n) && r.action) r.action(n);
                },
            },
            row);
    }
    if (rules.after_drop_rows) rules.after_drop_rows(n);
}

void LevelController::static_view(int n) {
    const std::string_view name = sprite_name(slot[n - 1]->sprite);
    if (Zoom_Window_Call) return;
    for (const StaticViewRow& row : rules.static_views) {
        if (row.icon != name) continue;
        Zoom_Window();
        if (row.show_close_up) row.show_close_up();
        return;
    }
}

}  // namespace ge
