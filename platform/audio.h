#pragma once
// Sound: audio sources play their clip through the host; mixers hold exposed levels in decibels.

#include <map>
#include <string>

#include "component.h"

namespace ge {

class AudioSource : public Component {
  public:
    static constexpr std::string_view kTypeName = "AudioSource";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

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

    std::string group = "effects";                         // the output group it controls
    std::map<std::string, float, std::less<>> parameters;  // exposed parameters, decibels

    // Sets an exposed parameter and tells the host; false for a name the mixer does not expose.
    bool set_float(std::string_view name, float decibels);
    bool get_float(std::string_view name, float& decibels) const;
};

}  // namespace ge
