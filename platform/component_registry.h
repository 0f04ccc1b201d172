#pragma once
// Component types a scene file may name. Engine types register themselves; the game adds its
// scripts through register_game_components (game/game_components.h).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "component.h"

namespace ge {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentRegistry();  // with the engine's own script-free types

    template <class T>
    void add() {
        factories_[std::string(T::kTypeName)] = [] { return std::make_unique<T>(); };
    }
    std::unique_ptr<Component> create(std::string_view type) const;
    bool knows(std::string_view type) const { return factories_.count(type) > 0; }

  private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace ge
