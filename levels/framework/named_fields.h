#pragma once
// The scene fields behind a level's row names: one field per name and type, filling every row
// that uses the name when the scene wires it. A missing object fails the load like any field.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "levels/framework/steps.h"
#include "platform/fields.h"

namespace ge {

template <class T>
class NamedField : public FieldBase {
  public:
    NamedField(Component* owner, std::string name)
        : FieldBase(owner, std::move(name),
                    std::is_same_v<T, SceneObject> ? Kind::object : Kind::component, false) {}

    bool wire(SceneObject* target) override {
        T* found = component_of<T>(target);
        for (Named<T>* use : uses) use->ptr = found;
        return found != nullptr;
    }
    std::string_view type() const override { return component_type_name<T>(); }

    std::vector<Named<T>*> uses;
};

class NamedFields {
  public:
    template <class T>
    void need(Component* owner, Named<T>& use) {
        if (use.name.empty()) return;
        auto key = std::make_pair(std::type_index(typeid(T)), use.name);
        auto it = index_.find(key);
        if (it == index_.end()) {
            auto field = std::make_unique<NamedField<T>>(owner, use.name);
            it = index_.emplace(key, field.get()).first;
            fields_.push_back(std::move(field));
        }
        static_cast<NamedField<T>*>(it->second)->uses.push_back(&use);
    }

  private:
    std::vector<std::unique_ptr<FieldBase>> fields_;
    std::map<std::pair<std::type_index, std::string>, FieldBase*> index_;
};

}  // namespace ge
