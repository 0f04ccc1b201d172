/*
 * Passes sound requests to the host's sound service: sources ask for their clip by name, and
 * mixers keep their own copy of each level so that it can be read back.
 */
#include "platform/audio.h"

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace ge {

const Operations& AudioSource::operations() const {
    static const Operations table = operations_of({{"Play", op(&AudioSource::play)}});
    return table;
}

void AudioSource::start() {
    if (play_on_start) play();
}

void AudioSource::play() {
    if (!engine().alive(this) || clip.empty()) return;
    engine().sounds_asked().add(clip);
    engine().services().sound->play(clip, output, loop);
}

bool AudioMixer::set_float(std::string_view name, float decibels) {
    // Only names already in parameters can be set; an unknown one adds no entry and sends the host
    // nothing.
    auto it = parameters.find(name);
    if (it == parameters.end()) return false;
    it->second = decibels;
    engine().services().sound->set_mixer_parameter(group, name, decibels);
    return true;
}

bool AudioMixer::get_float(std::string_view name, float& decibels) const {
    auto it = parameters.find(name);
    if (it == parameters.end()) return false;
    decibels = it->second;
    return true;
}

}  // namespace ge
