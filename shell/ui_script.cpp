#include "shell/ui_script.h"

#include "platform/engine.h"
#include "progress/progress.h"
#include "shell/shell_actions.h"

namespace ge {

const Operations& UI_script::operations() const {
    static const Operations table = operations_of({
        {"Pause", op(&UI_script::Pause)},
        {"Play", op(&UI_script::Play)},
        {"Mute", op(&UI_script::Mute)},
        {"Unmute", op(&UI_script::Unmute)},
        {"walkthrough", op(&UI_script::walkthrough)},
        {"Home", op(&UI_script::Home)},
        {"Credits__Window", op(&UI_script::Credits__Window)},
    });
    return table;
}

// The sound setting the player chose last time comes back with every scene.
void UI_script::start() {
    credits_Window_On = false;
    if (Progress* progress = engine().services().progress; progress && !progress->sound_on())
        Unmute();
}

void UI_script::Pause() {
    pause->set_active(false);
    play->set_active(true);
    engine().set_time_scale(0);
    Pause_Window->set_active(true);
    close_credits();
}

void UI_script::Play() {
    pause->set_active(true);
    play->set_active(false);
    Pause_Window->set_active(false);
    engine().set_time_scale(1);
    close_credits();
}

// Mute sets full level and Unmute silence; the scene binds each to the button that fits.
void UI_script::Mute() {
    mute->set_active(false);
    unmute->set_active(true);
    set_levels(0);
    if (Progress* progress = engine().services().progress) progress->set_sound(true);
}

void UI_script::Unmute() {
    mute->set_active(true);
    unmute->set_active(false);
    set_levels(-80);
    if (Progress* progress = engine().services().progress) progress->set_sound(false);
}

void UI_script::set_levels(float decibels) {
    const std::pair<AudioMixer*, const char*> levels[] = {{bgm.get(), "volume"},
                                                          {Sfx.get(), "MyExposedParam"}};
    for (const auto& [mixer, parameter] : levels)
        if (!mixer->set_float(parameter, decibels))
            engine().log().write("UI_script: mixer " + mixer->object().name() +
                                 " does not expose \"" + parameter + "\"");
}

void UI_script::walkthrough() {
    open_setting_link(engine(), "links.walkthrough");
}
void UI_script::Home() {
    open_setting_link(engine(), "links.home");
}

// The toggle follows the window itself, so a pause or play that closed it in between does not
// swallow the next press.
void UI_script::Credits__Window() {
    if (!Credits_Window->active_self()) {
        Credits_Window->set_active(true);
        if (inventorylist && inventorylist->Time_Notification_Panel->active_self()) {
            inventorylist->Time_Notification_Panel->set_active(false);
            best_time_behind_credits_ = true;
        }
        credits_Window_On = true;
    } else {
        close_credits();
    }
}

// The best-time panel the credits hid after an escape comes back with its level-select
// button: it is the player's way on.
void UI_script::close_credits() {
    Credits_Window->set_active(false);
    credits_Window_On = false;
    if (best_time_behind_credits_ && inventorylist)
        inventorylist->Time_Notification_Panel->set_active(true);
    best_time_behind_credits_ = false;
}

}  // namespace ge
