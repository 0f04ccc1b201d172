#pragma once
// Sounds through SDL_mixer: WAV clips by name on a music group and an effects group, each
// with its own level. Without an audio device the game goes on silently after one log line.

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/services.h"

namespace ge {
class ContentLibrary;
}

namespace ge::desktop {

class SdlSound : public SoundService {
  public:
    explicit SdlSound(const ContentLibrary& content);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void play(std::string_view clip, std::string_view group, bool loop) override;
    void stop(std::string_view clip, std::string_view group) override;
    // Any exposed parameter of a group sets that group's level.
    void set_mixer_parameter(std::string_view group, std::string_view parameter,
                             float decibels) override;

    // A new scene replaced the old one and its audio sources: looping clips stop.
    void stop_loops();
    bool has_device() const { return open_; }

    // SDL_mixer volume (0 to 128) for a level in decibels: -80 dB and below is silent, 0 full.
    static int volume_for(float decibels);

  private:
    enum Group { kMusic = 0, kEffects = 1, kGroups = 2 };
    static constexpr int kMusicChannels = 4;
    static constexpr int kChannels = 32;

    static Group group_of(std::string_view name);
    int free_channel(Group group);
    Mix_Chunk* chunk(std::string_view clip);

    const ContentLibrary* content_;
    bool open_ = false;
    std::array<int, kGroups> volume_{MIX_MAX_VOLUME, MIX_MAX_VOLUME};
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_;  // nullptr: failed, said once
    std::array<std::string, kChannels> looping_;             // the clip a channel loops, or ""
    std::array<std::string, kChannels> playing_;             // the clip a channel last played
};

}  // namespace ge::desktop
