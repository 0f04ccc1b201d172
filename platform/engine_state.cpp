// The engine's part of a checkpoint: clocks, time scale, random source, delayed calls, pointer.

#include "platform/engine.h"
#include "platform/state_io.h"

namespace ge {

namespace {
// Sane limits of a stored engine.
constexpr long kMostFrames = 100L * 3600 * 60 * 4;  // a hundred hours at 240 frames a second
constexpr double kLongestTime = 100.0 * 3600.0;     // seconds
constexpr float kLargestTimeScale = 10.0f;
constexpr double kFarthest = 10000.0;  // canvas pixels
constexpr std::uint64_t kMostRepeats = 1ull << 32;
}  // namespace

// One body serves both saving and loading. Values shared by both directions pass through the same
// calls, while the checks on the engine's own condition run only when saving and the consistency
// checks only when loading.
void Engine::sync_state(StateIo& io) {
    if (io.saving()) {
        // A routine is a std::function, whose captured state cannot be written out as data, so a
        // checkpoint has to wait until none is left.
        if (!routines_.empty()) return io.fail("routines", "a routine is running");
        if (pending_scene_ || !async_loads_.empty())
            return io.fail("scene", "a scene change is pending");
        if (!unstarted_.empty()) return io.fail("unstarted", "a component has not started");
    }
    io.value("frame", frame_, 0L, kMostFrames);
    io.value("time", time_, 0.0, kLongestTime);
    io.value("unscaled_time", unscaled_time_, 0.0, kLongestTime);
    io.value("time_scale", time_scale_, 0.0f, kLargestTimeScale);
    io.value("delta_time", delta_time_, 0.0, kLongestTime);
    io.value("unscaled_delta_time", unscaled_delta_time_, 0.0, kLongestTime);
    io.value("physics_accumulator", physics_accumulator_, -1.0, 1.0);
    // Random exposes its state only through state() and seed(), so a local copy carries it. When
    // saving, the generator is left untouched.
    std::uint64_t random = random_.state();
    io.value("random", random);
    if (io.loading()) random_.seed(random);
    io.value("next_seq", next_seq_);

    // The queue, earliest first; equal due times in the order they run.
    struct Row {
        double due = 0.0;
        DelayedCall call{0, nullptr, {}};
    };
    std::vector<Row> rows;
    // Iterating the multimap gives rising due times, with equal ones in insertion order, so the
    // position in the list alone records the running order.
    for (const auto& [due, call] : delayed_) rows.push_back({due, call});
    io.list("delayed", rows, [this](StateIo& in, Row& row) {
        DelayedCall& call = row.call;
        // A call lies ahead of the clock, so its due time may pass the longest clock by an hour:
        // up to 363600 against 360000.
        in.value("due", row.due, 0.0, kLongestTime + 3600.0);
        in.value("seq", call.seq);
        int kind = static_cast<int>(call.kind);
        in.value("kind", kind, 0, 2);
        call.kind = static_cast<DelayedCall::Kind>(kind);
        in.value("target", call.target);
        in.value("operation", call.operation);
        in.value("object", call.object);
        in.value("repeats", call.repeats, std::uint64_t{1}, kMostRepeats);
        if (!in.loading() || !in.ok()) return;
        // next_seq_ was read before this list, so it can bound each row: with next_seq_ at 7, a
        // seq of 6 passes and 7 is refused.
        if (call.seq >= next_seq_) return in.fail("seq", "not below next_seq");
        switch (call.kind) {
            case DelayedCall::Kind::call:
                // Looking up the target and its operation now refuses a bad row before the live
                // queue is touched.
                if (!call.target || !alive(call.target)) return in.fail("target", "not in play");
                if (!call.target->operations().find(call.operation))
                    return in.fail("operation", "the target has no " + call.operation);
                break;
            case DelayedCall::Kind::remove_component:
                if (!call.target || !alive(call.target)) return in.fail("target", "not in play");
                break;
            case DelayedCall::Kind::destroy_object:
                if (!call.object || call.object->destroyed())
                    return in.fail("object", "not in the scene");
                break;
        }
    });
    if (io.loading() && io.ok()) {
        delayed_.clear();
        pending_calls_ = 0;
        for (Row& row : rows) {
            // Repeats share one entry but count singly: two rows with repeats 3 and 1 give two
            // entries and four pending calls.
            pending_calls_ += row.call.repeats;
            // The end hint places a row after those with the same due time, which keeps their
            // order.
            delayed_.emplace_hint(delayed_.end(), row.due, std::move(row.call));
        }
    }

    io.value("pointer", pointer_);
    io.value("pointer_held", pointer_held_);
    io.value("dragging", dragging_);
    io.value("press_start", press_start_);
    io.value("press_object", press_object_);
    io.value("drag_object", drag_object_);
    io.value("press_taken", press_taken_);
    io.value("pointer_known", pointer_known_);
    io.value("hovered", hovered_);
    io.value("pending_keys", pending_keys_);
    io.value("focused", focused_);
    io.value("held", held_);
    io.value("focus_index", focus_index_);
    io.value("ring_shown", ring_shown_);
    if (io.loading() && io.ok()) {
        for (Vec2 at : {pointer_, press_start_})
            if (std::abs(at.x) > kFarthest || std::abs(at.y) > kFarthest)
                return io.fail("pointer", "beyond the canvas");
        if (pending_keys_.size() > 64) return io.fail("pending_keys", "too many");
        // Saving requires that no routine runs, so any present now belongs to the state being
        // replaced.
        routines_.clear();
        keys_this_frame_.clear();
    }
}

}  // namespace ge
