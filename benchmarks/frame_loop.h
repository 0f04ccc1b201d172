#pragma once
// The measured loop every frame benchmark shares: one frame stepped and its draw list made, as
// a front-end does, with the draw list's size as a counter.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "platform/engine.h"

inline void time_frames(benchmark::State& state, ge::Engine& engine) {
    std::size_t items = 0;
    for (auto _ : state) {
        engine.step(1.0 / 60);
        ge::DrawList list = engine.draw_list();
        items = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["draw_items"] = static_cast<double>(items);
}
