/*
 * Turns requests made of the headless host into lines of text, kept in order. The public methods
 * format their arguments and pass the line to record, which drops repeated cursor lines and bounds
 * the list. The word a line starts with matters, because record recognises cursor requests by it.
 */
#include "platform/services.h"

#include "platform/number_text.h"
#include "platform/sprite.h"

namespace ge {

void HeadlessHost::record(std::string request) {
    // The hover sets the cursor every frame: one line until it changes.
    if (request.starts_with("cursor ") && !requests.empty() && requests.back() == request) return;
    // Trims in bulk: at 20000 lines the oldest 10000 go, so the push leaves 10001. Erasing one
    // line per request would shift the whole vector each time.
    if (requests.size() >= 2 * kKeptRequests)
        requests.erase(requests.begin(), requests.begin() + static_cast<long>(kKeptRequests));
    requests.push_back(std::move(request));
}

void HeadlessHost::play(std::string_view clip, std::string_view group, bool loop) {
    record("play " + std::string(clip) + " " + std::string(group) + (loop ? " loop" : ""));
}

void HeadlessHost::stop(std::string_view clip, std::string_view group) {
    record("stop " + std::string(clip) + " " + std::string(group));
}

void HeadlessHost::set_mixer_parameter(std::string_view group, std::string_view parameter,
                                       float decibels) {
    record("mixer " + std::string(group) + " " + std::string(parameter) + " " +
           number_text(decibels));
}

void HeadlessHost::set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) {
    record("cursor " + (texture ? texture->name : std::string("default")) + " " +
           number_text(hot_spot.x) + "," + number_text(hot_spot.y) + " " +
           (mode == CursorMode::automatic ? "auto" : "software"));
}

void HeadlessHost::open_link(std::string_view url) {
    record("link " + std::string(url));
}

void HeadlessHost::quit() {
    quit_requested = true;
    record("quit");
}

}  // namespace ge
