#pragma once
// The desktop's services for the game (sounds, cursor, links, quit), set into the engine,
// and what the window does for a host action.

#include "frontends/desktop/cursor.h"
#include "frontends/desktop/input.h"
#include "frontends/desktop/links.h"
#include "frontends/desktop/sound.h"

namespace ge {
class Engine;
class Scene;
}  // namespace ge

namespace ge::desktop {

class Window;

class QuitRequest : public AppService {
  public:
    void quit() override { requested = true; }
    bool requested = false;
};

// Sounds of the scene on screen: once a new scene has replaced the one that started the
// looping clips, those loops stop, before the new scene's own start-ups play anything.
class SceneSound : public SoundService {
  public:
    explicit SceneSound(SdlSound& sound) : sound_(&sound) {}
    void watch(const Engine& engine);
    void check();  // stops the old scene's loops when the scene has changed
    void play(std::string_view clip, std::string_view group, bool loop) override;
    void stop(std::string_view clip, std::string_view group) override { sound_->stop(clip, group); }
    void set_mixer_parameter(std::string_view group, std::string_view parameter,
                             float decibels) override;

  private:
    SdlSound* sound_;
    const Engine* engine_ = nullptr;
    const Scene* scene_ = nullptr;
};

class Host {
  public:
    Host(const ContentLibrary& content, SpriteCache& sprites)
        : sound(content), cursor(sprites), scene_sound_(sound) {}

    // The engine asks these from now on; ads and push stay as the engine has them.
    void install(Engine& engine);
    // After each step: a scene that replaced the last one stops that one's looping sounds.
    void after_step() { scene_sound_.check(); }
    // Fullscreen or quit, from the window's events.
    void act(HostAction action, Window& window);
    bool quit_requested() const { return app.requested; }

    SdlSound sound;
    SdlCursor cursor;
    LinkOpener links;
    QuitRequest app;

  private:
    SceneSound scene_sound_;
};

}  // namespace ge::desktop
