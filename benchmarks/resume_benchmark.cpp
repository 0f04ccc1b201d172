// Resuming after an hour's pause: the first castle level paused (time scale 0) for an hour of
// frames at 60 a second, then played on. Measures the slowest frame of the four seconds after
// the resume, when everything scheduled during the pause falls due. The goal is under 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "game/session.h"

namespace {

void BM_ResumeAfterAnHoursPause(benchmark::State& state) {
    const long paused_frames = state.range(0) * 60 * 60;
    for (auto _ : state) {
        ge::Session session;
        std::string error;
        if (!session.read_build_index(error) || !session.load_start_scene("castle_first", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        ge::Engine& engine = session.engine();
        for (int i = 0; i < 120; ++i) engine.step(1.0 / 60);
        engine.set_time_scale(0);
        for (long i = 0; i < paused_frames; ++i) engine.step(1.0 / 60);
        state.counters["queued_calls"] = static_cast<double>(engine.pending_calls());
        state.counters["queue_entries"] = static_cast<double>(engine.delayed_entries());
        engine.set_time_scale(1);
        double slowest = 0;
        for (int i = 0; i < 4 * 60; ++i) {
            const auto start = std::chrono::steady_clock::now();
            engine.step(1.0 / 60);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
        state.SetIterationTime(slowest);
    }
}
// Argument: minutes paused.
BENCHMARK(BM_ResumeAfterAnHoursPause)
    ->Arg(60)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
