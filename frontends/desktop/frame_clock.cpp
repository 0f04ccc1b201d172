/*
 * Measures elapsed time for the game loop, sleeps between frames and gathers timing statistics,
 * with the steady clock as the time source. FrameStats needs begin before a frame's work and shown
 * after its present; shown feeds two histograms, from which report takes its percentiles.
 */
#include "frontends/desktop/frame_clock.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>

namespace ge::desktop {
namespace {

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

void TimeHistogram::add(double seconds) {
    // Capped as a double before the cast, so a huge time cannot overflow the index: 0.5 s gives
    // about 50000 and lands in bin 24999.
    const double bin = std::floor(std::max(0.0, seconds) / kBin);
    ++bins_[static_cast<std::size_t>(std::min(bin, static_cast<double>(kBins - 1)))];
    ++count_;
}

double TimeHistogram::percentile(double p) const {
    if (count_ == 0) return 0.0;
    // Zero-based rank, rounded: 10 times at p 0.5 give 5, the sixth smallest, reported as the
    // middle of its bin.
    const long rank = static_cast<long>(p * static_cast<double>(count_ - 1) + 0.5);
    long seen = 0;
    for (int i = 0; i < kBins; ++i) {
        seen += bins_[static_cast<std::size_t>(i)];
        if (seen > rank) return (i + 0.5) * kBin;
    }
    return kBins * kBin;
}

double FrameClock::tick() {
    const auto now = Clock::now();
    const double dt = seconds(now - last_tick_);
    // Moves to now even after a stall: of 2 s, 0.1 is returned and the rest is dropped.
    last_tick_ = now;
    return std::clamp(dt, 0.0, kLongestStep);
}

void FrameClock::pace(double interval) {
    const auto due = last_pace_ + std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(interval));
    const auto now = Clock::now();
    // A millisecond of slack, so a display that does wait for vsync is not slowed down.
    if (due - now > std::chrono::milliseconds(1)) {
        std::this_thread::sleep_until(due);
        // Set to the due time, not the wake-up time, so oversleeping does not add up.
        last_pace_ = due;
    } else {
        last_pace_ = now;  // late: no catching up in a burst
    }
}

void FrameStats::shown() {
    const auto now = Clock::now();
    // Has to come before work_.add: a zero count marks the first frame, which has no earlier
    // present to measure from.
    if (work_.count() == 0)
        first_frame_ = seconds(now - started_);
    else
        intervals_.add(seconds(now - last_shown_));
    work_.add(seconds(now - begin_));
    last_shown_ = now;
}

std::string FrameStats::report() const {
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024 for megabytes.
    getrusage(RUSAGE_SELF, &usage);
    char line[320];
    std::snprintf(line, sizeof line,
                  "frames %ld, median frame %.2f ms (p95 %.2f), median work %.2f ms (p95 %.2f), "
                  "first frame after %.0f ms, peak memory %.1f MB",
                  frames(), intervals_.percentile(0.5) * 1e3, intervals_.percentile(0.95) * 1e3,
                  work_.percentile(0.5) * 1e3, work_.percentile(0.95) * 1e3, first_frame_ * 1e3,
                  static_cast<double>(usage.ru_maxrss) / 1024.0);
    return line;
}

}  // namespace ge::desktop
