/*
 * Points the engine's services at Host's own members, so a Host must stay in place while the
 * engine uses them; quitting from the window sets the same flag as the game's own quit.
 */
#include "frontends/desktop/host.h"

#include "frontends/desktop/window.h"
#include "platform/engine.h"

namespace ge::desktop {

void Host::install(Engine& engine) {
    Services& s = engine.services();
    s.sound = &sound;
    s.cursor = &cursor;
    s.links = &links;
    s.app = &app;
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
