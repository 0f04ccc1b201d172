#pragma once
// The engine: one main loop, stepped by the front-end frame by frame with the elapsed time.
// Deterministic: it never reads a wall clock.
//
// A scene that replaces another stops the old one's looping clips before the new one starts.
//
// One frame (step):  start-ups -> physics steps (0.02 s of scaled time each) -> hover
//   -> host services' own steps -> frame steps -> delayed calls due -> routines -> cross-fades ->
//   end of frame (destroys, background loads finishing).
// Pointer and key input arrive between frames and are dispatched at once.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "binding.h"
#include "component_registry.h"
#include "debug_log.h"
#include "draw_list.h"
#include "focus.h"
#include "geometry.h"
#include "recent_list.h"
#include "scene.h"
#include "scene_file.h"
#include "services.h"
#include "sprite.h"

namespace ge {

class Graphic;
class StateIo;

// Seeded random source; the same seed gives the same numbers on every platform.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}
    void seed(std::uint64_t s) { state_ = s; }
    std::uint64_t state() const { return state_; }
    std::uint64_t next();
    // Whole number in [min, max); min when max <= min.
    int range(int min, int max);
    float unit();  // [0, 1)

  private:
    std::uint64_t state_;
};

// A background scene load: done after at least one frame, then the scene is replaced.
struct AsyncLoad {
    int build_index = -1;
    bool done = false;
    bool failed = false;
    long requested_frame = 0;
};

// Drawn over the scene and offered pointer presses first (ad banners, ad overlays).
class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual void draw(DrawList& list) const = 0;
    // True when the overlay takes the press.
    virtual bool pointer_down(Vec2) { return false; }
};

// Where the game's clock, frame count, time scale and random source stand: taken when a scene
// starts, so a replay of that scene can start from exactly the same place.
struct TimeBase {
    long frame = 0;
    double time = 0.0;
    double unscaled_time = 0.0;
    float time_scale = 1.0f;
    std::uint64_t random = 1;
};

// Sees every frame and every input the engine is given, before the engine acts on it, and each
// scene as it is installed, before its start-ups run (the run journal).
class InputObserver {
  public:
    enum class Pointer { down, move, up };
    virtual ~InputObserver() = default;
    virtual void scene_starting() = 0;
    // The scene's start-ups have run: the scene as loaded (checkpoints are kept against it).
    virtual void scene_started() {}
    virtual void frame(double dt) = 0;
    virtual void pointer(Pointer kind, Vec2 canvas) = 0;
    virtual void key(std::string_view key) = 0;
};

class Engine {
  public:
    static constexpr double kPhysicsStep = 0.02;

