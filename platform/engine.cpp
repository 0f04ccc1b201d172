/*
 * Drives the game one frame at a time. step() moves the clocks, starts new components, takes the
 * physics steps, updates, runs delayed calls and routines, advances fades and finally collects
 * destroyed objects and finishes background loads. A scene is read in full before install() swaps
 * it in, and install() holds it back while a handler runs. Component code can remove components or
 * replace the scene, so the loops that call it test alive() or compare scene_ with the scene they
 * began with. The queues hold raw pointers, which forget_component() takes out.
 */
#include "platform/engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/audio.h"
#include "platform/ui.h"

namespace ge {

std::uint64_t Random::next() {
    // splitmix64: small, fast, the same everywhere
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// max is excluded: range(0, 3) gives 0, 1 or 2. An empty or reversed range gives min and draws no
// number. The span is taken in 64 bits because max - min can overflow an int.
int Random::range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result is at least 0 and never
// rounds up to 1.
float Random::unit() {
    return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24);
}

Engine::Engine(ContentLibrary& content, const ComponentRegistry& registry)
    : content_(&content), registry_(&registry) {
    services_.sound = &headless_;
    services_.cursor = &headless_;
    services_.links = &headless_;
    services_.app = &headless_;
}

Engine::~Engine() {
    // The scene goes while the other members still exist, so whatever its teardown reaches in the
    // engine is there.
    scene_.reset();
}

// ---- time ----

void Engine::step(double dt) {
    if (dt < 0) dt = 0;
    if (observer_) observer_->frame(dt);
    stepping_ = true;
    ++frame_;
    // Keys gathered since the last step count as pressed for this frame alone; a key that arrives
    // during the step waits for the next one.
    keys_this_frame_ = std::move(pending_keys_);
    pending_keys_.clear();
    delta_time_ = dt * time_scale_;
    unscaled_delta_time_ = dt;
    time_ += delta_time_;
    unscaled_time_ += dt;

    run_startups();
    physics_accumulator_ += delta_time_;
    // Takes whole steps and carries the rest over: were the step 0.02, a frame of 0.05 would take
    // two and leave 0.01. The 1e-9 lets a sum that rounding left just short still count.
    while (physics_accumulator_ >= kPhysicsStep - 1e-9) {
        physics_accumulator_ -= kPhysicsStep;
        run_for_components(&Component::fixed_update);
    }
    run_startups();  // what the physics steps made starts before its first frame step
    update_hover();
    // Copied: a service may come or go while the others step.
    for (FrameService* service : std::vector<FrameService*>(services_.stepped))
        service->step_frame();
    run_for_components(&Component::update);
    run_delayed_calls();
    run_routines();
    advance_fades(delta_time_, dt);
    end_of_frame();
    keys_this_frame_.clear();
    stepping_ = false;
    while (!between_frames_.empty()) {
        std::vector<std::function<void()>> work;
        // Swapped out first, because the work may queue more through between_frames(); the outer
        // loop runs until nothing is left.
        work.swap(between_frames_);
        for (auto& w : work) w();
    }
}

// Work asked for outside a step and outside any handler runs at once; otherwise it waits for the
// end of step().
void Engine::between_frames(std::function<void()> work) {
    if (stepping_ || dispatch_depth_ > 0)
        between_frames_.push_back(std::move(work));
    else
        work();
}

TimeBase Engine::time_base() const {
    return {.frame = frame_,
            .time = time_,
            .unscaled_time = unscaled_time_,
            .time_scale = time_scale_,
            .random = random_.state()};
}

void Engine::set_time_base(const TimeBase& base) {
    frame_ = base.frame;
    time_ = base.time;
    unscaled_time_ = base.unscaled_time;
    time_scale_ = base.time_scale;
    random_.seed(base.random);
}

void Engine::run_startups() {
    while (!unstarted_.empty()) {
        std::vector<Component*> batch;
        // start() may register further components, so the batch is taken out and the loop repeats
        // until none are left. alive() skips one that an earlier start() removed.
        batch.swap(unstarted_);
        for (Component* c : batch)
            if (alive(c)) guarded([&] { c->start(); });
    }
}

void Engine::run_for_components(void (Component::*step)()) {
    if (!scene_) return;
    Scene* scene = scene_.get();
    for (SceneObject* object : scene->all_objects()) {
        if (object->components().empty() || !object->active_in_hierarchy()) continue;
        // Index loop: a step may add components to its own object.
        for (std::size_t i = 0; i < object->components().size(); ++i) {
            Component* c = object->components()[i].get();
            if (!c->enabled) continue;
            guarded([&] { (c->*step)(); });
            if (scene_.get() != scene) return;  // a step loaded another scene
        }
    }
}

void Engine::invoke_later(Component& target, std::string_view operation, double delay) {
    // Looked up now so a wrong name is logged at the request; when the call is due the operation
    // is found again by name.
    if (!target.operations().find(operation)) {
        log_.write("Delayed call failed: " + std::string(target.type_name()) +
                   " has no operation '" + std::string(operation) + "'");
        return;
    }
    schedule(time_ + delay, {next_seq_++, &target, std::string(operation)});
}

void Engine::remove_later(Component& target, double delay) {
    DelayedCall call{next_seq_++, &target, {}};
    call.kind = DelayedCall::Kind::remove_component;
    schedule(time_ + delay, std::move(call));
}

void Engine::destroy_later(SceneObject& target, double delay) {
    DelayedCall call{next_seq_++, nullptr, {}};
    call.kind = DelayedCall::Kind::destroy_object;
    // Sets object and leaves target null; end_of_frame() matches on object to drop calls for an
    // object being destroyed.
    call.object = &target;
    schedule(time_ + delay, std::move(call));
}

void Engine::schedule(double due, DelayedCall call) {
    if (std::isnan(due)) due = time_;  // keeps the queue's order well defined
    ++pending_calls_;
    // A repeat of the newest call due at that same moment joins it; the order stays exact.
    auto [first, last] = delayed_.equal_range(due);
    // Only the newest entry at that time is compared. For A, B, A the second A gets an entry of
    // its own, since joining the first would run it before B. pending_calls_ counts repeats one by
    // one, entries do not.
    if (last != first && std::prev(last)->second.same_as(call)) {
        ++std::prev(last)->second.repeats;
        return;
    }
    // Inserting just before last puts the call behind the others of the same time, so they run in
    // the order they were scheduled.
    delayed_.emplace_hint(last, due, std::move(call));
}

template <class Drop>
void Engine::drop_delayed(Drop drop) {
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (drop(it->second)) {
            pending_calls_ -= it->second.repeats;
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
}

void Engine::run_delayed_calls() {
    // Calls due now, earliest first; calls scheduled while these run wait for a later frame.
    const std::uint64_t limit = next_seq_;
    const double now = time_ + 1e-9;
    Scene* scene = scene_.get();
    for (auto it = delayed_.begin(); it != delayed_.end() && it->first <= now;) {
        if (it->second.seq >= limit) {
            ++it;
            continue;
        }
        const double due = it->first;
        // Moved out and erased before it runs: the handler may add, drop or clear entries, which
        // could leave the iterator or a reference into the queue dangling.
        DelayedCall call = std::move(it->second);
        pending_calls_ -= call.repeats;
        delayed_.erase(it);
        for (std::uint64_t i = 0; i < call.repeats; ++i) {
            switch (call.kind) {
                case DelayedCall::Kind::call:
                    // Tested on each repeat, since an earlier one may have removed the target.
                    if (alive(call.target)) call_operation(*call.target, call.operation, {});
                    break;
                case DelayedCall::Kind::remove_component:
                    if (alive(call.target)) call.target->object().remove(*call.target);
                    break;
                case DelayedCall::Kind::destroy_object:
                    if (scene) call.object->destroy();  // calls on destroyed objects are dropped
                    break;
            }
            if (scene_.get() != scene) return;
        }
        // What ran may have scheduled or dropped calls: go on from this due time.
        it = delayed_.lower_bound(due);
    }
}

void Engine::end_handler(std::string message) {
    if (dispatch_depth_ == 0)
        log_.write(std::move(message));
    else
        ending_ = std::move(message);
}

// Runs the first step at once and keeps the routine only if it has more to do; step returns true
// when it has finished.
void Engine::start_routine(Component& owner, std::function<bool()> step) {
    // Starts as true so that a step which never reaches the assignment drops the routine instead
    // of running it again.
    bool finished = true;
    guarded([&] { finished = step() || handler_ending(); });  // an ended routine stops
    if (!finished) routines_.push_back({&owner, std::move(step)});
}

void Engine::run_routines() {
    std::vector<Routine> running;
    running.swap(routines_);
    Scene* scene = scene_.get();
    for (auto& routine : running) {
        if (!alive(routine.owner)) continue;
        bool finished = true;
        guarded([&] { finished = routine.step() || handler_ending(); });
        if (!finished) routines_.push_back(std::move(routine));
        if (scene_.get() != scene) return;
    }
}

void Engine::advance_fades(double scaled_dt, double unscaled_dt) {
    for (auto it = fading_.begin(); it != fading_.end();) {
        (*it)->advance_fade(scaled_dt, unscaled_dt, frame_);
        it = (*it)->fading() ? std::next(it) : fading_.erase(it);
    }
}

void Engine::end_of_frame() {
    if (scene_ && scene_->any_destroy_pending()) {
        for (SceneObject* o : scene_->all_objects()) {
            if (!o->destroy_pending()) continue;
            // These pointers and the queued calls must let go of the object before
            // collect_destroyed() takes it away below.
            if (press_object_ == o) press_object_ = nullptr;
            if (hovered_ == o) hovered_ = nullptr;
            if (drag_object_ == o) drag_object_ = nullptr;
            if (focused_ == o) focused_ = nullptr;
            if (held_ == o) held_ = nullptr;
            drop_delayed([o](const DelayedCall& d) { return d.object == o; });
        }
        scene_->collect_destroyed();
    }
    // Background loads requested in an earlier frame finish now.
    std::vector<std::shared_ptr<AsyncLoad>> loads;
    // Swapped out because a load installs a scene whose start() may request another load.
    loads.swap(async_loads_);
    for (auto& load : loads) {
        // A load requested in frame 10 goes back on the list in frame 10 and runs at the end of
        // frame 11.
        if (load->requested_frame >= frame_) {
            async_loads_.push_back(load);
            continue;
        }
        LoadReport report;
        if (load_scene(load->build_index, report)) {
            load->done = true;
        } else {
            load->failed = true;
            // done is set on failure too, so a caller waiting on it alone still gets an end;
            // failed tells the outcomes apart.
            load->done = true;
            log_.write("Scene load failed: " + report.text());
        }
    }
}

// ---- components ----

void Engine::register_component(Component* c) {
    live_.insert(c);
    unstarted_.push_back(c);
}

void Engine::forget_component(Component* c) {
    live_.erase(c);
    // The cast needs the whole object, so this must run before the component's destructor does;
    // from ~Component it would find no Graphic.
    if (auto* g = dynamic_cast<Graphic*>(c)) fading_.erase(g);
    unstarted_.erase(std::remove(unstarted_.begin(), unstarted_.end(), c), unstarted_.end());
    drop_delayed([c](const DelayedCall& d) { return d.target == c; });
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [c](const Routine& r) { return r.owner == c; }),
                    routines_.end());
}

