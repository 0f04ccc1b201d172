#include "frontends/desktop/host.h"

#include "frontends/desktop/window.h"
#include "platform/engine.h"

namespace ge::desktop {

void SceneSound::watch(const Engine& engine) {
    engine_ = &engine;
    scene_ = engine.scene();
}

void SceneSound::check() {
    if (!engine_ || engine_->scene() == scene_) return;
    if (scene_) sound_->stop_loops();
    scene_ = engine_->scene();
}

void SceneSound::play(std::string_view clip, std::string_view group, bool loop) {
    check();
    sound_->play(clip, group, loop);
}

void SceneSound::set_mixer_parameter(std::string_view group, std::string_view parameter,
                                     float decibels) {
    sound_->set_mixer_parameter(group, parameter, decibels);
}

void Host::install(Engine& engine) {
    Services& s = engine.services();
    s.sound = &scene_sound_;
    s.cursor = &cursor;
    s.links = &links;
    s.app = &app;
    scene_sound_.watch(engine);
}

void Host::act(HostAction action, Window& window) {
    switch (action) {
        case HostAction::toggle_fullscreen:
            window.toggle_fullscreen();
            break;
        case HostAction::quit:
            app.requested = true;
            break;
        case HostAction::none:
            break;
    }
}

}  // namespace ge::desktop
