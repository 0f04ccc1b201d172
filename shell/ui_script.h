#pragma once
// The in-level menu: pause and resume, sound off and on, walkthrough and home links, credits.

#include "levels/framework/level_controller.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "shell/player_names.h"

namespace ge {

class UI_script : public Component, public ShellNames {
  public:
    static constexpr std::string_view kTypeName = "UI_script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;
    void start() override;

    Field<SceneObject> pause{this, "pause"};
    Field<SceneObject> play{this, "play"};
    Field<SceneObject> mute{this, "mute"};
    Field<SceneObject> unmute{this, "unmute"};
    Field<SceneObject> Facebook{this, "Facebook", optional_field};  // wired, never read
    Field<SceneObject> Pause_Window{this, "Pause_Window"};
    Field<SceneObject> Credits_Window{this, "Credits_Window"};
    Field<SceneObject> Credits_Button{this, "Credits_Button", optional_field};  // wired, never read
    Field<AudioMixer> bgm{this, "bgm"};
    Field<AudioMixer> Sfx{this, "Sfx"};
    bool credits_Window_On = false;  // mirrors whether the credits window is shown
    // The level's controller, whose best-time panel the credits hide. Only the house's scene
    // names an object for it (`inventorylist`, the object its controller sits on).
    Field<LevelController> inventorylist{this, "inventorylist", optional_field};

    void Pause();
    void Play();
    void Mute();
    void Unmute();
    void walkthrough();
    void Home();
    void Credits__Window();

    void sync_state(StateIo& io) override {
        io.value("credits_Window_On", credits_Window_On);
        io.value("best_time_behind_credits", best_time_behind_credits_);
    }

  private:
    void set_levels(float decibels);
    void close_credits();
    bool best_time_behind_credits_ = false;
};

}  // namespace ge
