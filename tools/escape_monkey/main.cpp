// escape-monkey SCENE [--events N] [--seed S] [--no-walkthroughs] [--no-hints] [--content DIR]
// Plays long random games on one scene and checks the bar after every event; prints the events
// per second. Exits 0 when no fault was found.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/session.h"
#include "tools/escape_monkey/monkey.h"

namespace {

constexpr const char* kUsage =
    "usage: escape-monkey SCENE [--events N] [--seed S] [--no-walkthroughs] [--no-hints] "
    "[--content DIR]\n";

// Takes plain decimal text with nothing after it: "500" passes, "12x" stops at the x and is
// refused, and so are "" and "-3". `out` is written even when the answer is false, so a caller
// must not go on with it then.
bool whole(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scene;
    long long events = 100000;
    long long seed = 1;
    bool walkthroughs = true;
    bool hints = true;
    ge::SessionPaths paths;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, fails its own test below and falls through to
        // the branch for unknown options, which ends in the usage text.
        const bool has_value = i + 1 < argc;
        if (arg == "--events" && has_value) {
            // The comma drops what fprintf returns, so main returns 2, the exit code for a bad
            // command line.
            if (!whole(argv[++i], events)) return std::fprintf(stderr, "%s", kUsage), 2;
        } else if (arg == "--seed" && has_value) {
            if (!whole(argv[++i], seed)) return std::fprintf(stderr, "%s", kUsage), 2;
        } else if (arg == "--no-walkthroughs") {
            walkthroughs = false;
        } else if (arg == "--no-hints") {
            hints = false;
        } else if (arg == "--content" && has_value) {
            paths.content = argv[++i];
        } else if (arg.starts_with("-") || !scene.empty()) {
            return std::fprintf(stderr, "%s", kUsage), 2;
        } else {
            scene = arg;
        }
    }
    if (scene.empty()) return std::fprintf(stderr, "%s", kUsage), 2;

    ge::Session session(paths);
    std::string error;
    // Must come before the monkey is made: walkthroughs_for() looks the scene up in this index,
    // and event() later compares scenes by it.
    if (!session.read_build_index(error)) {
        std::fprintf(stderr, "escape-monkey: %s\n", error.c_str());
        return 1;
    }
    // The monkey keeps a pointer to the session's engine, so the session is declared first and
    // outlives it.
    ge::monkey::Monkey monkey(session.engine(), scene, static_cast<std::uint64_t>(seed),
                              walkthroughs ? ge::monkey::walkthroughs_for(session.engine(), scene)
                                           : std::vector<ge::play::Script>{},
                              hints);
    // The clock starts once the walkthroughs are parsed, but the first scene load inside run() is
    // counted in the time.
    const auto start = std::chrono::steady_clock::now();
    const ge::monkey::Report report = monkey.run(static_cast<long>(events));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "escape-monkey: %s, seed %lld: %ld events (%ld frames, %ld walkthrough starts) in %.1f s: "
        "%.0f events per second; %s\n",
        scene.c_str(), seed, report.events, report.frames, report.walkthrough_prefixes, seconds,
        seconds > 0 ? static_cast<double>(report.events) / seconds : 0.0,
        report.ok() ? "no fault" : "FAULT");
    auto stages = [](const ge::monkey::Stages& s) {
        return "most items held " + std::to_string(s.most_held) + ", items used " +
               std::to_string(s.items_used) + ", finishes " + std::to_string(s.finishes) +
               ", hint moves " + std::to_string(s.hint_moves);
    };
    // `--events 0` is accepted, so the share of paused events is guarded against dividing by zero;
    // 250 paused out of 1000 prints 25%.
    std::printf(
        "escape-monkey: stages: %s; before any walkthrough start: "
        "%s; %.0f%% of events paused\n",
        stages(report.stages).c_str(), stages(report.random_stages).c_str(),
        report.events
            ? 100.0 * static_cast<double>(report.paused_events) / static_cast<double>(report.events)
            : 0.0);
    for (const std::string& fault : report.faults)
        std::fprintf(stderr, "escape-monkey: %s\n", fault.c_str());
    // last_events is filled only when a fault ended the run, so after a run without faults the
    // loop below prints nothing.
    if (!report.ok()) std::fprintf(stderr, "escape-monkey: the last events, oldest first:\n");
    for (const std::string& event : report.last_events)
        std::fprintf(stderr, "  %s\n", event.c_str());
    return report.ok() ? 0 : 1;
}
