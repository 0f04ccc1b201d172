// The inventory bar: the slot list and the slot images that mirror it, and the stacks.

#include "levels/framework/inventory_bar.h"

#include <algorithm>

#include "platform/sprite.h"

namespace ge {

// The per-slot timers are sized here as well as in start, because sync_state refuses a loaded
// glide list that does not have one entry per slot.
void InventoryBar::declare_fields() {
    slot = numbered<UiImage>("slot_", rules.slots);
    slot_parent = numbered<SceneObject>("slot_", rules.slots, "_parent");
    if (!rules.homes_from_start) Slot_Child = numbered<SceneObject>("Slot_", rules.slots, "_Child");
    glide_left_.assign(slot.size(), 0.0);
    refused_left_.assign(slot.size(), 0.0);
    let_go_.assign(slot.size(), Vec2{});
    name_rows();
}

// Records where the slots and cells stand before any drag moves them; later code measures home
// from these values. The lists are emptied first so that a second start does not append to them.
void InventoryBar::start() {
    start_positions_.clear();
    cell_index_.clear();
    cell_order_.clear();
    glide_left_.assign(slot.size(), 0.0);
    refused_left_.assign(slot.size(), 0.0);
    let_go_.assign(slot.size(), Vec2{});
    for (auto& image : slot) {
        image->color = Color::clear();
        start_positions_.push_back(image->object().position());
        cell_index_.push_back(image->object().sibling_index());
    }
    for (auto& cell : slot_parent) cell_order_.push_back(cell->sibling_index());
    for (Stack& s : rules.stacks) *s.count = 0;
}

// Only the list changes; the slot images follow when add_Sprite runs. Nothing stops an item from
// being listed twice.
void InventoryBar::pickup(UiImage* item) {
    if (!item) return;
    Slots.push_back(item);
    item->object().set_active(false);
}

void InventoryBar::add_Sprite() {
    // With eight slots and three items, slots 0 to 2 are filled and the loop stops at index 3. If
    // fill_ends_handler is set, that stop also ends the running handler, so callers must test
    // handler_ended() before going on.
    for (int i = 0; i < rules.slots; ++i) {
        if (static_cast<int>(Slots.size()) <= i) {
            if (!rules.fill_ends_handler) return;
            // Reading past the end of a short list ends the handler that asked for the fill.
            engine().end_handler("IndexOutOfRange: add_Sprite read slot list entry " +
                                 std::to_string(i + 1) + " of " + std::to_string(Slots.size()));
            return;
        }
        // An item without a sprite leaves its slot's picture as it was.
        if (Slots[i]->sprite) {
            slot[i]->sprite = Slots[i]->sprite;
            slot[i]->color = Color::white();
        }
    }
}

// Call it after the item has left the list: with four items cut to three, it clears slot index 3,
// the one past the new end. Slots before that are rewritten by the next fill, and a full bar has
// nothing to clear.
void InventoryBar::remove_Sprite() {
    const std::size_t n = Slots.size();
    if (n >= slot.size()) return;
    slot[n]->color = Color::clear();
    slot[n]->sprite = nullptr;
}

void InventoryBar::Null_Check() {
    for (auto& image : slot) {
        if (!image->sprite) add_Sprite();
        // One fill covers the whole bar, so once it has ended the handler the remaining gaps are
        // left alone.
        if (handler_ended()) return;
    }
}

bool InventoryBar::holds(const UiImage* item) const {
    return std::find(Slots.begin(), Slots.end(), item) != Slots.end();
}

bool InventoryBar::holds(std::string_view icon_name) const {
    return std::any_of(Slots.begin(), Slots.end(),
                       [&](const UiImage* i) { return i->object().name() == icon_name; });
}

bool InventoryBar::holds_sprite(std::string_view sprite) const {
    return std::any_of(Slots.begin(), Slots.end(),
                       [&](const UiImage* i) { return i->sprite && i->sprite->name == sprite; });
}

void InventoryBar::remove_from_slots(const UiImage* item) {
    // A second entry of the same item stays in the list.
    auto it = std::find(Slots.begin(), Slots.end(), item);
    if (it != Slots.end()) Slots.erase(it);
}

Stack* InventoryBar::stack(std::string_view tag) {
    for (Stack& s : rules.stacks)
        if (s.tag == tag) return &s;
    return nullptr;
}

void InventoryBar::upkeep_stacks() {
    for (Stack& s : rules.stacks) {
        // Done before `listed` is read, so a stack that has just run out blanks its labels in the
        // same pass.
        if (*s.count == 0) remove_from_slots(s.icon.get());
        const bool listed = holds(s.icon.get());
        const std::string_view icon = sprite_name(s.icon->sprite);
        bool written = false;
        for (std::size_t i = 0; i < s.labels.size(); ++i) {
            // Label i belongs to slot i. If a stack of five shows in slots 2 and 3, `written` lets
            // only label 2 read 5 and keeps label 3 blank.
            const bool here = listed && !written && i < slot.size() && slot[i]->sprite &&
                              sprite_name(slot[i]->sprite) == icon;
            s.labels[i]->text = here ? std::to_string(*s.count) : std::string();
            written = written || here;
        }
    }
}

void InventoryBar::sync_state(StateIo& io) {
    io.value("Slots", Slots);
    io.value("glide_left", glide_left_);
    io.value("drop_taken", drop_taken_);
    io.list("shakes", shakes_, [](StateIo& in, Shaking& s) {
        in.value("object", s.object);
        in.value("origin", s.origin);
        in.value("left", s.left, 0.0, 60.0);
        if (in.loading() && in.ok() && !s.object) in.fail("object", "none");
    });
    // The checks below apply only to a load that has succeeded so far; saving ends here.
    if (!io.loading() || !io.ok()) return;
    if (Slots.size() > 1000) return io.fail("Slots", "too many");
    // The bar's searches read every entry's object or sprite, so a null entry must not get in.
    for (const UiImage* item : Slots)
        if (!item) return io.fail("Slots", "a slot holds nothing");
    // Glide times are kept by slot index, so the count must match the slots of this bar.
    if (glide_left_.size() != slot.size()) return io.fail("glide_left", "not one per slot");
    for (double left : glide_left_)
        if (left < 0.0 || left > 60.0) return io.fail("glide_left", "out of range");
}

}  // namespace ge
