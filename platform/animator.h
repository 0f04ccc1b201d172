#pragma once
// Animators play named states made of keyframed tracks. Position and rotation keys are offsets
// from the target's pose when the animator started; alpha keys set the target graphic's tint
// alpha; shown keys show or hide the target. A state that is not looping stops driving its
// targets once it has applied its end, so several animators can take turns on one target.

#include <map>
#include <string>
#include <vector>

#include "component.h"
#include "geometry.h"

namespace ge {

struct Keyframe {
    double time = 0.0;
    float value[2] = {0, 0};  // x, y for position; [0] for rotation, alpha and shown
};

struct AnimationTrack {
    enum class Property { position, rotation, alpha, shown };
    std::string target;  // object name below the animator's object; empty: the object itself
    Property property = Property::position;
    std::vector<Keyframe> keys;  // by time
};

struct AnimationState {
    double length = 1.0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

class Animator : public Component {
  public:
    static constexpr std::string_view kTypeName = "Animator";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;
    void update() override;
    void sync_state(StateIo& io) override;

    std::map<std::string, AnimationState, std::less<>> states;
    std::string default_state;   // played at start-up when set
    bool unscaled_time = false;  // plays on while the time scale is 0 (a banner after a finish)

    // Plays a state by name; playing the state it is already in keeps it playing, while a
    // non-looping state that has reached its end starts again.
    // Unknown names are logged and ignored.
    void play(std::string_view state);
    const std::string& current_state() const { return current_; }
    double state_time() const { return time_; }
    bool has_state(std::string_view state) const { return states.count(state) > 0; }

  private:
    struct Base {
        SceneObject* object;
        Vec2 position;
        double rotation;
    };
    void apply(double t);
    static double end_time(const AnimationState& state);  // its length, or its last key if later
    std::string current_;
    double time_ = 0.0;
    bool started_ = false;
    std::map<std::string, Base, std::less<>> bases_;
};

}  // namespace ge
