// Dragging a slot image out of the bar and dropping it on a placeholder.

#include <algorithm>
#include <limits>

#include "levels/framework/drop_targets.h"
#include "levels/framework/inventory_bar.h"
#include "platform/sprite.h"

namespace ge {

namespace {
// Lifts a slot's image out of its cell, tries the drop rows against the point where it was let go,
// and brings it back. drag_slot hangs the image under Ideal_Parent; drop_slot then visits the rows
// in order, and placement and stack rows ask lands whether the drop hits. drop_taken_ carries the
// outcome to glide_home, which sounds and shakes only for a drop not taken. A returning image
// stands at home at once; only its draw_offset starts at the release point, and advance_glides
// shrinks that over time. Slot numbers start at 1, the arrays at 0.
template <class... F>
struct Visit : F... {
    using F::operator()...;
};
template <class... F>
Visit(F...) -> Visit<F...>;

// An empty list means the row accepts the item from any slot.
bool tested_by(const SlotList& slots, int n) {
    return slots.empty() || std::find(slots.begin(), slots.end(), n) != slots.end();
}

// The flags are read through their pointers at drop time, so none may be null; an empty list
// counts as set.
bool all_set(const std::vector<const bool*>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](const bool* f) { return *f; });
}

// Length of the glide alone: a refused slot shakes first, and its glide time does not run down
// meanwhile.
constexpr double kGlideSeconds = 0.15;
}  // namespace

bool InventoryBar::is_view_only(std::string_view sprite) const {
    return std::find(rules.view_only.begin(), rules.view_only.end(), sprite) !=
           rules.view_only.end();
}

void InventoryBar::drag_slot(int n) {
    UiImage& image = *slot[n - 1];
    if (!image.sprite || is_view_only(image.sprite->name)) return;
    // A hook that returns true has dealt with the drag itself, so the slot stays where it is.
    if (rules.on_drag && rules.on_drag(n)) return;
    // Grabbing a slot that is still shaking or gliding cancels both, otherwise advance_glides
    // would go on drawing it away from the pointer. Its cell may still be raised from that glide,
    // hence lower_cell.
    image.draw_offset = {};
    glide_left_[n - 1] = 0.0;
    refused_left_[n - 1] = 0.0;
    lower_cell(n);
    image.object().set_position(engine().pointer_position());
    image.object().set_parent(Ideal_Parent.get());
}

Vec2 InventoryBar::home(int n) const {
    if (!rules.homes_from_start) return Slot_Child[n - 1]->position();
    // Before the first start-up a slot is where it stands.
    return n <= static_cast<int>(start_positions_.size()) ? start_positions_[n - 1]
                                                          : slot[n - 1]->object().position();
}

void InventoryBar::send_home(int n) {
    slot[n - 1]->object().set_position(home(n));
}

// Changes the parent only, never sets a position; callers follow with send_home or glide_home. The
// recorded sibling index restores the image's place among the cell's children.
void InventoryBar::back_under_cell(int n) {
    SceneObject& moved = slot[n - 1]->object();
    if (moved.parent() == slot_parent[n - 1].get()) return;
    moved.set_parent(slot_parent[n - 1].get());
    if (n <= static_cast<int>(cell_index_.size())) moved.set_sibling_index(cell_index_[n - 1]);
}

void InventoryBar::glide_home(int n) {
    UiImage& image = *slot[n - 1];
    const Vec2 released = image.object().position();
    send_home(n);
    // The offset is release point minus home: let go at (300, 200) with home at (100, 50), it is
    // (200, 150), so the image is still drawn where it was released.
    let_go_[n - 1] = released - image.object().position();
    image.draw_offset = let_go_[n - 1];
    glide_left_[n - 1] = kGlideSeconds;
    refused_left_[n - 1] = 0.0;
    raise_cell(n);
    if (drop_taken_) return;
    if (rules.refusal_sound) rules.refusal_sound->play();
    shake_slot(n);
}

void InventoryBar::shake_slot(int n) {
    // A slot shaken where it rests shakes about home, not about where it was last let go.
    if (glide_left_[n - 1] <= 0.0) let_go_[n - 1] = {};
    refused_left_[n - 1] = kShakeSeconds;
    engine().answers_shown().add("shake " + slot[n - 1]->object().name());
}

