#include "platform/services.h"

#include <sstream>

#include "platform/sprite.h"

namespace ge {

namespace {
std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

void HeadlessHost::play(std::string_view clip, std::string_view group, bool loop) {
    requests.push_back("play " + std::string(clip) + " " + std::string(group) +
                       (loop ? " loop" : ""));
}

void HeadlessHost::stop(std::string_view clip, std::string_view group) {
    requests.push_back("stop " + std::string(clip) + " " + std::string(group));
}

void HeadlessHost::set_mixer_parameter(std::string_view group, std::string_view parameter,
                                       float decibels) {
    requests.push_back("mixer " + std::string(group) + " " + std::string(parameter) + " " +
                       number(decibels));
}

void HeadlessHost::set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) {
    requests.push_back("cursor " + (texture ? texture->name : std::string("default")) + " " +
                       number(hot_spot.x) + "," + number(hot_spot.y) + " " +
                       (mode == CursorMode::automatic ? "auto" : "software"));
}

void HeadlessHost::open_link(std::string_view url) {
    requests.push_back("link " + std::string(url));
}

void HeadlessHost::quit() {
    quit_requested = true;
    requests.push_back("quit");
}

}  // namespace ge
