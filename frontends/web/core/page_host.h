#pragma once
// What the game asks of the page (sounds, cursor, links, quit) and what a play script asks of
// its driver (touches, screenshots), queued as events the page takes after each frame.

#include <string>
#include <vector>

#include "platform/services.h"
#include "play_script/play_script.h"

namespace ge::web {

class PageHost : public SoundService, public CursorService, public LinkService, public AppService {
  public:
    void play(std::string_view clip, std::string_view group, bool loop) override;
    void stop(std::string_view clip, std::string_view group) override;
    void set_mixer_parameter(std::string_view group, std::string_view parameter,
                             float decibels) override;
    void set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) override;
    void open_link(std::string_view url) override;
    void quit() override;

    // Sets these services into the engine.
    void install(Engine& engine);
    // A line of the game's debug log, for the console (and the page, for failed loads).
    void log_line(const std::string& line);
    // Adds one event, a JSON object.
    void post(std::string event) { events_.push_back(std::move(event)); }
    // The events since the last call as a JSON array; "" when there were none.
    std::string take_events();

  private:
    std::vector<std::string> events_;
    const Sprite* cursor_ = nullptr;  // the cursor asked for last: asked again every frame
    Vec2 cursor_hot_spot_;
    CursorMode cursor_mode_ = CursorMode::automatic;
};

// A play script's finger in the page: each touch goes to the driver as an event, which sends
// it to the page as a real touch; busy until the driver says it has been delivered. Screenshots
// go the same way.
class DriverFinger : public play::Finger {
  public:
    explicit DriverFinger(PageHost& host) : host_(&host) {}
    void down(Vec2 canvas) override { send("down", canvas); }
    void move(Vec2 canvas) override { send("move", canvas); }
    void up(Vec2 canvas) override { send("up", canvas); }
    bool busy() const override { return waiting_ > 0; }

    // A screenshot for the driver to take of the phone's screen.
    bool screenshot(const std::string& file);
    // The driver has done one thing it was asked.
    void done() {
        if (waiting_ > 0) --waiting_;
    }

  private:
    void send(const char* kind, Vec2 canvas);
    PageHost* host_;
    int waiting_ = 0;
};

}  // namespace ge::web
