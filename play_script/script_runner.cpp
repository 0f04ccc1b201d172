// Plays a parsed script line by line: scenes, waits, expectations, screenshots, retries.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>

#include "platform/file_output.h"
#include "platform/number_text.h"
#include "platform/scene.h"
#include "play_script/play_script.h"
#include "progress/progress.h"

namespace ge::play {
namespace {

using Kind = Command::Kind;

std::string point_text(Vec2 p) {
    return number_text(p.x) + " " + number_text(p.y);
}

// A line that does something to the game, rather than waiting, looking or taking a picture:
// `expect sound` and `expect answered` look at what was asked to play and shown since the last
// one began.
bool acts(const Command& c) {
    return c.kind != Kind::expect && c.kind != Kind::wait && c.kind != Kind::wait_until &&
           c.kind != Kind::screenshot;
}

// Rounds to the nearest whole frame: 0.5 s is 30 frames and 30 s is 1800, while 0.005 s is 0.3 of
// a frame and becomes none.
long frames_for(double seconds) {
    return std::lround(seconds / Runner::kFrame);
}

// Newlines at the end go first, so they leave no stray semicolon: a report of "a", "b" and a final
// newline becomes "a;b".
std::string one_line(const std::string& text) {
    std::string out = text;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    std::replace(out.begin(), out.end(), '\n', ';');
    return out;
}

}  // namespace

// Gives the words that follow "expected" in a failure message. finish_line and follow_hints use
// them when the outcome brings no wording of its own.
std::string expected_of(const Command& c) {
    switch (c.kind) {
        case Kind::scene:
            return "scene " + quoted_if_needed(c.target) + " to load";
        case Kind::tap:
            return "to tap " + quoted_if_needed(c.target);
        case Kind::tap_at:
            return "to tap at " + point_text(c.point);
        case Kind::drag_from:
            return "to drag from " + point_text(c.point) + " to " + point_text(c.end);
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
            // The 30 s is written out here and must change together with kWaitUntilLimit.
            return describe(c.condition) + " within 30 s";
        case Kind::seek:
            return "to reach " + quoted_if_needed(c.target);
        case Kind::expect:
            return describe(c.condition);
        case Kind::screenshot:
            return "to write screenshot " + in_quotes(c.target);
        case Kind::key:
            return "to press key " + quoted_if_needed(c.target);
        case Kind::resume:
            return "the saved run of " + quoted_if_needed(c.target) + " to resume";
        case Kind::quit:
            return "the game to save and end";
        case Kind::follow_hints:
            return "the hints to lead to the finish";
    }
    return {};
}

// finger_ starts out pointing at a member of this same object, so it relies on the runner staying
// where it was built.
Runner::Runner(Engine& engine)
    : engine_(&engine), engine_finger_(engine), finger_(&engine_finger_) {}

void Runner::step_frame() {
    // The frame is counted after the step, so a step that throws is not counted.
    engine_->step(kFrame);
    ++frames_;
}

RunResult Runner::run(const Script& script) {
    begin(script);
    while (advance()) {
    }
    return result_;
}

void Runner::begin(const Script& script) {
    // The runner keeps its own copy because line_ points into its command list while a line plays.
    // The caller's script may go away after this call.
    script_ = script;
    result_ = {};
    next_line_ = 0;
    line_ = nullptr;
    state_ = {};
    following_ = {};
    touches_.clear();
    waits_ = 0;
    frame_owed_ = false;
    stop_requested_ = false;
    quit_ = false;
    finished_ = false;
    // frames_ runs on across scripts, so the limit in advance is measured from here.
    first_frame_ = frames_;

    bool starts_with_scene =
        !script_.commands.empty() && script_.commands.front().kind == Kind::scene;
    if (engine_->scene() || starts_with_scene) return;
    const auto& entries = engine_->build_index();
    // The entries need not be in order of index: with 3, 1 and 2 listed, scene 1 is loaded.
    auto lowest = std::min_element(entries.begin(), entries.end(),
                                   [](const auto& a, const auto& b) { return a.index < b.index; });
    Outcome first = lowest == entries.end() ? Outcome{false, "an empty build index", {}}
                                            : load(std::to_string(lowest->index));
    if (first.ok) return;
    result_.failures.push_back(script_.file + ":1: expected the first scene to load, found " +
                               first.found);
    finished_ = true;
}

// Each pass of the loop either steps a frame and returns, or does work that needs none and goes
// round again, so several `expect` lines can run in one call. Owed frames come before queued
// touches, touches before waits, and waits before the line is resumed. True can also mean that the
// finger was busy and nothing was stepped.
bool Runner::advance() {
    while (!finished_) {
        if (finger_->busy()) return true;  // a touch or picture on its way: no frame yet
        // Lets the line that quit finish and its queue run out first. A script line after it could
        // not be played, so it is reported as a failure.
        if (quit_ && queued_frames() == 0 && !line_) {
            if (next_line_ < script_.commands.size())
                result_.failures.push_back(script_.file + ":" +
                                           std::to_string(script_.commands[next_line_].line) +
                                           ": the game has ended (quit) before this line");
            finished_ = true;
            break;
        }
        if (stop_requested_) {
            if (next_line_ < script_.commands.size())
                result_.failures.push_back(script_.file + ":" +
                                           std::to_string(script_.commands[next_line_].line) +
                                           ": stopped before this line");
            finished_ = true;
            break;
        }
        if (frames_ - first_frame_ >= most_frames) {
            const int line = line_ ? line_->line : 0;
            result_.failures.push_back(script_.file + ":" + std::to_string(line) +
                                       ": the script has played " + std::to_string(most_frames) +
                                       " frames, the most a script may");
            finished_ = true;
            break;
        }
        try {
            if (frame_owed_) {
                frame_owed_ = false;
                step_frame();
                return true;
            }
            if (!touches_.empty()) {
                Touch touch = touches_.front();
                touches_.pop_front();
                switch (touch.kind) {
                    case Touch::Kind::down:
                        finger_->down(touch.at);
                        break;
                    case Touch::Kind::move:
                        finger_->move(touch.at);
                        break;
                    case Touch::Kind::up:
                        finger_->up(touch.at);
                        break;
                }
                // Going round the loop asks busy() again before the frame is stepped, so the
                // engine does not move on while a host is still delivering the touch. A queued
                // down and up take two frames in all.
                frame_owed_ = true;
                continue;
            }
            if (waits_ > 0) {
                --waits_;
                step_frame();
                return true;
            }
            if (!line_) {
                if (next_line_ == script_.commands.size()) {
                    finished_ = true;
                    break;
                }
                // The counter moves on as the line begins, so next_line_ - 1 is the line begun
                // last, which the handler below relies on.
                line_ = &script_.commands[next_line_++];
                state_ = {};
                following_ = {};
                // The marks are set before the line acts, so its own sounds and answers lie after
                // them. `follow hints` counts as one acting line: the lines of its actions do not
                // pass through here.
                if (acts(*line_)) {
                    sound_mark_ = engine_->sounds_asked().count();
                    answer_mark_ = engine_->answers_shown().count();
                }
            }
            // Without an outcome line_ stays set: the queue is played out and the same line is
            // resumed. If nothing was queued, it is resumed at once within this call.
            if (std::optional<Outcome> outcome = resume(*line_)) finish_line(*line_, *outcome);
        } catch (const std::exception& error) {
            // What the failed line had queued must not play into the next one, since the script
            // goes on after a `try` line or an `expect`.
            touches_.clear();
            waits_ = 0;
            frame_owed_ = false;
            const std::string why = std::string("an error: ") + error.what();
            if (line_ || next_line_ > 0) {
                finish_line(line_ ? *line_ : script_.commands[next_line_ - 1], {false, why, {}});
            } else {  // the frame of the first scene, before any line
                result_.failures.push_back(script_.file +
                                           ":1: expected the first scene to play, found " + why);
                finished_ = true;
            }
        }
    }
    return false;
}

void Runner::finish_line(const Command& command, const Outcome& outcome) {
    line_ = nullptr;
    // A line that held leaves no trace in the result; only failures and notes are kept.
    if (outcome.ok) return;
    std::string where = script_.file + ":" + std::to_string(command.line) + ": ";
    std::string expected = outcome.expected.empty() ? expected_of(command) : outcome.expected;
    std::string message = "expected " + expected + ", found " + outcome.found;
    // Comes before the failure list, so a failed `try` line neither spoils the result nor ends the
    // script, whatever its kind.
    if (command.attempt) {
        result_.notes.push_back(where + "try failed: " + message);
        return;
    }
    result_.failures.push_back(where + message);
    if (command.kind != Kind::expect) finished_ = true;  // later lines rely on this one
}

// Called again each time the line's queue has run out. Taps, presses and keys take the repeating
// path only when they carry an `until`.
std::optional<Runner::Outcome> Runner::resume(const Command& c) {
    switch (c.kind) {
        case Kind::tap:
        case Kind::tap_at:
        case Kind::tap_slot:
        case Kind::press:
        case Kind::key:
            return c.until ? repeat_until(c) : resume_once(c);
        case Kind::wait_until:
            return wait_until(c.condition);
        case Kind::seek:
            return seek(c.target);
        case Kind::follow_hints:
            return follow_hints(c);
        default:
            return resume_once(c);
    }
}

// A line that acts once: its outcome when it needs no frame, else once its frames have passed.
std::optional<Runner::Outcome> Runner::resume_once(const Command& c) {
    // The first call acts, the second only reports success. `wait 0.5` queues 30 frames and
    // returns nothing; when they have passed, this line ends it.
    if (state_.phase++ > 0) return Outcome{};
    Outcome outcome;
    switch (c.kind) {
        case Kind::scene:
            outcome = load(c.target);
            break;
        case Kind::tap:
        case Kind::tap_at:
        case Kind::tap_slot:
        case Kind::press:
            outcome = act(c);
            break;
        case Kind::drag_to:
        case Kind::drag_by:
        case Kind::drag_from:
            outcome = drag(c);
            break;
        case Kind::wait:
            wait_frames(frames_for(c.seconds));
            break;
        case Kind::screenshot:
            outcome = screenshot(c.target);
            break;
        case Kind::key:  // goes down for the frame that follows
            engine_->key_down(c.target);
            wait_frames(1);
            break;
        case Kind::resume:
            outcome = resume_run(c.target);
            break;
        case Kind::quit:
            outcome = quit();
            break;
        case Kind::expect:
            outcome = expect(c.condition);
            break;
        // resume sends these kinds elsewhere; they are listed so that the switch names every kind.
        case Kind::wait_until:
        case Kind::seek:
        case Kind::follow_hints:
            break;
    }
    // A failure is reported at once, even with frames queued. A line that queued nothing is
    // finished in this same call.
    if (!outcome.ok || queued_frames() == 0) return outcome;
    return std::nullopt;
}

Runner::Outcome Runner::expect(const Condition& condition) {
    log_match_end_ = log_mark_;
    Outcome outcome = check(condition);
    // A matched `expect log` line is used up: the next one looks after it, and a repeat of it
    // written from now on is a line of its own rather than part of its count.
    if (outcome.ok && condition.kind == Condition::Kind::log && !condition.negated) {
        log_mark_ = log_match_end_;
        engine_->log().end_repeats();
    }
    return outcome;
}

Runner::Outcome Runner::act(const Command& c) {
    switch (c.kind) {
        case Kind::tap:
            return tap_object(c.target);
        case Kind::tap_slot:
            return tap_slot(c.target);
        case Kind::tap_at:
            return tap_point(c.point);
        // Only presses arrive here, since both callers handle keys themselves.
        default:
            return press(c.target);
    }
}

Runner::Outcome Runner::resume_run(const std::string& scene) {
    Progress* progress = engine_->services().progress;
    const BuildEntry* entry = engine_->build_entry(scene);
    if (!entry) {
        int index = -1;
        auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
        // The whole text must be a number: "3" is looked up as an index, "3a" is not.
        if (ec == std::errc() && end == scene.data() + scene.size())
            entry = engine_->build_entry(index);
    }
    if (!entry) return {false, "no scene " + scene + " in the build index", {}};
    // This text stands when there is no progress service; otherwise resume gets it to fill in its
    // own reason.
    std::string error = "the game keeps no progress";
    if (!progress || !progress->resume(entry->name, error)) return {false, error, {}};
    wait_frames(1);
    return {};
}

// Saves as a closing window does; the script ends here.
Runner::Outcome Runner::quit() {
    // Set before anything can fail, so the script ends here even if a `try quit` could not save.
    // The app is told to quit only when saving reported no error or there is no progress service.
    quit_ = true;
    if (Progress* progress = engine_->services().progress)
        if (std::string error = progress->quit(); !error.empty()) return {false, error, {}};
    engine_->services().app->quit();
    return {};
}

Runner::Outcome Runner::load(const std::string& scene) {
    LoadReport report;
    if (!engine_->load_scene(scene, report)) {
        // The report may have many lines, but a failure is kept as one.
        std::string why = one_line(report.text());
        return {false, why.empty() ? "it did not load" : why, {}};
    }
    // The queued frame passes before the next line looks at the new scene.
    wait_frames(1);
    return {};
}

// One check a frame until it holds or 30 s have passed.
std::optional<Runner::Outcome> Runner::wait_until(const Condition& condition) {
    Outcome held = check(condition);
    if (held.ok) return Outcome{};
    // The check comes first, so a condition that already holds costs no frame. At the limit 1800
    // frames have passed and this was check 1801; its finding becomes the failure.
    if (state_.counter == frames_for(kWaitUntilLimit)) return held;
    ++state_.counter;
    wait_frames(1);
    return std::nullopt;
}

// One try per call: the condition, else the tap or press and the rest of half a second (a key
// and one frame).
std::optional<Runner::Outcome> Runner::repeat_until(const Command& c) {
    Outcome held = check(*c.until);
    if (held.ok) return Outcome{};
    const long tries = state_.counter;
    const bool key = c.kind == Kind::key;
    // The condition is checked once more after the last try: 12 taps have 13 checks around them.
    if (tries == (key ? kKeyTries : kUntilTries)) {
        std::string what = key ? " keys" : c.kind == Kind::press ? " presses" : " taps";
        held.expected = describe(*c.until) + " after " + std::to_string(tries) + what;
        return held;
    }
    if (key) {  // one key a frame
        engine_->key_down(c.target);
        wait_frames(1);
        ++state_.counter;
        return std::nullopt;
    }
    Outcome done = act(c);
    // A tap or press that cannot be made fails the line at once instead of using up the remaining
    // tries.
    if (!done.ok) return done;
    // The frames act has queued count towards the half second: with two touches queued, 28 more
    // are added to make 30. If more than 30 were queued, wait_frames turns the negative number
    // into none.
    wait_frames(frames_for(kUntilSpacing) - static_cast<long>(queued_frames()));
    ++state_.counter;
    return std::nullopt;
}

// Inside the screenshot folder for real: no folder is made, and no symbolic link leads out of it
// or is written through.
Runner::Outcome Runner::screenshot(const std::string& file) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path dir = screenshot_dir.empty() ? fs::path(".") : screenshot_dir;
    // Resolves symbolic links and needs the folder to exist, so the comparison below is between
    // real places.
    const fs::path root = fs::canonical(dir, ec);
    if (ec || !fs::is_directory(root)) return {false, "no screenshot folder " + dir.string(), {}};
    const fs::path path = screenshot_dir / file;  // as the writer is given it
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const fs::path folder = fs::canonical(parent, ec);
    if (ec || !fs::is_directory(folder))
        return {false, "no folder " + parent.string() + " (screenshots make none)", {}};
    // For a root of /a/shots, /a/shots/x gives "x" and the root itself ".", while /a/shots2 gives
    // "../shots2" and is refused. Comparing whole path parts keeps a folder with a similar name
    // from passing as the root.
    const fs::path inside = folder.lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..")
        return {false, path.string() + " leads out of the screenshot folder " + dir.string(), {}};
    // symlink_status looks at the link itself, so a link whose target does not exist is found too.
    // A file not yet there is no link and passes.
    if (fs::is_symlink(fs::symlink_status(path, ec)))
        return {false, path.string() + " is a symbolic link", {}};
    std::string error;
    // An empty writer is tested before it is called, and error is then still empty, which selects
    // the second message.
    if (!screenshot_writer || !screenshot_writer(*engine_, path, error))
        return {false, error.empty() ? "no screenshot writer" : error, {}};
    return {};
}

bool write_draw_list_text(Engine& engine, const std::filesystem::path& file, std::string& error) {
    std::string text;
    for (const DrawItem& item : engine.draw_list()) text += ge::describe(item) + '\n';
    // An empty error text means the file was written; the return value follows from it.
    error = write_file_replacing(file, text);
    return error.empty();
}

}  // namespace ge::play
