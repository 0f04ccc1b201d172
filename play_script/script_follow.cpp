// `follow hints`: the level's current hint, its action played line by line, again until the
// level is finished. A hint whose action changes nothing, or that keeps coming back, fails.

#include "levels/framework/hint_giver.h"
#include "platform/scene.h"
#include "play_script/play_script.h"

namespace ge::play {

std::optional<Runner::Outcome> Runner::follow_hints(const Command&) {
    Following& f = following_;
    const std::string named = "hint " + in_quotes(f.hint);
    if (f.line) {  // a line of the action has been playing
        std::optional<Outcome> played = resume(*f.line);
        if (!played) return std::nullopt;
        const Command& line = *f.line;
        f.line = nullptr;
        // A `try` line of an action is one that may not be needed (a window already closed).
        if (!played->ok && !line.attempt) {
            const std::string expected =
                played->expected.empty() ? expected_of(line) : played->expected;
            return Outcome{false, played->found,
                           named + ", line " + std::to_string(line.line) + " (" + line.source +
                               "), " + expected};
        }
    }
    if (!engine_->scene()) return Outcome{false, "no scene", {}};
    HintGiver* giver = find_hint_giver(*engine_->scene());
    if (!giver) return Outcome{false, "no level that gives hints in this scene", {}};
    if (f.playing && f.next < f.action.commands.size()) {
        f.line = &f.action.commands[f.next++];
        state_ = {};
        return std::nullopt;
    }
    if (f.playing) {
        f.playing = false;
        if (giver->state_fingerprint() == f.before)
            return Outcome{false, "the level as it was", named + "'s action to change the level"};
    }
    if (giver->escaped()) return Outcome{};
    HintGiver::Current current = giver->hint_for_script();
    if (!current.action) {  // a step may still be settling: a delayed call, an animation
        if (f.waited == std::lround(kHintWaitLimit / kFrame))
            return Outcome{false, "no hint that applies and the level not finished",
                           "a hint or the finish within 10 s"};
        ++f.waited;
        wait_frames(1);
        return std::nullopt;
    }
    f.waited = 0;
    if (auto [seen, first] = f.returns.try_emplace(current.name, 0); !first) {
        if (++seen->second == kHintReturns)
            return Outcome{false, "it back " + std::to_string(kHintReturns) + " times",
                           "hint " + in_quotes(current.name) + " to lead on"};
    }
    f.hint = current.name;
    f.action = *current.action;
    f.next = 0;
    f.playing = true;
    f.before = giver->state_fingerprint();
    return std::nullopt;
}

}  // namespace ge::play