    Engine(ContentLibrary& content, const ComponentRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    ContentLibrary& content() { return *content_; }
    const ComponentRegistry& registry() const { return *registry_; }
    DebugLog& log() { return log_; }
    const DebugLog& log() const { return log_; }
    SoundsAsked& sounds_asked() { return sounds_asked_; }
    const SoundsAsked& sounds_asked() const { return sounds_asked_; }
    AnswersShown& answers_shown() { return answers_shown_; }
    const AnswersShown& answers_shown() const { return answers_shown_; }
    Random& random() { return random_; }

    // Host services; headless recorders until a front-end sets its own.
    Services& services() { return services_; }
    HeadlessHost& headless_host() { return headless_; }

    // ---- time ----
    void step(double dt);  // one displayed frame of dt real seconds
    long frame() const { return frame_; }
    double time() const { return time_; }  // game clock: scaled seconds since the game started
    double unscaled_time() const { return unscaled_time_; }
    double delta_time() const { return delta_time_; }  // scaled, of the frame being stepped
    double unscaled_delta_time() const { return unscaled_delta_time_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float scale) { time_scale_ = scale; }
    TimeBase time_base() const;
    // Only between scenes: the next scene loaded starts from there.
    void set_time_base(const TimeBase& base);

    // Work that must not run inside a frame (a replay that steps frames of its own): it runs
    // once the frame being stepped has ended, or at once outside a frame.
    void between_frames(std::function<void()> work);
    void set_input_observer(InputObserver* observer) { observer_ = observer; }
    InputObserver* input_observer() const { return observer_; }

    // ---- scenes ----
    // The build-index list; scenes load by index or by name from it.
    bool read_build_index(const std::filesystem::path& file, LoadReport& report);
    const std::vector<BuildEntry>& build_index() const { return build_entries_; }
    const BuildEntry* build_entry(int index) const;
    const BuildEntry* build_entry(std::string_view name) const;

    // Load at once. On any fatal problem the current scene stays and false is returned.
    bool load_scene(int build_index, LoadReport& report);
    bool load_scene(std::string_view name_or_index, LoadReport& report);
    bool load_scene_file(const std::filesystem::path& file, LoadReport& report, int index = -1);
    bool load_scene_text(std::string_view json, const std::string& label, LoadReport& report);
    // Load in the background; the scene is replaced at the end of a later frame.
    std::shared_ptr<AsyncLoad> load_scene_async(int build_index);

    Scene* scene() const { return scene_.get(); }
    // A scene asked for (at once from a handler, or in the background) has not replaced this one.
    bool scene_change_pending() const { return pending_scene_ || !async_loads_.empty(); }
    int build_index_current() const { return scene_ ? scene_->build_index : -1; }

    // ---- calls ----
    // A named operation of `target` after `delay` scaled seconds; every call is queued and
    // runs. Repeats of one call scheduled one after another for the same moment (a frame step
    // scheduling it while the time scale is 0) share one queue entry that runs them all, so
    // the queue stays small however long the game is paused. An unknown name logs one error line
    // and schedules nothing.
    void invoke_later(Component& target, std::string_view operation, double delay);
    std::size_t pending_calls() const { return pending_calls_; }
    std::size_t delayed_entries() const { return delayed_.size(); }  // what the queue holds
    // Removes a component `delay` scaled seconds from now.
    void remove_later(Component& target, double delay);
    // Destroys an object `delay` scaled seconds from now.
    void destroy_later(SceneObject& target, double delay);
    // A resumable routine: its first step runs now; it is stepped once per frame until it
    // returns true (finished). It ends with its owner.
    void start_routine(Component& owner, std::function<bool()> step);

    // Runs a binding list as one entry point: a handler ended on the way (end_handler) skips
    // the rest of the list, as it would the rest of one handler.
    void run(const Bindings& bindings);
    // Runs a named operation at once, as an entry point.
    bool call(Component& target, std::string_view operation, const Argument& argument = {});
    // Runs game code as an entry point. A handler ended on the way (end_handler) writes its
    // message as one error line here, and the next entry point runs as usual.
    // A scene loaded from inside game code replaces the current one when that entry point ends.
    template <class F>
    void guarded(F&& body) {
        ++dispatch_depth_;
        body();
        if (ending_) {
            log_.write(std::move(*ending_));
            ending_.reset();
        }
        if (--dispatch_depth_ == 0 && pending_scene_) install(std::move(pending_scene_));
    }
    // Ends the running handler: the game code on the way back to its entry point checks
    // handler_ending() after each call that may end it, and returns. The bar's fill, with fewer
    // items held than slots, ends its handler this way. Outside any entry point the message is
    // written at once.
    void end_handler(std::string message);
    bool handler_ending() const { return ending_.has_value(); }
    bool alive(const Component* c) const { return live_.count(c) > 0; }

    // ---- input ----
    void pointer_down(Vec2 canvas);
    void pointer_move(Vec2 canvas);
    void pointer_up(Vec2 canvas);
    Vec2 pointer_position() const { return pointer_; }
    bool pointer_held() const { return pointer_held_; }
    // Keys by name ("space", "escape", "a"): down events count for the next frame step.
    void key_down(std::string key);
    bool key_went_down(std::string_view key) const;
    // The topmost shown UI graphic taking hits at a canvas point, or nullptr.
    SceneObject* hit_test(Vec2 canvas) const;
    // Pixels a press must move before it becomes a drag.
    static constexpr float kDragThreshold = 8.0f;

    // ---- keyboard focus (focus.cpp) ----
    // Tab, Shift+Tab and the arrows move it, Enter and Space tap or hold (a slot whose item
    // drags is held; Enter on a place lets it go there as a drag would; Enter on the held slot
    // taps it, as a tap on the slot does), Escape puts a held item back or closes what is open;
    // key_down hands those keys here at once.
    // What the screen offers the keyboard now, in focus order: the roots in the order they draw,
    // each root's objects in reading order; a held item adds the places it can be let go.
    std::vector<FocusItem> focus_items() const;
    SceneObject* focused() const { return focused_; }
    SceneObject* held() const { return held_; }
    // The name a player reads for an object, from the scene's tables; empty when none names it.
    std::string player_name(const SceneObject& object) const;
    // Lines for players to hear (pickup notices, spoken lines, the result), until taken.
    void announce(std::string line);
    std::vector<std::string> take_announcements();

    // ---- drawing ----
    DrawList draw_list() const;
    void draw(DrawList& out) const;
    void add_overlay(Overlay* overlay);
    void remove_overlay(Overlay* overlay);

    // ---- bookkeeping used by scene objects and components ----
    void register_component(Component* c);
    void forget_component(Component* c);
    void register_graphic(Graphic* g) { fading_.insert(g); }
    void forget_graphic(Graphic* g) { fading_.erase(g); }
    // The clocks, the random source, the queue of delayed calls and the pointer, both ways
    // (state_io.h). Saving fails while a routine runs or a scene change is pending.
    void sync_state(StateIo& io);

  private:
    struct DelayedCall {
        std::uint64_t seq;  // scheduling order of the first of its repeats
        Component* target;
        std::string operation;
        enum class Kind { call, remove_component, destroy_object } kind = Kind::call;
        SceneObject* object = nullptr;
        std::uint64_t repeats = 1;
        bool same_as(const DelayedCall& o) const {
            return kind == o.kind && target == o.target && object == o.object &&
                   operation == o.operation;
        }
    };
    // Keyed by due time; equal times keep the order they were scheduled in.
    using DelayedQueue = std::multimap<double, DelayedCall>;
    struct Routine {
        Component* owner;
        std::function<bool()> step;
    };

    void install(std::unique_ptr<Scene> scene);
    void stop_scene_loops();
    void call_operation(Component& target, std::string_view operation, const Argument& argument);
    void run_startups();
    void run_for_components(void (Component::*step)());
    void schedule(double due, DelayedCall call);
    template <class Drop>
    void drop_delayed(Drop drop);
    void run_delayed_calls();
    void run_routines();
    void advance_fades(double scaled_dt, double unscaled_dt);
    void end_of_frame();
    void update_hover();
    void focus_key(std::string_view key);
    void move_focus(int step);
    void activate_focus();
    void focus_back();
    std::vector<FocusHelper*> focus_helpers() const;
    void draw_focus(DrawList& out) const;
    // A tap on an object, or a drag of it to a canvas point, as the pointer would make them,
    // without hit testing (input.cpp).
    void tap_object(SceneObject& object);
    void drag_object_to(SceneObject& object, Vec2 to);

    ContentLibrary* content_;
    const ComponentRegistry* registry_;
    DebugLog log_;
    SoundsAsked sounds_asked_;
    AnswersShown answers_shown_;
    Random random_;
    HeadlessHost headless_;
    Services services_;

    long frame_ = 0;
    double time_ = 0.0;
    double unscaled_time_ = 0.0;
    double delta_time_ = 0.0;
    double unscaled_delta_time_ = 0.0;
    double physics_accumulator_ = 0.0;
    float time_scale_ = 1.0f;

    std::vector<BuildEntry> build_entries_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> pending_scene_;  // read, waiting for the running handler to end
    int dispatch_depth_ = 0;
    // The message of the handler being ended, until its entry point writes it.
    std::optional<std::string> ending_;
    std::vector<std::shared_ptr<AsyncLoad>> async_loads_;

    std::unordered_set<const Component*> live_;
    std::vector<Component*> unstarted_;
    DelayedQueue delayed_;
    std::size_t pending_calls_ = 0;  // every queued call, repeats included
    std::uint64_t next_seq_ = 0;
    std::vector<Routine> routines_;
    std::unordered_set<Graphic*> fading_;

    Vec2 pointer_;
    bool pointer_held_ = false;
    bool dragging_ = false;
    Vec2 press_start_;
    SceneObject* press_object_ = nullptr;  // object hit by the press
    SceneObject* drag_object_ = nullptr;   // object whose relay receives the drag
    bool press_taken_ = false;             // the press went to an overlay
    bool pointer_known_ = false;
    SceneObject* hovered_ = nullptr;
    std::vector<std::string> pending_keys_;
    std::vector<std::string> keys_this_frame_;
    std::vector<Overlay*> overlays_;
    InputObserver* observer_ = nullptr;
    SceneObject* focused_ = nullptr;
    SceneObject* held_ = nullptr;
    std::size_t focus_index_ = 0;  // where the focus stood, for when its object has gone
    bool ring_shown_ = false;      // the ring shows from a focus key to the next press
    std::vector<std::string> announcements_;
    bool stepping_ = false;
    std::vector<std::function<void()>> between_frames_;
};

}  // namespace ge
