#pragma once
// The knife drag: the knife follows the pointer and, let go near its marker, snaps onto it;
// anywhere else it jumps back home.

#include "platform/fields.h"

namespace ge {

class Drag_Manager : public Component {
  public:
    static constexpr std::string_view kTypeName = "Drag_Manager";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void update() override;

    static constexpr float kSnapRadius = 50.0f;

    Field<SceneObject> Knife{this, "Knife"};
    Field<SceneObject> knife_black{this, "knife_black"};  // the marker: where the knife belongs
    Setting<Vec2> knife_pos{this, "knife_pos", required_setting};  // home, canvas pixels
    Field<SceneObject> Inventory_List{this, "Inventory_List", optional_field};  // wired, never read

    void drag_Knife();
    void drop_Knife();
};

}  // namespace ge
