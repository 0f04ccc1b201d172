#pragma once
// The scene fields behind a level's row names: one field per name and type, filling every row
// that uses the name when the scene wires it. A missing object fails the load like any field.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "levels/framework/steps.h"
#include "platform/fields.h"

namespace ge {

// A required field of the name, wired as any field, that hands what it found to every row use.
template <class T>
class NamedField : public Field<T> {
  public:
    NamedField(Component* owner, std::string name) : Field<T>(owner, std::move(name)) {}

    bool wire(SceneObject* target) override {
        const bool found = Field<T>::wire(target);
        for (Named<T>* use : uses) use->ptr = this->get();
        return found;
    }
    // A row's name stays wired to what the scene gave it: no state to keep, and a field of the
    // controller may have the same name.
    void sync_state(StateIo&) override {}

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
