#pragma once
// Controller fields wired from the scene, one declaration each:
//     Field<SceneObject> BG_1{this, "BG_1"};        // the object named BG_1
//     Field<UiImage> slot_1{this, "slot_1"};        // the UiImage on the object named slot_1
//     Setting<int> Sword_Count{this, "Sword_Count"};// a value, optionally set in the scene
//     Setting<Vec2> knife_pos{this, "knife_pos", required_setting};  // one the scene must set
// A scene may point a field at another object ("fields": {"sym": "Symbol_B1"}) and set values
// ("values": {"hotSpot": [8, 8]}). A required field that cannot be resolved fails the load.

#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "component.h"
#include "geometry.h"
#include "numbers.h"
#include "scene_object.h"
#include "sprite.h"
#include "state_io.h"

namespace ge {

class Engine;

// A plain value as a scene file gives it.
struct SceneValue {
    enum class Kind { boolean, number, text, pair };
    Kind kind = Kind::number;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    Vec2 pair;
};

class FieldBase {
  public:
    enum class Kind { object, component, value };

    FieldBase(Component* owner, std::string name, Kind kind, bool optional)
        : name_(std::move(name)), kind_(kind), optional_(optional) {
        owner->fields_.push_back(this);
    }
    FieldBase(const FieldBase&) = delete;
    FieldBase& operator=(const FieldBase&) = delete;
    virtual ~FieldBase() = default;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    bool optional() const { return optional_; }

    // Object and component fields: wire to an object; false when the object lacks the type.
    virtual bool wire(SceneObject*) { return false; }
    // Expected component type, for messages ("UiImage"); empty for objects and values.
    virtual std::string_view type() const { return {}; }
    // Value fields: take a scene value; returns an error message, empty when it fits.
    virtual std::string set_value(const SceneValue&, Engine&) { return "not a value field"; }
    virtual bool is_sprite() const { return false; }
    // What it holds now, both ways (state_io.h); a field's target and a setting's value can
    // change in play.
    virtual void sync_state(StateIo&) {}

  private:
    std::string name_;
    Kind kind_;
    bool optional_;
};

inline constexpr bool optional_field = true;
// A setting the logic reads and that has no sensible default: the scene must give it.
struct RequiredSetting {};
inline constexpr RequiredSetting required_setting{};

template <class T>
class Field : public FieldBase {
  public:
    Field(Component* owner, std::string name, bool optional = false)
        : FieldBase(owner, std::move(name),
                    std::is_same_v<T, SceneObject> ? Kind::object : Kind::component, optional) {}

    bool wire(SceneObject* target) override {
        ptr_ = component_of<T>(target);
        return ptr_ != nullptr;
    }
    std::string_view type() const override { return component_type_name<T>(); }

    void sync_state(StateIo& io) override { io.value(name(), ptr_); }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    void set(T* p) { ptr_ = p; }

  private:
    T* ptr_ = nullptr;
};

const Sprite* sprite_by_name(Engine& engine, const std::string& name);

// A plain value a scene may set: bool, int, float, std::string, Vec2 or a sprite.
template <class T>
class Setting : public FieldBase {
  public:
    Setting(Component* owner, std::string name, T initial = T{})
        : FieldBase(owner, std::move(name), Kind::value, true), value(initial) {}
    Setting(Component* owner, std::string name, RequiredSetting)
        : FieldBase(owner, std::move(name), Kind::value, false), value{} {}

    operator const T&() const { return value; }

    bool is_sprite() const override { return std::is_same_v<T, const Sprite*>; }
    void sync_state(StateIo& io) override { io.value(name(), value); }
    std::string set_value(const SceneValue& v, Engine& engine) override {
        using K = SceneValue::Kind;
        if constexpr (std::is_same_v<T, bool>) {
            if (v.kind != K::boolean) return "expects true or false";
            value = v.boolean;
        } else if constexpr (std::is_integral_v<T>) {
            if (v.kind != K::number || v.number != std::trunc(v.number))
                return "expects a whole number";
            if (!whole_fits<T>(v.number)) return "expects a whole number in range";
            value = static_cast<T>(v.number);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (v.kind != K::number) return "expects a number";
            if (!float_fits(v.number)) return "expects a number in range";
            value = static_cast<T>(v.number);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (v.kind != K::text) return "expects a text";
            value = v.text;
        } else if constexpr (std::is_same_v<T, Vec2>) {
            if (v.kind != K::pair) return "expects a list of 2 numbers";
            value = v.pair;
        } else if constexpr (std::is_same_v<T, const Sprite*>) {
            if (v.kind != K::text) return "expects a text";
            value = sprite_by_name(engine, v.text);
        } else {
            static_assert(!sizeof(T), "unsupported setting type");
        }
        return {};
    }
    Setting& operator=(const T& v) {
        value = v;
        return *this;
    }

    T value;
};

// Numbered families: FieldArray<UiImage, 8> slots{this, "slot_"} wires slot_1 .. slot_8.
template <class T, std::size_t N>
class FieldArray {
  public:
    FieldArray(Component* owner, const std::string& prefix, const std::string& suffix = "")
        : FieldArray(owner, prefix, suffix, std::make_index_sequence<N>{}) {}

    Field<T>& operator[](std::size_t i) { return fields_[i]; }  // zero-based
    const Field<T>& operator[](std::size_t i) const { return fields_[i]; }
    static constexpr std::size_t size() { return N; }
    auto begin() { return fields_.begin(); }
    auto end() { return fields_.end(); }

  private:
    template <std::size_t... I>
    FieldArray(Component* owner, const std::string& prefix, const std::string& suffix,
               std::index_sequence<I...>)
        : fields_{Field<T>(owner, prefix + std::to_string(I + 1) + suffix)...} {}

    std::array<Field<T>, N> fields_;
};

}  // namespace ge
