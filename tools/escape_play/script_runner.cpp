// Plays a parsed script line by line: scenes, waits, expectations, screenshots, retries.

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>

#include "platform/scene.h"
#include "tools/escape_play/play_script.h"

namespace ge::play {
namespace {

using Kind = Command::Kind;

long frames_for(double seconds) {
    // Rounds to the nearest frame, so a quotient of 5.9999 from inexact division still gives 6
    // frames. A time under half a frame gives 0, no wait at all.
    return std::lround(seconds / Runner::kFrame);
}

// The default wording of what a line expected.
std::string expected_of(const Command& c) {
    // There is no default, so compilers that check switches over enums can warn when a new Kind
    // has no wording here.
    switch (c.kind) {
        case Kind::scene:
            return "scene " + quoted_if_needed(c.target) + " to load";
        case Kind::tap:
            return "to tap " + quoted_if_needed(c.target);
        case Kind::tap_slot:
            return "to tap slot " + in_quotes(c.target);
        case Kind::press:
            return "to press " + quoted_if_needed(c.target);
        case Kind::drag_to:
        case Kind::drag_by:
            return "to drag " + in_quotes(c.target);
        case Kind::wait:
            return "to wait";
        case Kind::wait_until:
            // The 30 is written out and not taken from kWaitUntilLimit, which sets the real limit
            // in wait_until(); change the two together.
            return describe(c.condition) + " within 30 s";
        case Kind::seek:
            return "to reach " + quoted_if_needed(c.target);
        case Kind::expect:
            return describe(c.condition);
        case Kind::screenshot:
            return "to write screenshot " + in_quotes(c.target);
        case Kind::key:
            return "to press key " + quoted_if_needed(c.target);
    }
    return {};
}

std::string one_line(const std::string& text) {
    std::string out = text;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    // The newlines at the end are gone by now, or they would turn into semicolons as well:
    // "a\nb\n" becomes "a;b".
    std::replace(out.begin(), out.end(), '\n', ';');
    return out;
}

}  // namespace

Runner::Runner(Engine& engine) : engine_(&engine) {}

void Runner::step_frame() {
    engine_->step(kFrame);
    // Counts over the runner's whole life, not per run(): repeat_until() measures with it, and the
    // monkey adds it to its report.
    ++frames_;
    if (on_frame) on_frame(*engine_);
}

void Runner::wait_frames(long frames) {
    // Zero or a negative number returns at once, which repeat_until() relies on. A stop request is
    // seen before each frame, so a long wait ends early.
    for (long i = 0; i < frames && !stopped(); ++i) step_frame();
}

RunResult Runner::run(const Script& script) {
    RunResult result;
    // Forgets a stop asked for in an earlier run, so the same runner can play another script.
    stop_requested_ = false;
    auto where = [&](int line) { return script.file + ":" + std::to_string(line) + ": "; };

    bool starts_with_scene =
        !script.commands.empty() && script.commands.front().kind == Kind::scene;
    // Only a game with no scene yet is given one, the lowest in the build index. With a scene
    // already loaded the script plays on in it, which is how the monkey plays a hint's action in
    // the middle of a level.
    if (!engine_->scene() && !starts_with_scene) {
        const auto& entries = engine_->build_index();
        auto lowest =
            std::min_element(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a.index < b.index; });
        Outcome first = lowest == entries.end() ? Outcome{false, "an empty build index", {}}
                                                : load(std::to_string(lowest->index));
        if (!first.ok) {
            result.failures.push_back(where(1) + "expected the first scene to load, found " +
                                      first.found);
            return result;
        }
    }

    for (const Command& command : script.commands) {
        if (stopped()) {
            // A stop counts as a failure, so a script cut short does not pass for one that ran to
            // its end.
            result.failures.push_back(where(command.line) + "stopped before this line");
            break;
        }
        Outcome outcome;
        try {
            outcome = perform(command);
        } catch (const std::exception& error) {
            // An exception becomes a failed outcome, so it gets the same message with file and
            // line, and a line marked as a try can still fail without ending the script.
            outcome = {false, std::string("an error: ") + error.what(), {}};
        }
        if (outcome.ok) continue;
        // An outcome may bring its own wording, as repeat_until() does to name the number of
        // tries.
        std::string expected = outcome.expected.empty() ? expected_of(command) : outcome.expected;
        std::string message = "expected " + expected + ", found " + outcome.found;
        if (command.attempt) {
            result.notes.push_back(where(command.line) + "try failed: " + message);
            continue;
        }
        result.failures.push_back(where(command.line) + message);
        if (command.kind != Kind::expect) break;  // later lines rely on this one
    }
    return result;
}