// Moves the cell behind all its siblings in index order for the length of the glide. Without a
// recorded order lower_cell could not undo this, so the cell then stays put.
void InventoryBar::raise_cell(int n) {
    if (n > static_cast<int>(cell_order_.size())) return;  // before the first start-up
    slot_parent[n - 1]->set_sibling_index(std::numeric_limits<std::size_t>::max());
}

void InventoryBar::lower_cell(int n) {
    if (n > static_cast<int>(cell_order_.size())) return;
    slot_parent[n - 1]->set_sibling_index(cell_order_[n - 1]);
}

// A refused slot shakes where it was let go; then each gliding slot covers the rest of its way
// evenly over what is left of its glide.
void InventoryBar::advance_glides() {
    const double dt = engine().unscaled_delta_time();
    for (std::size_t i = 0; i < slot.size(); ++i) {
        double& shaking = refused_left_[i];
        if (shaking > 0.0) {
            shaking = std::max(0.0, shaking - dt);
            // The offset is rebuilt from let_go_ on each step, so the sideways shake never
            // accumulates; the glide then starts from there.
            slot[i]->draw_offset = let_go_[i] + Vec2{shake_dx(shaking), 0.0f};
            continue;
        }
        double& left = glide_left_[i];
        if (left <= 0.0) continue;
        // Scaling by the share of time left gives a constant speed. With 0.15 s left and steps of
        // 0.05 s the factors are 2/3, 1/2 and 0, which leaves 2/3, 1/3 and none of the starting
        // offset.
        const double keep = std::max(0.0, left - dt) / left;
        slot[i]->draw_offset = slot[i]->draw_offset * static_cast<float>(keep);
        left = std::max(0.0, left - dt);
        if (left <= 0.0) lower_cell(static_cast<int>(i) + 1);
    }
}

// Using an item up empties the slot, takes the icon out of the list and refills.
void InventoryBar::use_up(int n, UiImage* icon, bool log_slot, bool refill) {
    UiImage& image = *slot[n - 1];
    // The slot is emptied before the refill, so add_Sprite already finds it without a sprite and
    // the icon gone from the list.
    image.sprite = nullptr;
    if (icon) remove_from_slots(icon);
    send_home(n);
    image.color = Color::clear();
    if (log_slot) print(image.object().name() + " (UiImage)");
    if (refill) add_Sprite();
}

void InventoryBar::drop_slot(int n) {
    UiImage& image = *slot[n - 1];
    SceneObject& moved = image.object();
    if (!image.sprite) {
        // A slot emptied while it was held still goes back under its cell.
        back_under_cell(n);
        send_home(n);
        return;
    }
    print(image.sprite->name);
    // Copied because a row may empty the slot, while the refusal line at the end still needs the
    // icon's name.
    const std::string icon = image.sprite->name;
    // Both this and let_go are taken before the rows run, since a row may put the image back under
    // its cell and send it home.
    const bool dragged = moved.parent() != slot_parent[n - 1].get();
    bool said = false;
    bool matched = false;
    drop_taken_ = false;
    const Vec2 let_go = moved.position();

    for (const DropRow& row : rules.drops) {
        // Read again for each row, so once a row has used the item up or changed it, later rows
        // compare with what the slot holds now.
        const std::string_view name = sprite_name(image.sprite);
        std::visit(Visit{
                       [&](const PlacementRow& r) {
                           if (r.icon != name || !tested_by(r.slots, n)) return;
                           matched = true;
                           back_under_cell(n);
                           // A row can measure another object's position instead of the dragged
                           // slot's.
                           const SceneObject& tested = r.tested ? *r.tested : moved;
                           const bool on_target =
                               lands(drop_target(r), tested.position(), drop_cover());
                           // The row's own condition is called only for a drop on target with all
                           // needed flags set.
                           if (on_target && all_set(r.needs) && (!r.when || r.when())) {
                               drop_taken_ = true;
                               apply(r.steps, n);
                               // This return leaves only the lambda; the check after the visit is
                               // what leaves the handler.
                               if (handler_ended()) return;
                               if (!r.success.empty()) print(r.success);
                               if (r.consume)
                                   use_up(n, r.removes.get(), r.log_slot, r.refill);
                               else
                                   send_home(n);
                           } else {
                               if (!r.failure.empty()) print(r.failure);
                               // Only a drop in the right place but too early gets this line, and
                               // having said it suppresses the general refusal below.
                               if (on_target && !r.not_yet.empty()) {
                                   say(r.not_yet);
                                   said = true;
                               }
                               if (r.home_on_failure) glide_home(n);
                           }
                       },
                       [&](const StackRow& r) {
                           if (r.icon != name || !tested_by(r.slots, n)) return;
                           matched = true;
                           drop_on_stack(r, n);
                       },
                       [&](const ActionRow& r) {
                           // An action row tests no target: its steps run wherever the item was
                           // let go, and the row itself does not mark the drop as taken.
                           if (r.icon != name || !tested_by(r.slots, n)) return;
                           matched = true;
                           apply(r.steps, n);
                       },
                   },
                   row);
        if (handler_ended()) return;
    }
    // An item that no row takes, or that rows only tried, goes back to its slot.
    if (!matched && moved.parent() != slot_parent[n - 1].get()) back_under_cell(n);
    // An image a row has already sent home is at home by now, so it does not start a second glide
    // or sound a second refusal.
    if (moved.parent() == slot_parent[n - 1].get() && !(moved.position() == home(n))) glide_home(n);
    if (!drop_taken_ && rules.bar_refusal_line)
        if (const int onto = item_cell_at(let_go, n))
            if (const std::string line = rules.bar_refusal_line(n, onto); !line.empty()) {
                say(line);
                said = true;
            }
    if (dragged && !drop_taken_ && !said) say_refusal(icon, let_go);
    if (rules.after_drop_rows) rules.after_drop_rows(n);
}

