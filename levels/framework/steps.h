#pragma once
// Names of scene objects in a level's rows, and the common effects as ordered steps:
//     .steps = {Show("Barrel_Hang_Obj"), Play("Barrel_Hang_Audio"), Set(Barrel_Placed)}
// A step the framework cannot say is a Run with a hook of the level's own.

#include <functional>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/ui.h"

namespace ge {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

// A scene object, or its component of type T, named in a row; wired when the scene loads.
template <class T>
struct Named {
    Named() = default;
    Named(const char* n) : name(n) {}
    Named(std::string n) : name(std::move(n)) {}

    std::string name{};
    T* ptr = nullptr;

    T* get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
};

// "Sl__", 6, "_Count" gives Sl__1_Count .. Sl__6_Count.
template <class T>
std::vector<Named<T>> numbered(const std::string& prefix, int count,
                               const std::string& suffix = "") {
    std::vector<Named<T>> out{};
    for (int i = 1; i <= count; ++i) out.emplace_back(prefix + std::to_string(i) + suffix);
    return out;
}

struct Step {
    enum class Kind { show, hide, play, animate, set, log, text, later, call, lock, unlist, run };
    Kind kind = Kind::run;
    Named<SceneObject> object{};    // show, hide
    Named<AudioSource> sound{};     // play
    Named<Animator> animator{};     // animate
    Named<TextLabel> label{};       // text
    Named<Button> button{};         // lock
    Named<UiImage> icon{};          // unlist
    std::string words{};            // animation state, log line, text, operation name
    bool* flag = nullptr;           // set
    double delay = 0.0;             // later
    Action hook{};                  // run
    const bool* only_if = nullptr;  // the step runs only while this flag is set
    int only_slot = 0;              // in a drop: only from this slot's handler
};
using Steps = std::vector<Step>;

inline Step Show(Named<SceneObject> o) {
    Step s{.kind = Step::Kind::show};
    s.object = std::move(o);
    return s;
}
inline Step Hide(Named<SceneObject> o) {
    Step s{.kind = Step::Kind::hide};
    s.object = std::move(o);
    return s;
}
inline Step Play(Named<AudioSource> source) {
    Step s{.kind = Step::Kind::play};
    s.sound = std::move(source);
    return s;
}
// Play an animation state on an animator.
inline Step Animate(Named<Animator> animator, std::string state) {
    Step s{.kind = Step::Kind::animate};
    s.animator = std::move(animator);
    s.words = std::move(state);
    return s;
}
inline Step Set(bool& flag) {
    Step s{.kind = Step::Kind::set};
    s.flag = &flag;
    return s;
}
inline Step Log(std::string line) {
    Step s{.kind = Step::Kind::log};
    s.words = std::move(line);
    return s;
}
inline Step Text(Named<TextLabel> label, std::string text) {
    Step s{.kind = Step::Kind::text};
    s.label = std::move(label);
    s.words = std::move(text);
    return s;
}
// A delayed call of one of the level's operations.
inline Step Later(std::string operation, double delay) {
    Step s{.kind = Step::Kind::later};
    s.words = std::move(operation);
    s.delay = delay;
    return s;
}
// One of the level's operations, called at once.
inline Step Call(std::string operation) {
    Step s{.kind = Step::Kind::call};
    s.words = std::move(operation);
    return s;
}
// The button stops taking clicks.
inline Step Lock(Named<Button> button) {
    Step s{.kind = Step::Kind::lock};
    s.button = std::move(button);
    return s;
}
// The item icon image leaves the slot list.
inline Step Unlist(Named<UiImage> icon) {
    Step s{.kind = Step::Kind::unlist};
    s.icon = std::move(icon);
    return s;
}
inline Step Run(Action hook) {
    Step s{.kind = Step::Kind::run};
    s.hook = std::move(hook);
    return s;
}
// Guards: a step that runs only while a flag is set, or only from one slot's drop handler.
inline Step If(const bool& flag, Step step) {
    step.only_if = &flag;
    return step;
}
inline Step FromSlot(int slot, Step step) {
    step.only_slot = slot;
    return step;
}

}  // namespace ge
