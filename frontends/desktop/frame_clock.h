#pragma once
// Real time for the game: each frame's elapsed seconds (a long stall counts as a short step),
// pacing where the display does not wait for vsync, and frame statistics for --stats.

#include <chrono>
#include <string>
#include <vector>

#include "platform/fixed_steps.h"

namespace ge::desktop {

using Clock = std::chrono::steady_clock;

class FrameClock {
  public:
    static constexpr double kLongestStep = 0.1;  // seconds

    // Seconds since the last tick, at most kLongestStep.
    double tick();
    // Sleeps out the rest of a frame of `interval` seconds, counted from the last pace.
    void pace(double interval);

  private:
    Clock::time_point last_tick_ = Clock::now();
    Clock::time_point last_pace_ = Clock::now();
};

// Frame times counted in a fixed histogram: the same memory after a minute or a day.
class TimeHistogram {
  public:
    static constexpr double kBin = 1e-5;  // seconds (0.01 ms)
    static constexpr int kBins = 25000;   // up to 250 ms; longer frames count in the last bin
    void add(double seconds);
    // The time below which `p` of the counted times lie (0 when none were counted).
    double percentile(double p) const;
    long count() const { return count_; }

  private:
    std::vector<long> bins_ = std::vector<long>(kBins, 0);
    long count_ = 0;
};

class FrameStats {
  public:
    explicit FrameStats(Clock::time_point started) : started_(started) {}

    // Marks the start of a frame's work and, after its present, the frame shown.
    void begin() { begin_ = Clock::now(); }
    void shown();

    long frames() const { return work_.count(); }
    // "frames 600, median frame 16.7 ms, ..." with the peak memory of the process.
    std::string report() const;

  private:
    Clock::time_point started_;
    Clock::time_point begin_;
    Clock::time_point last_shown_;
    double first_frame_ = 0.0;  // seconds from start to the first frame shown
    TimeHistogram work_;        // start of work to present done
    TimeHistogram intervals_;   // present to present
};

}  // namespace ge::desktop
