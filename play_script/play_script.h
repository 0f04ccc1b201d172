#pragma once
// The play-script runner: plays parsed scripts (play_text/) on an engine, one frame at a time.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "play_text/play_text.h"

namespace ge {
namespace play {

// ---- running ----

// Writes a picture of the engine's current frame; false with a reason on failure.
using ScreenshotWriter =
    std::function<bool(Engine&, const std::filesystem::path&, std::string& error)>;
// The default writer: the draw list as text, one `ge::describe` line per item.
bool write_draw_list_text(Engine& engine, const std::filesystem::path& file, std::string& error);

struct RunResult {
    std::vector<std::string> failures;  // "FILE:LINE: expected ..., found ..."
    std::vector<std::string> notes;     // failures of `try` lines
    bool ok() const { return failures.empty(); }
};

// Where the runner's taps and drags go. The default goes straight into the engine's pointer
// path; a browser host sends each one out as a real touch and is busy until it has arrived.
class Finger {
  public:
    virtual ~Finger() = default;
    virtual void down(Vec2 canvas) = 0;
    virtual void move(Vec2 canvas) = 0;
    virtual void up(Vec2 canvas) = 0;
    // True while something the host was asked for (a touch, a picture) is still on its way:
    // the runner steps no frame until it is done.
    virtual bool busy() const { return false; }
};

class EngineFinger : public Finger {
  public:
    explicit EngineFinger(Engine& engine) : engine_(&engine) {}
    void down(Vec2 canvas) override { engine_->pointer_down(canvas); }
    void move(Vec2 canvas) override { engine_->pointer_move(canvas); }
    void up(Vec2 canvas) override { engine_->pointer_up(canvas); }

  private:
    Engine* engine_;
};

// Plays a script one frame at a time: `begin`, then `advance` once per front-end frame until
// it returns false. Each advance steps the engine by at most one frame of 1/60 s (none while
// the finger is busy); lines that need no frame (expect, screenshot) run within it.
class Runner {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr double kWaitUntilLimit = 30.0;  // seconds
    static constexpr int kUntilTries = 12;
    static constexpr double kUntilSpacing = 0.5;  // seconds between tries
    // `key NAME until ...`: one key a frame, enough to go round any screen's focus.
    static constexpr int kKeyTries = 100;
    static constexpr int kSeekPresses = 40;
    // `follow hints`: how long to wait for a hint or the finish when none applies, and how many
    // times a hint may come back (after its action, straight away or later) before the level is
    // taken to be going round in circles.
    static constexpr double kHintWaitLimit = 10.0;  // seconds
    static constexpr int kHintReturns = 3;
    // However its lines add up, a script ends after 4 hours of frames, never running on for days.
    static constexpr long kLongestScriptFrames = 4L * 3600 * 60;

    explicit Runner(Engine& engine);

    ScreenshotWriter screenshot_writer = write_draw_list_text;
    long most_frames = kLongestScriptFrames;  // a script that would play longer fails there
    std::filesystem::path screenshot_dir = ".";
    // Where taps and drags go; the engine's own pointer path unless a host sets its finger.
    void set_finger(Finger* finger) { finger_ = finger ? finger : &engine_finger_; }

    // Starts a parsed script. Without a loaded scene and without a leading `scene` line, the
    // lowest build index loads first. A failing `expect` is reported and the script goes on;
    // any other failing line ends it. `try` lines only note their failure. A drag takes the
    // first bar slot showing the sprite, else a shown object of that name (a dragged widget).
    // Screenshot files are relative paths inside `screenshot_dir` (the parser refuses others).
    void begin(const Script& script);
    // Plays on until the next frame has been stepped; false once the script has ended.
    bool advance();
    bool finished() const { return finished_; }
    const RunResult& result() const { return result_; }
    long frames() const { return frames_; }  // frames this runner has stepped

    // Headless: begin, then advance until the end.
    RunResult run(const Script& script);
    // Ends the run at the next advance (a window closed, for example).
    void request_stop() { stop_requested_ = true; }

    // Steps one frame of 1/60 s outside any script.
    void step_frame();

    // Outcome of one check or action: empty when it held.
    struct Outcome {
        bool ok = true;
        std::string found;     // what was there instead
        std::string expected;  // overrides the command's own wording when set
    };
    Outcome check(const Condition& condition);

  private:
    // One pointer event of a tap or drag; a frame passes after each.
    struct Touch {
        enum class Kind { down, move, up } kind;
        Vec2 at;
    };
    // What the line being played has done so far, for lines that take many frames.
    struct LineState {
        int phase = 0;                           // 0 before its first step
        long counter = 0;                        // frames waited, tries made, room switches pressed
        std::map<std::string, long> pressed_at;  // seek: room switch -> when last pressed
        std::string last_switch;                 // seek: the last room switch pressed
    };

    void finish_line(const Command& command, const Outcome& outcome);
    // The line's next step: nullopt while it has queued touches or frames.
    std::optional<Outcome> resume(const Command& command);
    std::optional<Outcome> resume_once(const Command& command);
    Outcome act(const Command& command);  // the tap or press of a line, once
    Outcome load(const std::string& scene);
    Outcome resume_run(const std::string& scene);
    Outcome quit();
    Outcome tap_object(const std::string& name);
    Outcome tap_slot(const std::string& sprite);
    Outcome press(const std::string& operation);
    Outcome tap_at(SceneObject& object);
    Outcome tap_point(Vec2 canvas);
    std::optional<Outcome> repeat_until(const Command& command);
    Outcome drag(const Command& command);
    std::optional<Outcome> wait_until(const Condition& condition);
    std::optional<Outcome> seek(const std::string& name);
    Outcome screenshot(const std::string& file);
    Outcome expect(const Condition& condition);
    std::optional<Outcome> follow_hints(const Command& command);
    void wait_frames(long frames) { waits_ += std::max(0L, frames); }
    std::size_t queued_frames() const { return touches_.size() + waits_; }

    Engine* engine_;
    EngineFinger engine_finger_;
    Finger* finger_;
    Script script_;
    RunResult result_;
    std::size_t next_line_ = 0;
    const Command* line_ = nullptr;  // the line being played
    LineState state_;
    std::deque<Touch> touches_;  // queued pointer events, each followed by a frame
    long waits_ = 0;             // queued frames to let pass after the touches
    bool frame_owed_ = false;    // a touch went out: its frame steps once the finger is idle
    bool finished_ = true;
    long frames_ = 0;
    long first_frame_ = 0;  // frames_ when the script began
    // Positions in everything the log was written, counting its dropped lines.
    std::uint64_t log_mark_ = 0;       // lines before this were seen by an earlier `expect log`
    std::uint64_t log_match_end_ = 0;  // just past the line the last log check matched
    std::uint64_t sound_mark_ = 0;     // sounds asked before the last acting line began
    std::uint64_t answer_mark_ = 0;    // answers shown before the last acting line began
    bool stop_requested_ = false;
    bool quit_ = false;  // the script's `quit` ended the game

    // `follow hints`: the hint whose action is playing, and the line of it being played.
    struct Following {
        std::string hint;                    // empty until the level is first asked
        Script action;                       // a copy: the level's own may go with its scene
        bool playing = false;                // the action is under way
        std::size_t next = 0;                // the action's next line
        const Command* line = nullptr;       // the action's line being played
        std::string before;                  // the level's state before the action
        std::map<std::string, int> returns;  // times each hint came back after its action
        long waited = 0;                     // frames waited for a hint to apply
    };
    Following following_;
};

}  // namespace play
}  // namespace ge
