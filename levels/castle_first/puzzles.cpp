// The first castle level's puzzles: the sword wall, the key's fade, the telescope's sound, the
// chain that wants more weight, and the symbol panel checked in every frame step.

#include <cstdio>
#include <utility>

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
        if (sword.sword->rotation() != sword.angle) {
            angles_right = false;
            break;
        }
    }
    const bool all_placed =
        Blue_Sword_Placed && Pink_Sword_Placed && Yellow_Sword_Placed && Red_Sword_Placed;
    if (angles_right && Shield_Clue_Viewed && all_placed) {
        apply(wall_opens);
        return;
    }
    apply(wall_stays_shut);
    say(angles_right && all_placed ? "The code fits, but something is still missing."
                                   : "It doesn't open.");
}

// The key and the lock fade out of the close-up.
void Main_Script::Key_Anim_Fadein() {
    Key_Open_Anim->cross_fade_alpha(0.0f, 1.0, false);
    Fish_LOCK_->cross_fade_alpha(0.0f, 1.0, false);
    Key_Faded = true;
    Fish_Locker_Zoom_Open->set_active(true);
    if (!Telescope_Taken) Locker_Telescope->set_active(true);
}

// The telescope's sound source goes away once its sound has played; once gone, the telescope
// is silent.
void Main_Script::Telescope_Sound() {
    engine().remove_later(*Telescope_Audio, 5.0);
}

void Main_Script::Chain_Click_Anim() {
    if (Barrel_Placed) return;
    Barrel_Hang_Anim->play("Chain_flicker_Anim");
    say("Need More Weight");
}

// What each symbol button shows, against the order the telescope reveals. A hidden button
// shows nothing.
bool Main_Script::symbols_match() const {
    const std::pair<const Field<Button>*, const Sprite*> wanted[] = {
        {&Symbol_B[0], sym->symbol_4.value},
        {&Symbol_B[1], sym->symbol_3.value},
        {&Symbol_B[2], sym->symbol_2.value},
    };
    for (const auto& [button, symbol] : wanted) {
        const SceneObject& o = (*button)->object();
        const SceneSprite* shown = o.active_self() ? o.find_in_children<SceneSprite>() : nullptr;
        if (!shown || shown->sprite != symbol) return false;
    }
    return true;
}

void Main_Script::level_frame_step() {
    if (Button_1_Placed && Button_2_Placed) apply(buttons_done);
    if (Star_Bg_Collected)
        for (auto& button : Symbol_B) button->interactable = false;
    if (symbols_match() && Telescop_Symbol_Reveal && !Star_Bg_Visible && !Star_Bg_Collected)
        apply(disc_appears);
}

}  // namespace ge