bool Engine::call(Component& target, std::string_view operation, const Argument& argument) {
    if (!target.operations().find(operation)) {
        log_.write("No operation '" + std::string(operation) + "' on " +
                   std::string(target.type_name()));
        return false;
    }
    call_operation(target, operation, argument);
    return true;
}

void Engine::call_operation(Component& target, std::string_view operation,
                            const Argument& argument) {
    const Operation* op = target.operations().find(operation);
    if (!op) return;
    guarded([&] { op->call(target, argument); });
}

void Engine::run(const Bindings& bindings) {
    // Copy: a handler may change the scene that holds the list.
    const Bindings list = bindings;
    Scene* scene = scene_.get();
    // The bindings of one event are one handler: a fill that ends it skips the rest.
    guarded([&] {
        for (const Binding& b : list) {
            if (scene_.get() != scene) return;
            if (b.target) {
                if (!alive(b.target)) continue;
                if (const Operation* op = b.target->operations().find(b.operation))
                    op->call(*b.target, b.argument);
                if (handler_ending()) return;
            } else if (b.object && b.operation == "SetActive") {
                b.object->set_active(b.argument.number != 0);
            }
        }
    });
}

// ---- scenes ----

bool Engine::read_build_index(const std::filesystem::path& file, LoadReport& report) {
    auto entries = ge::read_build_index(file, report);
    if (!report.ok()) return false;
    build_entries_ = std::move(entries);
    return true;
}

