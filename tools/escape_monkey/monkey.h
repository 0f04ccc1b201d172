#pragma once
// Long random play on one scene: taps and drags at random points and on shown objects, drags of
// bar slots onto objects, waits, pauses and resumes, one event in 20 the level's current hint
// played whole, and now and then the start of the level's walkthrough followed by random drops.
// After every event it checks the bar: slot i shows entry i of the list once the refills are due (a
// level's bar), the slot past the end is blank after a frame, no slot is left on the drag layer
// once the pointer is up, and no item is listed twice.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "play_script/play_script.h"

namespace ge {

class InventoryBar;

namespace monkey {

// How deep random play got: the most items held at once, items used (a drop that took an item
// out of the bar), level finishes, and the hint moves among the events; each also as reached
// before any walkthrough start.
struct Stages {
    std::size_t most_held = 0;
    long items_used = 0;
    long finishes = 0;
    long hint_moves = 0;  // events that played the action of the level's current hint
};

struct Report {
    long events = 0;
    long frames = 0;
    long walkthrough_prefixes = 0;
    long paused_events = 0;           // events played while the time scale was 0
    Stages stages;                    // all of the run
    Stages random_stages;             // before the first walkthrough start
    std::vector<std::string> faults;  // "event 123 (drag ...): slot 3 shows ... but entry 3 is ..."
    std::vector<std::string> last_events;  // the events before the first fault, oldest first
    bool ok() const { return faults.empty(); }
};

class Monkey {
  public:
    // Plays the scene (a build index or name) already known to the engine's build index.
    // `walkthrough`: a script whose first lines may be played before random play resumes.
    // `hints`: one event in 20 plays the action of the level's current hint, if it gives one.
    Monkey(Engine& engine, std::string scene, std::uint64_t seed,
           std::vector<play::Script> walkthroughs = {}, bool hints = true);

    // Plays `events` events from the scene's start, stopping at the first fault.
    Report run(long events);
    // Plays `events` more from where the last run or go_on left off.
    Report go_on(long events);
    // Called after every frame random play steps (a renderer drawing each one, for example).
    std::function<void()> after_frame;

    // The bar's faults as they stand; `after_frame`: a frame has passed since the last input,
    // `settled`: long enough for the delayed refills.
    static std::vector<std::string> bar_faults(const Engine& engine, bool after_frame,
                                               bool settled);

  private:
    void event();
    void reload();
    void frames(int n);
    Vec2 somewhere();
    Vec2 some_object();
    Vec2 some_slot();
    // A drop as a player who tries an item on what looks like its place: the slot of a held
    // item and one of the places the level's drop rows take it (anywhere when none).
    std::pair<Vec2, Vec2> aimed_drop();
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to);
    void walkthrough_prefix();
    // The action of the level's current hint, whole; false when no hint applies.
    bool hint_move();
    void check(bool after_frame, bool settled);
    // A pause or a menu does not last: the resume button, or the time scale back to 1.
    bool resume_if_paused();
    void count_stages(std::size_t held_before);

    Engine* engine_;
    std::string scene_;
    Random random_;
    std::vector<play::Script> walkthroughs_;
    bool hints_ = true;
    Report report_;
    std::string last_;                 // the event being played, for fault messages
    std::vector<std::string> recent_;  // the last events played
    double last_input_ = 0.0;          // game time of the last tap, drag or key
    bool dropping_ = false;            // the event is a drag of a bar slot
    bool hinted_ = false;              // the event played the current hint's action
};

// The walkthrough scripts of a level: tests/scripts/<scene name>/walkthrough*.play.
std::vector<play::Script> walkthroughs_for(const Engine& engine, const std::string& scene);

}  // namespace monkey
}  // namespace ge
