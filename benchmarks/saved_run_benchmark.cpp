// The player's saved run: resuming one after 30 minutes and after 2 hours of play (the tower's
// walkthrough up to its middle, then the rest of the time spent in it, a tap every few seconds),
// and what one save costs the frame that makes it, with and without a checkpoint.

#include <benchmark/benchmark.h>

#include <memory>

#include "game/session.h"
#include "play_script/play_script.h"
#include "progress/progress.h"

namespace {

// Keeps the newest text as a storage that writes elsewhere would hand it over.
class HandedOver : public ge::StorageService {
  public:
    explicit HandedOver(std::string* text) : text_(text) {}
    std::string where() const override { return "memory"; }
    bool load(std::string& text, std::string&) override {
        text = *text_;
        return true;
    }
    void save(std::string text, Merge) override { *text_ = std::move(text); }
    std::string set_aside() override { return {}; }
    std::string flush() override { return {}; }

  private:
    std::string* text_;
};

std::unique_ptr<ge::Session> game_on(std::string* stored) {
    auto game = std::make_unique<ge::Session>();
    std::string error, message;
    game->read_build_index(error);
    game->open_progress(std::make_unique<HandedOver>(stored), message);
    return game;
}

// Minutes in the tower, saved as the window closes; the game is kept for the save benchmarks.
std::unique_ptr<ge::Session> played_for(long minutes, std::string* stored, std::string& error) {
    auto game = game_on(stored);
    ge::play::ParseResult walk = ge::play::load_script(
        std::string(GE_SOURCE_DIR) + "/tests/scripts/castle_second/walkthrough.play");
    if (!walk.ok()) {
        error = "the walkthrough does not parse";
        return nullptr;
    }
    ge::play::Script script = walk.script;
    script.commands.resize(script.commands.size() / 2);
    ge::play::Runner runner(game->engine());
    ge::play::RunResult played = runner.run(script);
    if (!played.ok()) {
        error = played.failures.front();
        return nullptr;
    }
    // The rest of the time: a tap on the clock every 3 s (it takes no tap: nothing changes).
    std::string rest;
    const long frames_left = minutes * 60 * 60 - runner.frames();
    for (long f = 0; f < frames_left; f += 180) rest += "wait 3\ntap at 1500 1000\n";
    ge::play::ParseResult idle = ge::play::parse_script(rest, "the rest");
    played = runner.run(idle.script);
    if (!played.ok()) {
        error = played.failures.front();
        return nullptr;
    }
    error = game->progress().quit();
    return game;
}

// Argument: minutes played. Continue loads the scene, restores the run's checkpoint and
// replays the journal since it.
void BM_ResumeAfterMinutesOfPlay(benchmark::State& state) {
    std::string stored, error;
    if (!played_for(state.range(0), &stored, error) || !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = stored;
        auto game = game_on(&copy);
        state.ResumeTiming();
        if (!game->progress().resume("castle_second", error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["store_kb"] = static_cast<double>(stored.size()) / 1024.0;
    const std::size_t at = stored.find("\"checkpoint\"");
    const std::size_t journal = stored.find("\"journal\"", at);
    state.counters["checkpoint_kb"] =
        at == std::string::npos ? 0.0 : static_cast<double>(journal - at) / 1024.0;
}
BENCHMARK(BM_ResumeAfterMinutesOfPlay)
    ->Arg(30)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// One save as the journal goes on (no checkpoint due), and one that takes a checkpoint.
void BM_SaveAfterMinutesOfPlay(benchmark::State& state) {
    std::string stored, error;
    auto game = played_for(state.range(0), &stored, error);
    if (!game || !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) game->progress().save();
}
BENCHMARK(BM_SaveAfterMinutesOfPlay)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_SaveWithACheckpoint(benchmark::State& state) {
    std::string stored, error;
    auto game = played_for(state.range(0), &stored, error);
    if (!game || !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (long i = 0; i < ge::Progress::kCheckpointEveryFrames; ++i)
            game->engine().step(1.0 / 60);
        state.ResumeTiming();
        game->progress().save();
    }
}
BENCHMARK(BM_SaveWithACheckpoint)->Arg(30)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