// Returns the lowest-numbered other cell that holds an item and contains the point, or 0 for none,
// which the caller reads as false. Slot 2 let go over a filled cell 5 asks the rule for (2, 5).
int InventoryBar::item_cell_at(Vec2 at, int other_than) const {
    for (int m = 1; m <= static_cast<int>(slot_parent.size()); ++m)
        if (m != other_than && slot[m - 1]->sprite && slot_parent[m - 1]->rect().contains(at))
            return m;
    return 0;
}

// Says the first line that fits and stops, so the order of the rules matters. An area must be
// shown, within the cover and under the release point; an empty icon list fits any item.
void InventoryBar::say_refusal(const std::string& icon, Vec2 released) {
    const DropCover cover = drop_cover();
    for (const RefusalLine& r : rules.refusal_lines) {
        if (!r.area || !r.area->active_in_hierarchy() || !cover.reaches(*r.area) ||
            !r.area->rect().contains(released))
            continue;
        if (!r.icons.empty() && std::find(r.icons.begin(), r.icons.end(), icon) == r.icons.end())
            continue;
        if (r.when && !r.when()) continue;
        say(r.line);
        return;
    }
}

void InventoryBar::drop_on_stack(const StackRow& r, int n) {
    SceneObject& moved = slot[n - 1]->object();
    back_under_cell(n);
    Stack* found = stack(r.stack);
    if (!found) return;
    Stack& s = *found;
    auto all_placed = [&] {
        return std::all_of(r.targets.begin(), r.targets.end(),
                           [](const StackTarget& t) { return *t.placed; });
    };
    if (*s.count <= s.maximum) {
        for (const StackTarget& target : r.targets) {
            if (*target.placed || !lands(drop_target(r, target), moved.position(), drop_cover()))
                continue;
            drop_taken_ = true;
            // The steps run before the flag and count change: with a count of 3 they still see 3,
            // and it is 2 afterwards. Count, flag and position are all settled before
            // handler_ended is asked, so an early exit leaves them consistent.
            apply(target.steps, n);
            *target.placed = true;
            *s.count -= 1;
            send_home(n);
            if (handler_ended()) return;
            // The stack chooses its own end: either every target of this row is filled, or the
            // count has reached 0. Until then the slot keeps its icon for the next drop.
            if (s.use_up_when_all_placed ? all_placed() : *s.count == 0)
                use_up(n, s.icon.get(), r.log_slot, true);
            if (handler_ended()) return;
        }
    }
    // A drop that placed nothing glides home with the rest of the drop handler.
}

}  // namespace ge