Runner::Outcome Runner::perform(const Command& c) {
    switch (c.kind) {
        case Kind::scene:
            return load(c.target);
        case Kind::tap:
        case Kind::tap_slot:
        case Kind::press:
            return c.until ? repeat_until(c) : act(c);
        case Kind::drag_to:
        case Kind::drag_by:
            return drag(c);
        case Kind::wait:
            wait_frames(frames_for(c.seconds));
            // An empty Outcome means success; the failing paths fill in `found`.
            return {};
        case Kind::wait_until:
            return wait_until(c.condition);
        case Kind::seek:
            return seek(c.target);
        case Kind::screenshot:
            return screenshot(c.target);
        case Kind::key:  // goes down for the frame that follows
            engine_->key_down(c.target);
            step_frame();
            return {};
        case Kind::expect: {
            // Begins at the current mark, so the mark moves only if check() moves the end of the
            // match. A negated `expect log` passes because a line is absent, so it uses up
            // nothing.
            log_match_end_ = log_mark_;
            Outcome outcome = check(c.condition);
            // A matched `expect log` line is used up: the next one looks after it.
            if (outcome.ok && c.condition.kind == Condition::Kind::log && !c.condition.negated)
                log_mark_ = log_match_end_;
            return outcome;
        }
    }
    return {};
}

Runner::Outcome Runner::act(const Command& c) {
    switch (c.kind) {
        case Kind::tap:
            return tap_object(c.target);
        case Kind::tap_slot:
            return tap_slot(c.target);
        // perform() sends only taps, slot taps and presses here, so what is left is a press.
        default:
            return press(c.target);
    }
}

Runner::Outcome Runner::load(const std::string& scene) {
    LoadReport report;
    if (!engine_->load_scene(scene, report)) {
        std::string why = one_line(report.text());
        return {false, why.empty() ? "it did not load" : why, {}};
    }
    // One frame is played so that the new scene has run once before the next line looks at it.
    step_frame();
    return {};
}

Runner::Outcome Runner::wait_until(const Condition& condition) {
    const long limit = frames_for(kWaitUntilLimit);
    // Checks first, then steps: a condition that already holds costs no frame, and the last check
    // comes after the last frame. With a limit of 3 frames there are 4 checks. On timeout the last
    // failed check is returned, so the message tells what was found at the end.
    for (long waited = 0;; ++waited) {
        Outcome held = check(condition);
        if (held.ok) return {};
        if (waited == limit || stopped()) return held;
        step_frame();
    }
}

Runner::Outcome Runner::repeat_until(const Command& c) {
    const long spacing = frames_for(kUntilSpacing);
    for (int tries = 0;; ++tries) {
        // Checked before acting, so nothing is tapped when the condition already holds, and once
        // more after the last try.
        Outcome held = check(*c.until);
        if (held.ok) return {};
        if (tries == kUntilTries || stopped()) {
            std::string what = c.kind == Kind::press ? " presses" : " taps";
            held.expected = describe(*c.until) + " after " + std::to_string(tries) + what;
            return held;
        }
        long start = frames_;
        Outcome done = act(c);
        // An action that cannot be done ends the loop with its own reason instead of being tried
        // again.
        if (!done.ok) return done;
        // The spacing runs from the start of the action: with a spacing of 30 frames and a tap
        // that took 4, 26 are waited. A slower action leaves zero or less, and the next check
        // follows at once.
        wait_frames(spacing - (frames_ - start));
    }
}

Runner::Outcome Runner::screenshot(const std::string& file) {
    std::filesystem::path path = screenshot_dir / file;
    std::error_code ignored;
    // The error code keeps this from throwing; a folder that could not be made is left for the
    // writer to run into.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
    std::string error;
    // An unset writer is tested before it is called, since calling an empty std::function throws.
    // The fallback text is also used when a writer fails without giving a reason.
    if (!screenshot_writer || !screenshot_writer(*engine_, path, error))
        return {false, error.empty() ? "no screenshot writer" : error, {}};
    return {};
}

bool write_draw_list_text(Engine& engine, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    for (const DrawItem& item : engine.draw_list()) out << ge::describe(item) << '\n';
    // Pushes the buffered text out, so that a failed write shows in the stream's state before it
    // is tested.
    out.flush();
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

}  // namespace ge::play
