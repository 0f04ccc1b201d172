/*
 * Plays named clips through SDL_mixer on 32 channels, the first four for music and the rest for
 * effects. A request to play finds or decodes the clip, picks a channel of its group, sets the
 * group's level and, once the clip has started, records its name against that channel. Stopping
 * works from those records, which can outlive the sound itself, so a name alone does not prove
 * that its clip is still playing.
 */
#include "frontends/desktop/sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/content_file.h"
#include "platform/sound_file.h"
#include "platform/sprite.h"

namespace ge::desktop {

SdlSound::SdlSound(const ContentLibrary& content) : content_(&content) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "escape: no audio device (%s): the game plays silently\n",
                     SDL_GetError());
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kMusicChannels);  // never taken by effects
    Mix_GroupChannels(0, kMusicChannels - 1, kMusic);
    Mix_GroupChannels(kMusicChannels, kChannels - 1, kEffects);
}

SdlSound::~SdlSound() {
    if (!open_) return;
    // Channels are halted before the chunks they read are freed, and the chunks go before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlSound::volume_for(float decibels) {
    if (!(decibels > -80.0f)) return 0;  // NaN too
    // Levels above 0 dB count as 0. For example -20 dB gives a gain of 0.1, and 0.1 * 128 = 12.8
    // rounds to 13.
    const double gain = std::pow(10.0, std::min(decibels, 0.0f) / 20.0);
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

SdlSound::Group SdlSound::group_of(std::string_view name) {
    return name == "music" ? kMusic : kEffects;
}

Mix_Chunk* SdlSound::chunk(std::string_view clip) {
    // A clip that failed is kept as null and found here too, so it is neither read nor reported
    // again.
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    std::filesystem::path file;
    std::string problem;
    // Inside the sound folder, measured first, then read whole (never waiting on a FIFO) and
    // decoded from memory.
    if (content_->sound_file(clip, file, problem)) problem = inspect_clip_file(file);
    std::string bytes;
    FileError unreadable;
    if (problem.empty() && !read_text_file(file, bytes, unreadable, kLimits.clip_file))
        problem = file.string() + ": " + unreadable.message;
    Mix_Chunk* c = nullptr;
    if (problem.empty()) {
        // The stream reads bytes in place, so bytes must outlive the decoding; the 1 passed below
        // has the mixer close the stream, even when decoding fails.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!c) problem = file.string() + ": " + Mix_GetError();
    }
    if (!c)
        std::fprintf(stderr, "escape: sound \"%.*s\": %s\n", static_cast<int>(clip.size()),
                     clip.data(), problem.c_str());
    chunks_.emplace(std::string(clip), c);
    return c;
}

int SdlSound::free_channel(Group group) {
    int channel = Mix_GroupAvailable(group);
    if (channel < 0) {
        channel = Mix_GroupOldest(group);  // all busy: the oldest gives way
        if (channel >= 0) Mix_HaltChannel(channel);
    }
    return channel;
}

void SdlSound::play(std::string_view clip, std::string_view group_name, bool loop) {
    if (!open_ || clip.empty()) return;
    const Group group = group_of(group_name);
    if (loop) {  // one loop of a clip at a time: playing it again keeps the running one
        for (int ch = 0; ch < kChannels; ++ch)
            if (looping_[ch] == clip && Mix_Playing(ch)) return;
    }
    Mix_Chunk* c = chunk(clip);
    if (!c) return;
    const int channel = free_channel(group);
    if (channel < 0) return;
    Mix_Volume(channel, volume_[group]);
    if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return;
    // A one-shot clears the name, or stop_loops() would cut it off in place of a loop that used
    // this channel earlier.
    looping_[channel] = loop ? std::string(clip) : std::string();
    playing_[channel] = std::string(clip);
}

void SdlSound::stop(std::string_view clip, std::string_view) {
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        // Names stay after a clip ends, so one no longer sounding is passed over.
        if (playing_[ch] != clip || !Mix_Playing(ch)) continue;
        Mix_HaltChannel(ch);
        looping_[ch].clear();
    }
}

void SdlSound::set_mixer_parameter(std::string_view group_name, std::string_view, float decibels) {
    const Group group = group_of(group_name);
    // The level is kept for clips this group starts later; the loop below applies it to channels
    // already playing.
    volume_[group] = volume_for(decibels);
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if ((ch < kMusicChannels) == (group == kMusic)) Mix_Volume(ch, volume_[group]);
}

void SdlSound::stop_loops() {
    if (!open_) return;
    for (int ch = 0; ch < kChannels; ++ch) {
        if (looping_[ch].empty()) continue;
        Mix_HaltChannel(ch);
        looping_[ch].clear();
    }
}

}  // namespace ge::desktop
