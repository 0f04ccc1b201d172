// Sound through SDL_mixer: mixer levels in decibels, one loop per clip, loops that end with
// their scene, and silence after one log line when there is no audio device.

#include "frontends/desktop/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "frontends/desktop/host.h"
#include "platform/engine.h"
#include "platform/sprite.h"

namespace {

// Sets an environment variable for one test, then puts it back.
class ScopedEnv {
  public:
    // The name is kept as a pointer, so it must outlive this object; the tests pass literals. The
    // old value is copied, since setenv may invalidate what getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

  private:
    const char* name_;
    std::string old_;
};

TEST(SdlSound, MixerDecibelsBecomeVolumes) {
    struct Case {
        float decibels;
        int volume;
    };
    // The volume is 128 times 10^(dB/20): -6.0206 dB halves it to 64, and -20 dB gives 12.8,
    // rounded to 13. Gains above 0 dB stay at 128, and a NaN counts as silence.
    const Case cases[] = {{0.0f, 128}, {6.0f, 128}, {-6.0206f, 64}, {-20.0f, 13},
                          {-79.9f, 0}, {-80.0f, 0}, {-200.0f, 0},   {std::nanf(""), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ge::desktop::SdlSound::volume_for(c.decibels), c.volume) << c.decibels << " dB";
}

TEST(SdlSound, WithoutAnAudioDeviceTheGameGoesOnSilentlyAfterOneLine) {
    // Set before the sound is made, because SDL reads this variable when it opens audio.
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    ge::ContentLibrary content(GE_CONTENT_DIR);
    content.set_sound_dir(GE_SOUND_DIR);
    ::testing::internal::CaptureStderr();
    {
        // The inner scope destroys the sound before the capture is read, so a line printed by its
        // destructor would be counted too.
        ge::desktop::SdlSound sound(content);
        EXPECT_FALSE(sound.has_device());
        sound.play("click", "effects", false);
        sound.play("bgm", "music", true);
        sound.set_mixer_parameter("music", "volume", -80);
        sound.stop_loops();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(SdlSound, GroupsHaveTheirOwnLevelAndLoopsEndWithTheirScene) {
    // SDL's dummy driver opens without any hardware, so channels can be counted on a machine with
    // no sound card.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ge::ContentLibrary content(GE_CONTENT_DIR);
    content.set_sound_dir(GE_SOUND_DIR);
    ge::desktop::SdlSound sound(content);
    ASSERT_TRUE(sound.has_device());

    sound.play("bgm", "music", true);
    sound.play("bgm", "music", true);  // the running loop goes on; no second one
    sound.play("victory", "effects", false);
    // Channel -1 asks for all channels: one music loop and one effect. A second loop would make it
    // 3.
    EXPECT_EQ(Mix_Playing(-1), 2);

    sound.set_mixer_parameter("music", "volume", -80);
    sound.set_mixer_parameter("effects", "MyExposedParam", -6.0206f);
    // A volume of -1 only queries the channel. The two channels must lie in different groups, or
    // the later level would show on both.
    EXPECT_EQ(Mix_Volume(0, -1), 0) << "a music channel";
    EXPECT_EQ(Mix_Volume(31, -1), 64) << "an effects channel";

    sound.stop_loops();
    EXPECT_EQ(Mix_Playing(-1), 1) << "the effect rings on, the loop has stopped";
}

}  // namespace
