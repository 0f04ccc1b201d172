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
    enum class Kind {
        show,
        hide,
        play,
        animate,
        set,
        log,
        text,
        later,
        call,
        lock,
        unlist,
        say,
        announce,
        refuse,
        run
    };
    Kind kind = Kind::run;
    Named<SceneObject> object{};    // show, hide, refuse (the object shaken)
    Named<AudioSource> sound{};     // play
    Named<Animator> animator{};     // animate
    Named<TextLabel> label{};       // text
    Named<Button> button{};         // lock
    Named<UiImage> icon{};          // unlist
    std::string words{};            // animation state, log line, text, operation name, line said
    bool* flag = nullptr;           // set
    double delay = 0.0;             // later
    Action hook{};                  // run
    const bool* only_if = nullptr;  // the step runs only while this flag is set
    int only_slot = 0;              // in a drop: only from this slot's handler
};
using Steps = std::vector<Step>;

inline Step Show(Named<SceneObject> o) {
    return {.kind = Step::Kind::show, .object = std::move(o)};
}
inline Step Hide(Named<SceneObject> o) {
    return {.kind = Step::Kind::hide, .object = std::move(o)};
}
inline Step Play(Named<AudioSource> source) {
    return {.kind = Step::Kind::play, .sound = std::move(source)};
}
// Play an animation state on an animator.
inline Step Animate(Named<Animator> animator, std::string state) {
    return {
        .kind = Step::Kind::animate, .animator = std::move(animator), .words = std::move(state)};
}
inline Step Set(bool& flag) {
    return {.kind = Step::Kind::set, .flag = &flag};
}
inline Step Log(std::string line) {
    return {.kind = Step::Kind::log, .words = std::move(line)};
}
inline Step Text(Named<TextLabel> label, std::string text) {
    return {.kind = Step::Kind::text, .label = std::move(label), .words = std::move(text)};
}
// A delayed call of one of the level's operations.
inline Step Later(std::string operation, double delay) {
    return {.kind = Step::Kind::later, .words = std::move(operation), .delay = delay};
}
// One of the level's operations, called at once.
inline Step Call(std::string operation) {
    return {.kind = Step::Kind::call, .words = std::move(operation)};
}
// The button stops taking clicks.
inline Step Lock(Named<Button> button) {
    return {.kind = Step::Kind::lock, .button = std::move(button)};
}
// The item icon image leaves the slot list.
inline Step Unlist(Named<UiImage> icon) {
    return {.kind = Step::Kind::unlist, .icon = std::move(icon)};
}
// A short line on the notice: a locked door, a character's answer. It belongs to the room or
// close-up on screen and goes when the player leaves it.
inline Step Say(std::string line) {
    return {.kind = Step::Kind::say, .words = std::move(line)};
}
// A reward line on the notice ("Thank You My Dear"): like a pickup notice it keeps its few
// seconds wherever the player goes.
inline Step Announce(std::string line) {
    return {.kind = Step::Kind::announce, .words = std::move(line)};
}
// A wrong answer: the refusal sound, a short shake of what was checked, and the line on the
// notice (none when empty).
inline Step Refuse(Named<SceneObject> shaken, std::string line = {}) {
    return {.kind = Step::Kind::refuse, .object = std::move(shaken), .words = std::move(line)};
}
inline Step Run(Action hook) {
    return {.kind = Step::Kind::run, .hook = std::move(hook)};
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
