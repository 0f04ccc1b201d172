#pragma once
// A digit dial: each click counts the caption up from 0 to 9 and round to 0.

#include "platform/fields.h"

namespace ge {

class Number_Safe : public Component {
  public:
    static constexpr std::string_view kTypeName = "Number_Safe";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    // The value last written; the caption, not this, is what levels read.
    Setting<int> num{this, "num"};
    Field<SceneObject> but{this, "but"};

    void Num_Switch();
};

}  // namespace ge
