#include "prototypes/inventory_test.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/sprite.h"

namespace ge {

namespace {

// Where each item belongs: matched by the dragged slot's sprite name, in this order.
struct DropRow {
    std::string_view icon;
    int placeholder;  // ph_1 .. ph_4, zero-based
    Field<UiImage> inventory_test::*icon_image;
    std::string_view success;
};

constexpr DropRow kDropRows[] = {
    {"POT", 0, &inventory_test::pot, "pot_placed"},
    {"knife", 1, &inventory_test::knife, "knife_placed"},
    {"lev low", 2, &inventory_test::lever, "lever_placed"},
    {"Paper_Honey_Bee", 3, &inventory_test::paper, "paper_placed"},
};

}  // namespace

const Operations& inventory_test::operations() const {
    static const Operations table = operations_of({
        {"pickup", op(&inventory_test::pickup)},
        {"add_Sprite", op(&inventory_test::add_Sprite)},
        {"dragslot_1", op(&inventory_test::dragslot<1>)},
        {"dragslot_2", op(&inventory_test::dragslot<2>)},
        {"dragslot_3", op(&inventory_test::dragslot<3>)},
        {"dragslot_4", op(&inventory_test::dragslot<4>)},
        {"drop_slot_1", op(&inventory_test::drop_slot<1>)},
        {"drop_slot_2", op(&inventory_test::drop_slot<2>)},
        {"drop_slot_3", op(&inventory_test::drop_slot<3>)},
        {"drop_slot_4", op(&inventory_test::drop_slot<4>)},
    });
    return table;
}

void inventory_test::start() {
    for (int i = 0; i < kSlots; ++i) {
        slot[i]->color = Color::clear();
        initial_pos_[i] = slot[i]->object().position();
    }
}

void inventory_test::pickup(UiImage* item) {
    if (!item) return;
    Slots.push_back(item);
    item->object().set_active(false);
}

// Shows the list in the slots from the left; slots past the end of the list are left as they are.
void inventory_test::add_Sprite() {
    for (int i = 0; i < kSlots; ++i) {
        if (Slots.size() <= static_cast<std::size_t>(i)) return;
        if (Slots[i]->sprite) slot[i]->sprite = Slots[i]->sprite;
        slot[i]->color = Color::white();
    }
}

// An empty slot stays put, so it is still in its cell when an item next fills it.
void inventory_test::drag(int index) {
    UiImage& image = *slot[index];
    if (!image.sprite) return;
    image.object().set_position(engine().pointer_position());
    image.object().set_parent(Ideal_Parent.get());
}

void inventory_test::drop(int index) {
    UiImage& image = *slot[index];
    if (!image.sprite) return;
    engine().log().write(image.sprite->name);
    SceneObject& moved = image.object();
    for (const DropRow& row : kDropRows) {
        if (sprite_name(image.sprite) != row.icon) continue;
        moved.set_parent(slot_parent[index].get());
        if (distance(moved.position(), ph[row.placeholder]->position()) < kPlacementRadius) {
            engine().log().write(std::string(row.success));
            image.sprite = nullptr;
            UiImage* icon = (this->*row.icon_image).get();
            auto it = std::find(Slots.begin(), Slots.end(), icon);
            if (it != Slots.end()) Slots.erase(it);
            moved.set_position(initial_pos_[index]);
            image.color = Color::clear();
            engine().log().write(moved.name() + " (UiImage)");
        } else {
            moved.set_position(initial_pos_[index]);
        }
    }
}

}  // namespace ge
