#pragma once
// Sound: audio sources play their clip through the host; mixers hold exposed levels in decibels.

#include <map>
#include <string>

#include "component.h"
#include "state_io.h"

namespace ge {

class AudioSource : public Component {
  public:
    static constexpr std::string_view kTypeName = "AudioSource";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;
    void sync_state(StateIo& io) override {
        io.value("clip", clip);
        io.value("output", output);
        io.value("loop", loop);
        io.value("play_on_start", play_on_start);
    }

    std::string clip;
    std::string output = "effects";  // mixer group: "effects" or "music"
    bool loop = false;
    bool play_on_start = false;

    // Plays the clip, unless this source has been removed from its scene.
    void play();
};

class AudioMixer : public Component {
  public:
    static constexpr std::string_view kTypeName = "AudioMixer";
    std::string_view type_name() const override { return kTypeName; }

    void sync_state(StateIo& io) override {
        io.value("group", group);
        io.value("parameters", parameters);
    }

    std::string group = "effects";                         // the output group it controls
    std::map<std::string, float, std::less<>> parameters;  // exposed parameters, decibels

    // Sets an exposed parameter and tells the host; false for a name the mixer does not expose.
    bool set_float(std::string_view name, float decibels);
    bool get_float(std::string_view name, float& decibels) const;
};

}  // namespace ge
