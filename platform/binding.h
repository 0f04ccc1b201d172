#pragma once
// A scene binding: an event of one component calls a named operation of another.

#include <string>
#include <vector>

#include "operations.h"

namespace ge {

struct Binding {
    Component* target = nullptr;
    SceneObject* object = nullptr;  // for object operations (SetActive) bound without a component
    std::string operation;
    Argument argument;
};

using Bindings = std::vector<Binding>;

}  // namespace ge
