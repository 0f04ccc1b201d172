#pragma once
// Callbacks held for a later frame of the engine's main loop; step() delivers the due ones,
// once per frame however often it is called.

#include <functional>
#include <vector>

namespace ge {

class Engine;

class FrameQueue {
  public:
    explicit FrameQueue(const Engine& engine) : engine_(&engine) {}

    // Due `frames` frames from now; at least the next frame.
    void later(long frames, std::function<void()> deliver);
    void step();
    bool empty() const { return pending_.empty(); }

  private:
    struct Pending {
        long due;
        std::function<void()> deliver;
    };
    const Engine* engine_;
    std::vector<Pending> pending_;
    long stepped_frame_ = -1;
};

}  // namespace ge
