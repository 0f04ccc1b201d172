/*
 * Moves, turns, tints and shows scene objects from keyframed tracks, one named state at a time.
 * start() finds the tracks' targets and stores their poses in bases_, play() chooses the state and
 * poses it at time 0, and update() advances the clock for apply(), which samples the tracks and
 * writes to the targets. Offsets are added to the stored poses, so bases_ must be filled before a
 * state is applied. sync_state() carries those poses along with the state's name and clock.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/scene_sprite.h"
#include "platform/state_io.h"
#include "platform/ui.h"

namespace ge {

namespace {

// The value of a track at time t: linear between keys, held before the first and after the last.
void sample(const std::vector<Keyframe>& keys, double t, bool step, float out[2]) {
    // With no keys, out keeps what the caller put there; apply() passes zeros, which mean no
    // offset, alpha 0 or hidden.
    if (keys.empty()) return;
    if (t <= keys.front().time) {
        out[0] = keys.front().value[0];
        out[1] = keys.front().value[1];
        return;
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& a = keys[i - 1];
        const Keyframe& b = keys[i];
        if (t > b.time) continue;
        // A stepped track holds the earlier key until the next one's time: with 0 at 1 s and 1 at
        // 2 s, it gives 0 at 1.5 s and 1 at exactly 2 s.
        if (step) {
            const Keyframe& k = t >= b.time ? b : a;
            out[0] = k.value[0];
            out[1] = k.value[1];
            return;
        }
        // With 0 at 1 s and 10 at 3 s, time 1.5 gives f = 0.25 and the value 2.5.
        const double span = b.time - a.time;
        const float f = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
        out[0] = a.value[0] + (b.value[0] - a.value[0]) * f;
        out[1] = a.value[1] + (b.value[1] - a.value[1]) * f;
        return;
    }
    out[0] = keys.back().value[0];
    out[1] = keys.back().value[1];
}

}  // namespace

void Animator::start() {
    if (started_) return;
    // Set before the default state is played below, since play() calls start() while this is
    // false.
    started_ = true;
    // Depth first, a child before its own descendants, so of several objects with one name the
    // first met is used. The lambda calls itself, hence std::function.
    std::function<SceneObject*(SceneObject&, std::string_view)> below =
        [&](SceneObject& o, std::string_view name) -> SceneObject* {
        for (SceneObject* child : o.children()) {
            if (child->name() == name) return child;
            if (SceneObject* found = below(*child, name)) return found;
        }
        return nullptr;
    };
    bases_[""] = {&object(), object().local_position(), object().local_rotation()};
    for (const auto& [name, state] : states) {
        for (const auto& track : state.tracks) {
            // States that share a target share one stored pose, taken before any of them has moved
            // it.
            if (bases_.count(track.target)) continue;
            SceneObject* target = below(object(), track.target);
            if (!target) {
                engine().log().write("Animator " + object().name() + ": no object '" +
                                     track.target + "' for state '" + name + "'");
                continue;
            }
            bases_[track.target] = {target, target->local_position(), target->local_rotation()};
        }
    }
    if (!default_state.empty()) play(default_state);
}

void Animator::play(std::string_view state) {
    // A caller may play a state before the first frame; the poses must be captured before it moves
    // anything.
    if (!started_) start();
    if (!has_state(state)) {
        engine().log().write("Animator " + object().name() + ": no state '" + std::string(state) +
                             "'");
        return;
    }
    // The state it is in keeps playing; one that has run to its end starts again.
    if (current_ == state) {
        const AnimationState& playing = states.find(state)->second;
        if (playing.loop || time_ < playing.length) return;
    }
    current_ = std::string(state);
    time_ = 0.0;
    apply(0.0);
}

void Animator::update() {
    if (current_.empty()) return;
    // A state that has run to its end leaves its targets where it put them, so that another
    // animator (or the game) may move them on from there.
    auto it = states.find(current_);
    // The frame that crosses the end is still applied: with an end of 1.0, a step from 0.95 to
    // 1.05 holds the last keys, and the next update returns here.
    if (it != states.end() && !it->second.loop && time_ >= end_time(it->second)) return;
    time_ += unscaled_time ? engine().unscaled_delta_time() : engine().delta_time();
    apply(time_);
}

double Animator::end_time(const AnimationState& state) {
    // A length of 1.0 with a last key at 1.5 ends at 1.5, so that key is still reached.
    double end = state.length;
    for (const auto& track : state.tracks)
        if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
    return end;
}

void Animator::apply(double t) {
    auto it = states.find(current_);
    if (it == states.end()) return;
    const AnimationState& state = it->second;
    // time_ itself keeps growing; only the sampled time wraps, so 5.5 in a loop of 2 samples 1.5.
    // A zero length would make fmod return NaN.
    if (state.loop && state.length > 0) t = std::fmod(t, state.length);
    for (const auto& track : state.tracks) {
        auto base = bases_.find(track.target);
        // Targets that start() could not find have no entry, and their tracks are skipped.
        if (base == bases_.end()) continue;
        SceneObject* target = base->second.object;
        float v[2] = {0, 0};
        sample(track.keys, t, track.property == AnimationTrack::Property::shown, v);
        switch (track.property) {
            case AnimationTrack::Property::position:
                // Added to the stored pose, not the current one, so offsets do not pile up from
                // frame to frame.
                target->set_local_position(base->second.position + Vec2{v[0], v[1]});
                break;
            case AnimationTrack::Property::rotation:
                target->set_local_rotation(base->second.rotation + v[0]);
                break;
            case AnimationTrack::Property::alpha:
                if (auto* g = target->get<Graphic>()) g->color.a = v[0];
                if (auto* s = target->get<SceneSprite>()) s->color.a = v[0];
                break;
            case AnimationTrack::Property::shown:
                target->set_active(v[0] >= 0.5f);
                break;
        }
    }
}

void Animator::sync_state(StateIo& io) {
    io.value("state", current_);
    io.value("time", time_, 0.0, 1e7);
    io.value("started", started_);
    if (io.loading() && io.ok() && !current_.empty() && !has_state(current_))
        return io.fail("state", "names " + current_ + ", which the animator lacks");
    // Each target's pose when the animator started, by the target's name in its tracks.
    struct Row {
        std::string name;
        Base base{nullptr, {}, 0.0};
    };
    std::vector<Row> rows;
    for (const auto& [name, base] : bases_) rows.push_back({name, base});
    io.list("bases", rows, [](StateIo& in, Row& row) {
        in.value("name", row.name);
        in.value("object", row.base.object);
        in.value("position", row.base.position);
        in.value("rotation", row.base.rotation, -1e6, 1e6);
        // apply() uses the object without a null check, so a row without one fails the load.
        if (in.loading() && in.ok() && !row.base.object) in.fail("object", "none");
    });
    if (io.loading() && io.ok()) {
        // Replaced only once every row has loaded. As started_ is restored too, a later start()
        // returns early and cannot take a half-played pose for the base.
        bases_.clear();
        for (const Row& row : rows) bases_[row.name] = row.base;
    }
}

}  // namespace ge
