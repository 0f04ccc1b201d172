// One frame of the tower's real scene (build index 3): frame step, physics steps and the draw
// list, as a front-end calls them, in the room given, once the notice's fades run every frame.

#include <benchmark/benchmark.h>

#include <string>

#include "benchmarks/frame_loop.h"
#include "game/session.h"
#include "platform/engine.h"

namespace {

const char* const kRooms[] = {"",
                              "Goto_1st_BG",
                              "Goto_2nd_BG",
                              "Goto_3rd_BG",
                              "Goto_4th_BG",
                              "Goto_5th_BG",
                              "Goto_6th_BG",
                              "Goto_7th_BG",
                              "Goto_8th_BG",
                              "Goto_9th_BG",
                              "Goto_10th_BG",
                              "Goto_11th_BG",
                              "Goto_12th_BG"};

void BM_TowerFrame(benchmark::State& state) {
    ge::Session session;
    ge::Engine& engine = session.engine();
    std::string error;
    if (!session.read_build_index(error) || !session.load_start_scene("3", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.step(1.0 / 60);
    ge::Component* level = nullptr;
    for (const auto& c : engine.scene()->find("Tower_Canvas")->components())
        if (c->type_name() == "MainScript_Castle_V2") level = c.get();
    engine.call(*level, "Close_Instruction_Panel");
    engine.call(*level, "Play_Window_Call_");
    engine.call(*level, kRooms[state.range(0)]);
    for (int i = 0; i < 4 * 60; ++i) engine.step(1.0 / 60);  // fades now come due every frame
    time_frames(state, engine);
}
BENCHMARK(BM_TowerFrame)
    ->Arg(1)
    ->Arg(7)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
