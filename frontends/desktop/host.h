#pragma once
// The desktop's services for the game (sounds, cursor, links, quit), set into the engine,
// and what the window does for a host action.

#include "frontends/desktop/cursor.h"
#include "frontends/desktop/input.h"
#include "frontends/desktop/links.h"
#include "frontends/desktop/sound.h"

namespace ge {
class Engine;
}  // namespace ge

namespace ge::desktop {

class Window;

class QuitRequest : public AppService {
  public:
    void quit() override { requested = true; }
    bool requested = false;
};

class Host {
  public:
    Host(const ContentLibrary& content, SpriteCache& sprites) : sound(content), cursor(sprites) {}

    // The engine asks these from now on; ads and push stay as the engine has them.
    void install(Engine& engine);
    // Fullscreen or quit, from the window's events.
    void act(HostAction action, Window& window);
    bool quit_requested() const { return app.requested; }

    SdlSound sound;
    SdlCursor cursor;
    LinkOpener links;
    QuitRequest app;
};

}  // namespace ge::desktop
