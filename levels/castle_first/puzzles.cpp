// The first castle level's puzzles: the sword wall and its shield clue, the fish locker and the
// key, the telescope, and the chain that wants more weight.

#include <cstdio>

#include "levels/castle_first/main_script.h"

namespace ge {

namespace {
// The sword's rotation as its three angles, "(0.0, 0.0, 315.0)".
std::string angles_text(const SceneObject& o) {
    char text[64];
    std::snprintf(text, sizeof text, "(0.0, 0.0, %.1f)", o.rotation());
    return text;
}
}  // namespace

// A quarter turn anticlockwise; whole degrees keep the angle exact for the check.
void Main_Script::turn(SceneObject& sword) {
    sword.rotate(-90.0);
    print(angles_text(sword));
}

void Main_Script::Sword_Angle_Check() {
    bool angles_right = true;
    for (const WallSword& sword : wall) {
        if ((*sword.sword)->rotation() != sword.angle) {
            angles_right = false;
            break;
        }
    }
    const bool all_placed =
        Blue_Sword_Placed && Pink_Sword_Placed && Yellow_Sword_Placed && Red_Sword_Placed;
    if (angles_right && Shield_Clue_Viewed && all_placed) {
        Left_Wall_Anim->play("Left_Wall_Anim");
        Right_Wall_Anim->play("Right_Wall_Anim");
        Ship_Wheel->play("Ship_Wheel_Rotation");
        play(Dungion_Open);
        Ship_Sheel_Button->interactable = false;
        for (const WallSword& sword : wall) (*sword.shield_button)->interactable = false;
    } else {
        Ship_Wheel->play("Ship_Wheel_Lock");
        play(Wrong__Audio);
    }
}

void Main_Script::Shield_Clue_View() {
    view_close_up(
        [this] {
            Shield_Clue->object().set_active(true);
            Shield_Clue_Viewed = true;
        },
        true);
}

void Main_Script::Fish_Locker_View() {
    view_close_up(
        [this] {
            if (KEY_Placed) Fish_LOCK_->object().set_active(false);
            Fish_Locker_ZOOM->object().set_active(true);
            show(ph_3);
        },
        true);
}

// The key and the lock fade out of the close-up.
void Main_Script::Key_Anim_Fadein() {
    if (auto* key = Key_Open_Anim->object().get<UiImage>()) key->cross_fade_alpha(0.0f, 1.0, false);
    Fish_LOCK_->cross_fade_alpha(0.0f, 1.0, false);
}

void Main_Script::Telescope_Reveal() {
    Telescope_Anim->play("Telescope_Anim");
    play(Telescope_Audio);  // once the source is removed, this plays nothing
    Telescope_Sound();
    Telescop_Symbol_Reveal = true;
    Telescope_Button->interactable = false;
}

// The telescope's sound source goes away once its sound has played; once gone, the telescope
// is silent.
void Main_Script::Telescope_Sound() {
    engine().remove_later(*Telescope_Audio, 5.0);
}

void Main_Script::Chain_Click_Anim() {
    if (Barrel_Placed) return;
    Barrel_Hang_Anim->play("Chain_flicker_Anim");
    post_message_notice("Need More Weight");
}

}  // namespace ge
