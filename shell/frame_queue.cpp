/*
 * Stores callbacks with the frame they fall due and runs them from step().
 */
#include "shell/frame_queue.h"

#include <algorithm>
#include <iterator>

#include "platform/engine.h"

namespace ge {

void FrameQueue::later(long frames, std::function<void()> deliver) {
    // later(0) at frame 5 is due at frame 6.
    pending_.push_back({engine_->frame() + std::max(1L, frames), std::move(deliver)});
}

void FrameQueue::step() {
    const long now = engine_->frame();
    if (now == stepped_frame_) return;
    stepped_frame_ = now;
    // Callbacks queued while these run are due later, so they stay queued.
    std::vector<Pending> due;
    // Stable, so callbacks due together run in the order queued.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [now](const Pending& p) { return p.due > now; });
    std::move(split, pending_.end(), std::back_inserter(due));
    // Removed before any of them runs, since a callback may call later() and reallocate pending_.
    pending_.erase(split, pending_.end());
    for (const Pending& p : due)
        if (p.deliver) p.deliver();
}

}  // namespace ge
