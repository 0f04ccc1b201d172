// A scene that replaces another ends the old one's looping clips before the new one starts;
// one-shot clips ring out.

#include <string>
#include <vector>

#include "tests/platform/probe.h"

namespace ge::testing {
namespace {

std::string scene_with_sounds(const std::string& sources) {
    return R"({"name": "s", "objects": [{"name": "Sounds", "components": [)" + sources + "]}]}";
}

const std::string kMusic =
    R"({"type": "AudioSource", "clip": "bgm", "output": "music", "loop": true, "play_on_start": true})";
const std::string kEffect =
    R"({"type": "AudioSource", "clip": "click", "output": "effects", "play_on_start": true})";

TEST(SceneSound, TheOutgoingScenesLoopsStopBeforeTheNewSceneStarts) {
    ProbeEngine game;
    game.content.add_sound_name("bgm");
    auto& requests = game.engine.headless_host().requests;

    game.load(scene_with_sounds(kMusic + ", " + kEffect));
    game.frames(1);
    EXPECT_EQ(requests, (std::vector<std::string>{"play bgm music loop", "play click effects"}));

    requests.clear();
    game.load(scene_with_sounds(kMusic));  // the same music again: stopped, then started anew
    game.frames(1);
    EXPECT_EQ(requests, (std::vector<std::string>{"stop bgm music", "play bgm music loop"}));

    requests.clear();
    game.load(scene_with_sounds(kEffect));
    EXPECT_EQ(requests, (std::vector<std::string>{"stop bgm music", "play click effects"}));

    requests.clear();
    game.load(scene_with_sounds(""));
    EXPECT_EQ(requests, std::vector<std::string>{}) << "a one-shot clip is left to ring out";
}

}  // namespace
}  // namespace ge::testing
