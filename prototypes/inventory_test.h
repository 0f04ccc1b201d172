#pragma once
// The four-slot inventory prototype: tap an item to take it, drag it from its slot onto its
// placeholder. A placed item leaves its slot empty; the bar does not close up.

#include <array>
#include <vector>

#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class inventory_test : public Component {
  public:
    static constexpr std::string_view kTypeName = "inventory_test";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    static constexpr int kSlots = 4;
    static constexpr float kPlacementRadius = 50.0f;

    std::vector<UiImage*> Slots;  // the slot list, in order taken
    // The item icon images.
    Field<UiImage> knife{this, "knife"};
    Field<UiImage> pot{this, "pot"};
    Field<UiImage> lever{this, "lever"};
    Field<UiImage> paper{this, "paper"};
    FieldArray<UiImage, kSlots> slot{this, "slot_"};        // slot_1 .. slot_4
    FieldArray<SceneObject, kSlots> ph{this, "ph_"};        // pot, knife, lever, paper
    Field<SceneObject> Ideal_Parent{this, "Ideal_Parent"};  // drag container
    FieldArray<SceneObject, kSlots> slot_parent{this, "slot_", "_parent"};  // the bar's cells

    void pickup(UiImage* item);
    void add_Sprite();
    template <int N>
    void dragslot() {
        drag(N - 1);
    }
    template <int N>
    void drop_slot() {
        drop(N - 1);
    }

  private:
    void drag(int index);
    void drop(int index);

    // Each slot image's position at start-up: where it returns to.
    std::array<Vec2, kSlots> initial_pos_{};
};

}  // namespace ge