const BuildEntry* Engine::build_entry(int index) const {
    for (const auto& e : build_entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const BuildEntry* Engine::build_entry(std::string_view name) const {
    for (const auto& e : build_entries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool Engine::load_scene(int build_index, LoadReport& report) {
    const BuildEntry* entry = build_entry(build_index);
    if (!entry) {
        report.add("build_index.json", std::to_string(build_index),
                   "no scene with this build index");
        return false;
    }
    return load_scene_file(entry->file, report, build_index);
}

bool Engine::load_scene(std::string_view name_or_index, LoadReport& report) {
    // Names come before numbers: a scene named "2" wins over build index 2. As a number the text
    // must parse to its last character, so "2x" is refused.
    if (const BuildEntry* entry = build_entry(name_or_index))
        return load_scene_file(entry->file, report, entry->index);
    int index = 0;
    const char* begin = name_or_index.data();
    const char* end = begin + name_or_index.size();
    auto parsed = std::from_chars(begin, end, index);
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        report.add("build_index.json", std::string(name_or_index), "no scene with this name");
        return false;
    }
    return load_scene(index, report);
}

bool Engine::load_scene_file(const std::filesystem::path& file, LoadReport& report, int index) {
    // A failed read returns here with the running scene untouched.
    auto scene = read_scene_file(*this, file, report);
    if (!scene) return false;
    scene->build_index = index;
    if (const BuildEntry* entry = build_entry(index); entry && scene->name.empty())
        scene->name = entry->name;
    install(std::move(scene));
    return true;
}

bool Engine::load_scene_text(std::string_view json, const std::string& label, LoadReport& report) {
    auto scene = read_scene_text(*this, json, label, report);
    if (!scene) return false;
    install(std::move(scene));
    return true;
}

void Engine::install(std::unique_ptr<Scene> scene) {
    if (dispatch_depth_ > 0) {
        // A running handler may belong to the scene that would be freed, so the new one waits; a
        // second load in the same handler replaces the first.
        pending_scene_ = std::move(scene);
        return;
    }
    // The new scene's components were registered while it was read; only theirs stay unstarted.
    std::vector<Component*> fresh;
    for (SceneObject* o : scene->all_objects())
        for (const auto& c : o->components()) fresh.push_back(c.get());
    // Comes before the reset, since the old scene's own AudioSources name the clips to stop.
    stop_scene_loops();
    scene_.reset();
    delayed_.clear();
    pending_calls_ = 0;
    routines_.clear();
    press_object_ = nullptr;
    drag_object_ = nullptr;
    hovered_ = nullptr;
    focused_ = nullptr;
    held_ = nullptr;
    focus_index_ = 0;
    dragging_ = false;
    pointer_held_ = false;
    physics_accumulator_ = 0.0;
    scene_ = std::move(scene);
    const Scene* installed = scene_.get();
    // Assigned, not appended: whatever the old scene had left unstarted goes with it.
    unstarted_ = std::move(fresh);
    if (observer_) observer_->scene_starting();
    run_startups();
    // A start() may have installed another scene, whose own install() reports its start, so this
    // call stays silent.
    if (observer_ && scene_.get() == installed) observer_->scene_started();
}

// The outgoing scene's looping clips end with it; one-shot clips ring out.
void Engine::stop_scene_loops() {
    if (!scene_) return;
    for (SceneObject* o : scene_->all_objects())
        for (const auto& c : o->components())
            if (auto* source = dynamic_cast<const AudioSource*>(c.get());
                source && source->loop && !source->clip.empty())
                services_.sound->stop(source->clip, source->output);
}

std::shared_ptr<AsyncLoad> Engine::load_scene_async(int build_index) {
    auto load = std::make_shared<AsyncLoad>();
    load->build_index = build_index;
    load->requested_frame = frame_;
    async_loads_.push_back(load);
    return load;
}

// ---- input ----

void Engine::key_down(std::string key) {
    if (observer_) observer_->key(key);
    // Queued for key_went_down() in the next step, while the focus acts on it at once.
    pending_keys_.push_back(key);
    focus_key(key);
}

bool Engine::key_went_down(std::string_view key) const {
    return std::find(keys_this_frame_.begin(), keys_this_frame_.end(), key) !=
           keys_this_frame_.end();
}

void Engine::add_overlay(Overlay* overlay) {
    // Held as a plain pointer, so the overlay must be removed before it is destroyed. Later
    // overlays draw over earlier ones.
    overlays_.push_back(overlay);
}

void Engine::remove_overlay(Overlay* overlay) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), overlay), overlays_.end());
}

}  // namespace ge
