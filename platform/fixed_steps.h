#pragma once
// What a front-end's frame loop feeds the engine: real time in whole game frames.

#include <algorithm>

namespace ge {

// Real time turned into whole game frames of 1/60 s, the rest carried to the next display
// frame: the game steps as a play script does, so a run's journal stays small and replays
// exactly whatever the display's rate.
class FixedSteps {
  public:
    static constexpr double kStep = 1.0 / 60.0;
    int take(double elapsed) {
        carry_ += elapsed;
        const int steps = static_cast<int>(carry_ / kStep + 1e-6);
        carry_ = std::max(0.0, carry_ - steps * kStep);
        return steps;
    }

  private:
    double carry_ = 0.0;
};

}  // namespace ge
