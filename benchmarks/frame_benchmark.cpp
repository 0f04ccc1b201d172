// One frame of a level-sized scene: the fixture level with 500 more objects in its rooms.
// Measures the frame step, physics steps and the draw list, as a front-end calls them.

#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "benchmarks/frame_loop.h"
#include "game/session.h"
#include "platform/engine.h"

namespace {

std::string crowded_fixture(int extra) {
    std::ifstream in(std::string(GE_CONTENT_DIR) + "/scenes/fixture.json");
    nlohmann::json scene = nlohmann::json::parse(in);
    auto& rooms = scene["objects"][0]["children"][0]["children"];  // the hall's children
    for (int i = 0; i < extra; ++i) {
        nlohmann::json o = {{"name", "Crowd_" + std::to_string(i)},
                            {"pos", {(i * 37) % 1800 - 900, (i * 53) % 900 - 450}},
                            {"size", {40, 40}}};
        if (i % 2)
            o["components"] = {{{"type", "UiImage"}, {"sprite", "fixture_gem"}}};
        else
            o["components"] = {{{"type", "SceneSprite"},
                                {"sprite", "fixture_key"},
                                {"layer", "MG"},
                                {"order", i}}};
        rooms.push_back(o);
    }
    return scene.dump();
}

void BM_Frame(benchmark::State& state) {
    ge::Session session;
    ge::Engine& engine = session.engine();
    ge::LoadReport report;
    if (!engine.load_scene_text(crowded_fixture(static_cast<int>(state.range(0))), "crowded",
                                report)) {
        state.SkipWithError(report.text().c_str());
        return;
    }
    engine.step(1.0 / 60);
    time_frames(state, engine);
}
BENCHMARK(BM_Frame)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
