#pragma once
// The test spawner: each press of space makes a copy of the template near it for 5 seconds.

#include "platform/fields.h"

namespace ge {

class Test : public Component {
  public:
    static constexpr std::string_view kTypeName = "Test";
    std::string_view type_name() const override { return kTypeName; }
    void update() override;

    static constexpr double kLifetime = 5.0;

    Field<SceneObject> testObject{this, "testObject"};  // the template copied
};

}  // namespace ge
