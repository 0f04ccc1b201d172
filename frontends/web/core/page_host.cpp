/*
 * Turns the engine's sound, cursor, link and quit requests, and a script finger's touches and
 * screenshots, into JSON objects in a single queue. Nothing is carried out here: take_events hands
 * over the whole batch in the order of the calls and empties the queue. DriverFinger shares that
 * queue and counts its requests until done() is called for them.
 */
#include "frontends/web/core/page_host.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/sprite.h"

namespace ge::web {
namespace {

// Invalid UTF-8 in a name or log line becomes the replacement character; the default handler would
// throw.
std::string event(const nlohmann::json& fields) {
    return fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void PageHost::play(std::string_view clip, std::string_view group, bool loop) {
    post(event({{"event", "play"}, {"clip", clip}, {"group", group}, {"loop", loop}}));
}

void PageHost::stop(std::string_view clip, std::string_view group) {
    post(event({{"event", "stop"}, {"clip", clip}, {"group", group}}));
}

void PageHost::set_mixer_parameter(std::string_view group, std::string_view parameter,
                                   float decibels) {
    post(event(
        {{"event", "mixer"}, {"group", group}, {"parameter", parameter}, {"decibels", decibels}}));
}

void PageHost::set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) {
    if (texture && texture->missing) texture = nullptr;
    // A repeat posts nothing, so the call made every frame costs an event only on a change;
    // sprites are compared by address.
    if (texture == cursor_ && hot_spot == cursor_hot_spot_ && mode == cursor_mode_) return;
    cursor_ = texture;
    cursor_hot_spot_ = hot_spot;
    cursor_mode_ = mode;
    post(event({{"event", "cursor"},
                {"sprite", texture ? texture->name : std::string()},
                {"x", hot_spot.x},
                {"y", hot_spot.y},
                {"software", mode == CursorMode::force_software}}));
}

void PageHost::open_link(std::string_view url) {
    post(event({{"event", "link"}, {"url", url}}));
}

void PageHost::quit() {
    post(event({{"event", "quit"}}));
}

void PageHost::log_line(const std::string& line) {
    post(event({{"event", "log"}, {"line", line}}));
}

void PageHost::install(Engine& engine) {
    Services& s = engine.services();
    s.sound = this;
    s.cursor = this;
    s.links = this;
    s.app = this;
    // Forgets the earlier engine's sprite, so a new one at the same address still counts as a
    // change.
    cursor_ = nullptr;
}

std::string PageHost::take_events() {
    if (events_.empty()) return {};
    std::string out = "[";
    // The events are already JSON text, so A and B simply join as [A,B].
    for (std::size_t i = 0; i < events_.size(); ++i) out += (i ? "," : "") + events_[i];
    events_.clear();
    return out + "]";
}

void DriverFinger::send(const char* kind, Vec2 canvas) {
    ++waiting_;
    host_->post(event({{"event", "touch"}, {"kind", kind}, {"x", canvas.x}, {"y", canvas.y}}));
}

bool DriverFinger::screenshot(const std::string& file) {
    ++waiting_;
    host_->post(event({{"event", "screenshot"}, {"file", file}}));
    // True means the request is queued, not that the picture exists.
    return true;
}

}  // namespace ge::web
