#pragma once
// Operations by name: every public operation of a component type is listed once in a table,
// which serves scene bindings (clicks, pointer events) and delayed calls alike.

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ge {

class Component;
class SceneObject;
class UiImage;

// What a binding hands to its operation.
struct Argument {
    enum class Kind { none, object, component, number, text };
    Kind kind = Kind::none;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    int number = 0;
    std::string text;
};

// The argument an operation expects; checked when a scene binds it.
struct ArgumentType {
    Argument::Kind kind = Argument::Kind::none;
    std::string component_type;  // for Kind::component: the type name ("UiImage")
};

struct Operation {
    std::function<void(Component&, const Argument&)> call;
    ArgumentType argument;
};

class Operations {
  public:
    Operations() = default;

    const Operation* find(std::string_view name) const {
        auto it = table_.find(name);
        return it == table_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Operation, std::less<>>& all() const { return table_; }

    void add(std::string name, Operation op) {
        table_.insert_or_assign(std::move(name), std::move(op));
    }

    // A copy of this table with more rows; used by component types that extend another.
    Operations with(const Operations& more) const {
        Operations out = *this;
        for (const auto& [name, op] : more.table_) out.add(name, op);
        return out;
    }

  private:
    std::map<std::string, Operation, std::less<>> table_;
};

namespace detail {

template <class A>
ArgumentType argument_type_of() {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, int>) {
        return {Argument::Kind::number, {}};
    } else if constexpr (std::is_same_v<Arg, std::string>) {
        return {Argument::Kind::text, {}};
    } else if constexpr (std::is_same_v<Arg, SceneObject*>) {
        return {Argument::Kind::object, {}};
    } else {
        static_assert(std::is_pointer_v<Arg>,
                      "operation arguments: int, text, object or component");
        return {Argument::Kind::component, std::string(std::remove_pointer_t<Arg>::kTypeName)};
    }
}

template <class A>
A argument_value(const Argument& a) {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, int>) {
        return a.number;
    } else if constexpr (std::is_same_v<Arg, std::string>) {
        return a.text;
    } else if constexpr (std::is_same_v<Arg, SceneObject*>) {
        return a.object;
    } else {
        return dynamic_cast<Arg>(a.component);
    }
}

}  // namespace detail

// An operation from a member function taking nothing or one argument.
template <class T>
Operation op(void (T::*method)()) {
    return {[method](Component& c, const Argument&) { (static_cast<T&>(c).*method)(); }, {}};
}

template <class T, class A>
Operation op(void (T::*method)(A)) {
    return {[method](Component& c, const Argument& a) {
                (static_cast<T&>(c).*method)(detail::argument_value<A>(a));
            },
            detail::argument_type_of<A>()};
}

// Build a table: operations_of({{"Goto_1st_BG", op(&Main_Script::Goto_1st_BG)}, ...}).
inline Operations operations_of(std::initializer_list<std::pair<std::string, Operation>> rows) {
    Operations out;
    for (const auto& [name, operation] : rows) out.add(name, operation);
    return out;
}

}  // namespace ge
