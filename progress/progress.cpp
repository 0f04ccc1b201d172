/*
 * Records the player's inputs and frames of a level as a journal in the store, and brings a level
 * back by loading its scene, restoring the last checkpoint and replaying the journal after it. As
 * a scene loads, scene_starting() notes where the engine stands, level_started() opens a run from
 * that, and scene_started() captures the state that checkpoints are compared with. From then on
 * frame(), pointer() and key() feed record(), and save() closes what is pending, marks how far the
 * run is saved and hands the store to the storage. While a run is replayed save() writes nothing,
 * so a half-replayed run does not reach the storage.
 */
#include "progress/progress.h"

#include <algorithm>
#include <cstdio>

#include "platform/audio.h"
#include "platform/decimal.h"
#include "platform/draw_list.h"
#include "platform/scene_state.h"

namespace ge {

namespace {

// The host while a run is replayed: nothing is heard, shown or opened.
class SilentHost : public SoundService,
                   public CursorService,
                   public LinkService,
                   public AppService {
  public:
    void play(std::string_view, std::string_view, bool) override {}
    void stop(std::string_view, std::string_view) override {}
    void set_mixer_parameter(std::string_view, std::string_view, float) override {}
    void set_cursor(const Sprite*, Vec2, CursorMode) override {}
    void open_link(std::string_view) override {}
    void quit() override {}
};

// Used both when a press is recorded and when it is replayed, so the two names can be compared; an
// empty name stands for a press on nothing.
std::string hit_name(const Engine& engine, Vec2 at) {
    const SceneObject* hit = engine.hit_test(at);
    return hit ? hit->name() : std::string();
}

}  // namespace

Progress::Progress(Engine& engine) : engine_(&engine) {
    engine.set_input_observer(this);
    engine.services().progress = this;
}

Progress::~Progress() {
    // Each pointer is cleared only if it still names this object, so one that has since taken its
    // place stays registered.
    if (engine_->input_observer() == this) engine_->set_input_observer(nullptr);
    if (engine_->services().progress == this) engine_->services().progress = nullptr;
}

void Progress::open(StorageService* storage, std::string& message) {
    message.clear();
    storage_ = storage;
    store_ = {};
    notice_.clear();
    played_.clear();
    set_sound_ = false;
    if (!storage_) return;
    std::string text, error;
    StoreReading read;
    // A failed load and a text that does not parse both move the old file out of the way, so a
    // later save does not overwrite it. An empty text is a first start and is not parsed.
    if (!storage_->load(text, error)) {
        message = "progress: " + error + "; " + storage_->set_aside() + "; starting fresh";
    } else if (!text.empty() && !read_store(text, read, error)) {
        message = "progress: " + storage_->where() + ": " + error + "; " + storage_->set_aside() +
                  "; starting fresh";
    } else {
        store_ = std::move(read.store);
        if (!read.refused.empty()) {
            // Only what failed is left out; the store as it was is kept aside whole.
            message = "progress: " + storage_->where() + ": ";
            for (const std::string& refused : read.refused) message += refused + "; ";
            message += (read.refused.size() == 1 ? "that part is" : "those parts are");
            // set_aside() comes before the save: it renames the file with the refused parts still
            // in it, and the save then writes the accepted rest under the usual name.
            message += " left out and the rest is read; " + storage_->set_aside();
            storage_->save(write_store(store_));
        }
    }
    // Asked even after a good load, since a folder that can be read may still refuse writes.
    if (const std::string problem = storage_->problem(); !problem.empty()) {
        if (!message.empty()) message += "\n";
        message += "progress: " + problem + "; progress is not kept";
        cannot_keep();
    }
    for (std::size_t at = 0; at < message.size();) {  // one log line each
        // With "ab\ncd" the first turn logs two characters and moves to 3; the second finds no
        // newline, takes 5 as the end, logs the rest and moves to 6, which ends the loop.
        const std::size_t end = std::min(message.find('\n', at), message.size());
        engine_->log().write(message.substr(at, end - at));
        at = end + 1;
    }
}

// ---- levels ----

SavedRun* Progress::live_run() {
    // The result points into store_.runs, so it must not be used once that entry is erased.
    if (playing_.empty()) return nullptr;
    auto it = store_.runs.find(playing_);
    return it == store_.runs.end() ? nullptr : &it->second;
}

// Needs scene_starting() to have run for this scene, as the name, time base and sound come from
// there. It also runs when resume() loads the scene, and then puts a blank run in place of the
// saved one for the replay to fill. A scene without a name gets no run.
void Progress::level_started() {
    playing_ = scene_name_;
    if (playing_.empty()) return;
    SavedRun run;
    run.start = scene_start_;
    run.sound = scene_sound_;
    store_.runs[playing_] = std::move(run);  // a new game replaces the saved run
    played_.insert(playing_);
    pending_frames_ = 0;
    pending_hover_.reset();
    // Nothing of the new run is saved yet, so leaving the level before the first save cuts its
    // journal back to nothing. The save due below is made by the next frame().
    saved_ = {};
    frames_since_checkpoint_ = 0;
    run_full_ = false;
    clock_ = 0.0;
    save_due_ = true;
}

void Progress::level_clock(double played) {
    clock_ = played;
    // A full run keeps the time it was last saved with, to match its shortened journal.
    if (SavedRun* run = live_run(); run && !run_full_) run->played = played;
}

// Entries are added at the end, so cutting both lengths back to the mark undoes what came after
// the save. The screen needs no such step, as save() sets it together with the mark.
void Progress::keep_as_saved(SavedRun& run) const {
    run.journal.resize(std::min(run.journal.size(), saved_.entries));
    run.journal_text.resize(std::min(run.journal_text.size(), saved_.text));
    run.frames = saved_.frames;
    run.seconds = saved_.seconds;
    run.played = saved_.played;
}

std::optional<double> Progress::level_escaped(double played) {
    if (playing_.empty()) return escaped_faster_;  // the finish again: as the first time
    LevelRecord& level = store_.levels[playing_];
    std::optional<double> faster;
    // The earlier best is read before it can be replaced. With a best of 50, a time of 60 returns
    // 50 and changes nothing, while 40 returns no value and becomes the best.
    if (level.best_time && *level.best_time < played) faster = level.best_time;
    if (!level.best_time || played < *level.best_time) level.best_time = played;
    level.escaped = true;
    store_.runs.erase(playing_);
    // save() adds the level being played by itself only while its run exists. This one is already
    // erased, so it is named here for the merge to know that its run ended in this game.
    played_.insert(playing_);
    playing_.clear();
    save();
    escaped_faster_ = faster;
    return faster;
}

// ---- sound ----

bool Progress::sound_on() const {
    // During a replay the setting is the run's own, and set_sound() changes that one, so the
    // player's stored setting is left as it is.
    return replay_sound_ ? *replay_sound_ : store_.sound;
}

void Progress::set_sound(bool on) {
    if (replay_sound_) {
        replay_sound_ = on;
    } else {
        store_.sound = on;
        set_sound_ = true;
    }
    save_due_ = true;
}

// ---- the level select ----

const LevelRecord* Progress::level(std::string_view scene) const {
    auto it = store_.levels.find(scene);
    return it == store_.levels.end() ? nullptr : &it->second;
}

const SavedRun* Progress::saved_run(std::string_view scene) const {
    auto it = store_.runs.find(scene);
    // The run being played is not offered, since resuming it would replace the level under the
    // player.
    return it == store_.runs.end() || std::string_view(playing_) == scene ? nullptr : &it->second;
}

void Progress::request_resume(std::string scene) {
    // Loading a scene in the middle of a step would replace the objects that are being stepped.
    // The name is captured by copy because the caller's string is gone by then.
    engine_->between_frames([this, scene] {
        std::string error;
        resume(scene, error);
    });
}

// Runs in a fixed order: swap the host for a silent one, load the scene from the run's time base,
// restore the checkpoint, replay the journal, put the host back, then act on the result. The paths
// past the first check all reach the restoring lines, so none leaves the game silent.
bool Progress::resume(const std::string& scene, std::string& error) {
    auto it = store_.runs.find(scene);
    if (it == store_.runs.end() || scene == playing_) {
        error = "there is no saved run of " + scene;
        return false;
    }
    // A copy, because loading the scene makes level_started() overwrite this entry.
    const SavedRun run = it->second;
    const TimeBase before = engine_->time_base();

    SilentHost silent;
    Services& services = engine_->services();
    const Services host = services;
    services.sound = &silent;
    services.cursor = &silent;
    services.links = &silent;
    services.app = &silent;
    // Set before the load, so the saves that scene_starting() or the replay ask for do nothing.
    // The run's sound is set here too, because scene_starting() reads it for the new run.
    replaying_ = true;
    replay_sound_ = run.sound;
    // The scene has to start from the time it was first played at, or the same frames would not
    // lead to the same state.
    engine_->set_time_base(run.start);
    LoadReport report;
    Replayed replayed = Replayed::refused;
    if (!engine_->load_scene(scene, report))
        error = "the scene does not load: " + report.text();
    else if (playing_ != scene)
        error = "the scene has no level to resume";
    else if (!restore_checkpoint(run, error))
        replayed = Replayed::refused;
    else
        replayed = replay(run, error);
    const bool ok = replayed == Replayed::whole;
    // Read before the reset below: this is the setting the replay ended on, which the journal may
    // have changed since the run began.
    const bool sound = replay_sound_.value_or(store_.sound);
    replaying_ = false;
    replay_sound_.reset();
    services.sound = host.sound;
    services.cursor = host.cursor;
    services.links = host.links;
    services.app = host.app;

    if (replayed == Replayed::stopped) {
        error =
            "progress: Continue of " + scene + " stopped as the game closes; its saved run is kept";
        engine_->log().write(error);
        // The entry holds a partly replayed run by now; the copy puts the whole one back. With
        // playing_ cleared, later frames are not added to it.
        store_.runs[scene] = run;
        playing_.clear();
        return false;
    }
    if (!ok) {
        error = "progress: the saved run of " + scene + " is refused: " + error +
                "; the level starts fresh";
        engine_->log().write(error);
        // The run is dropped and the level marked as changed, so the merge in save() can tell that
        // its run was given up here. playing_ is cleared before the load, or scene_starting()
        // would treat the refused run as one being left.
        store_.runs.erase(scene);
        played_.insert(scene);
        playing_.clear();
        // The fresh start goes on from the time before the attempt, but at full speed, whatever
        // scale was set then.
        TimeBase fresh = before;
        fresh.time_scale = 1.0f;
        engine_->set_time_base(fresh);
        LoadReport again;
        engine_->load_scene(scene, again);
        save();
        return false;
    }
    restore_host_sound();
    // The player may have changed the setting since the run was saved, and the present choice
    // wins. A run that ended with sound on is switched off here if the stored setting is now off.
    if (sound != store_.sound) apply_sound(store_.sound);
    engine_->log().write("progress: resumed " + scene);
    save();
    return true;
}

// Works on the scene as just loaded: the checkpoint holds only the differences from as_loaded_, so
// these are applied to a copy of it and the whole state goes to the engine. A run without a
// checkpoint is replayed from the scene's start.
bool Progress::restore_checkpoint(const SavedRun& run, std::string& error) {
    if (run.checkpoint.empty()) return true;
    // Checked before parsing, so an overlong text costs no work.
    if (run.checkpoint.size() > kLongestStoredCheckpoint) {
        error = "its checkpoint is longer than a checkpoint can be";
        return false;
    }
    if (as_loaded_.is_null()) {
        error = "its scene cannot be kept";
        return false;
    }
    // Parsing is asked not to throw; bad text gives a discarded value, and the test below then
    // stops before using it, with why still empty.
    nlohmann::json difference = nlohmann::json::parse(run.checkpoint, nullptr, false);
    nlohmann::json state = as_loaded_;
    std::string why;
    if (difference.is_discarded() || !apply_difference(state, difference, why) ||
        !restore_scene_state(*engine_, state, why)) {
        error = "its checkpoint does not fit: " + (why.empty() ? "not JSON" : why);
        return false;
    }
    clock_ = run.checkpoint_played;
    // The run goes on from the same checkpoint: the replay journals the tail again after it.
    if (SavedRun* live = live_run()) {
        live->checkpoint = run.checkpoint;
        live->checkpoint_played = run.checkpoint_played;
    }
    return true;
}

// Replaces the journal so far with the level's state. Each early return leaves the run and the
// frame count untouched, so the journal stays complete and the next save tries again. The saved
// mark is out of date after this, and save() sets it anew right away.
void Progress::take_checkpoint(SavedRun& run) {
    if (as_loaded_.is_null()) return;
    nlohmann::json now;
    std::string error;
    if (!capture_scene_state(*engine_, now, error)) return;  // a moment that cannot be kept
    nlohmann::json difference = state_difference(now, as_loaded_);
    difference["engine"] = now["engine"];  // whole: it always differs
    // Text that is not valid UTF-8 is written with replacement characters instead of throwing.
    std::string text = difference.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kLongestStoredCheckpoint) return;
    run.checkpoint = std::move(text);
    run.checkpoint_played = run.played;
    // A replay now begins here and not at the scene's start, so the run's sound has to be that of
    // this moment.
    run.sound = sound_on();
    // Frames and seconds count what Continue has to replay. They go back to zero with the journal,
    // and the limits in record() then apply to the part after the checkpoint.
    run.journal.clear();
    run.journal_text.clear();
    run.frames = 0;
    run.seconds = 0.0;
    frames_since_checkpoint_ = 0;
}

// Feeds the journal to the engine and checks at each stage that the level still behaves as
// recorded. A changed scene is refused at the first difference found and not played on into a
// state the player did not reach. The caller has to have loaded the scene and restored the
// checkpoint.
Progress::Replayed Progress::replay(const SavedRun& run, std::string& error) {
    const Scene& scene = *engine_->scene();
    // Missing objects are found before anything is stepped, which spares a long replay that is
    // bound to fail.
    for (const JournalEntry& e : run.journal)
        if (e.kind == JournalEntry::Kind::down && !e.name.empty() && !scene.find(e.name)) {
            error = "it names " + e.name + ", which the scene lacks";
            return Replayed::refused;
        }
    // The level's clock never passes what the run claims to have played.
    const double longest = run.played + clock_slack(run);
    constexpr long kAskToStopEvery = 1000;  // frames
    long frames = 0;
    std::size_t press = 0;
    for (const JournalEntry& e : run.journal) {
        using Kind = JournalEntry::Kind;
        switch (e.kind) {
            case Kind::frames:
                for (long i = 0; i < e.count; ++i) {
                    engine_->step(e.dt);
                    if (clock_ > longest) {
                        error = "its clock passes the " + decimal(run.played) +
                                " seconds it claims to have played";
                        return Replayed::refused;
                    }
                    // The count runs across entries: with two of 600 frames, the question comes at
                    // the 400th frame of the second. Short entries therefore cannot keep a closing
                    // window waiting.
                    if (++frames % kAskToStopEvery == 0 && replay_stop_ && replay_stop_())
                        return Replayed::stopped;
                }
                break;
            case Kind::down: {
                ++press;
                const std::string hit = hit_name(*engine_, e.at);
                // Compared before the press is delivered, so a press that would now land on
                // something else has no effect.
                if (hit != e.name) {
                    error = "press " + std::to_string(press) + " now lands on " +
                            (hit.empty() ? "nothing" : hit) + ", not " +
                            (e.name.empty() ? "nothing" : e.name);
                    return Replayed::refused;
                }
                engine_->pointer_down(e.at);
                break;
            }
            case Kind::move:
                engine_->pointer_move(e.at);
                break;
            case Kind::up:
                engine_->pointer_up(e.at);
                break;
            case Kind::key:
                engine_->key_down(e.name);
                break;
            case Kind::sound:
                apply_sound(e.on);
                break;
        }
        // A saved run belongs to a level still being played, since an escape erases it and leaving
        // cuts it back. One that ends the level or changes the scene is therefore not valid.
        if (playing_.empty() || engine_->scene() != &scene) {
            error = "it leaves the level";
            return Replayed::refused;
        }
    }
    // The inputs can all fit and the outcome still differ, so the final picture is compared with
    // the one taken at the save.
    if (screen_fingerprint(*engine_) != run.screen) {
        error = "it does not come back to the screen it was saved on";
        return Replayed::refused;
    }
    return Replayed::whole;
}

// The replay was silent: the music that loops in the scene, and the mixer levels, go out again.
void Progress::restore_host_sound() {
    for (SceneObject* o : engine_->scene()->all_objects()) {
        if (!o->active_in_hierarchy()) continue;
        for (const auto& c : o->components()) {
            if (!c->enabled || !engine_->alive(c.get())) continue;
            // Only looping sources that play from the start are taken up again; a sound played
            // once belonged to a moment that has passed.
            if (auto* source = dynamic_cast<AudioSource*>(c.get());
                source && source->loop && source->play_on_start && !source->clip.empty())
                source->play();
            if (auto* mixer = dynamic_cast<AudioMixer*>(c.get()))
                for (const auto& [name, decibels] : mixer->parameters)
                    mixer->set_float(name, decibels);
        }
    }
}

// The in-level menu's own operations set the sound; the change is journalled, so a replay
// makes it too.
void Progress::apply_sound(bool on) {
    if (!replaying_) record({.kind = JournalEntry::Kind::sound, .on = on});
    // The first component of this type is given the change and ends the search. In a scene without
    // one, the setting alone is changed.
    for (SceneObject* o : engine_->scene()->all_objects())
        for (const auto& c : o->components())
            if (c->type_name() == "UI_script") {
                engine_->call(*c, on ? "Mute" : "Unmute");  // Mute is full level
                return;
            }
    set_sound(on);
}

// ---- saving ----

void Progress::save() {
    save_due_ = false;
    frames_since_save_ = 0;
    // The due flag and frame count are reset even when nothing is written, so frame() does not ask
    // again at once.
    if (!storage_ || replaying_) return;
    // A run is saved only where it can be resumed: not while its scene is on its way out.
    if (SavedRun* run = live_run(); run && !run_full_ && !engine_->scene_change_pending()) {
        // Flushing may find the run full and cut it back, which is why run_full_ is tested again
        // afterwards.
        flush_pending();
        if (!run_full_ && (frames_since_checkpoint_ >= kCheckpointEveryFrames ||
                           run->journal_text.size() >= kCheckpointEveryText))
            take_checkpoint(*run);
        if (!run_full_) {
            // Taken after the flush, so that the journal and the screen describe the same moment;
            // replay() compares the two.
            run->screen = screen_fingerprint(*engine_);
            saved_ = {.entries = run->journal.size(),
                      .text = run->journal_text.size(),
                      .frames = run->frames,
                      .seconds = run->seconds,
                      .played = run->played};
        }
    }
    // What this game changed since its last save is kept over another game's save.
    std::set<std::string, std::less<>> played = std::exchange(played_, {});
    if (live_run()) played.insert(playing_);
    storage_->save(write_store(store_),
                   [played = std::move(played), sound = std::exchange(set_sound_, false)](
                       const std::string& mine, const std::string& theirs) {
                       return merge_stores(mine, theirs, played, sound);
                   });
}

std::string Progress::quit() {
    save();
    return storage_ ? storage_->flush() : std::string();
}

std::string Progress::screen_fingerprint(const Engine& engine) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const DrawItem& item : engine.draw_list()) {
        for (char c : describe(item))
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        // The separator keeps the items apart: "ab" then "c" would otherwise hash the same as "a"
        // then "bc".
        hash = (hash ^ '\n') * 1099511628211ull;
    }
    // Sixteen hexadecimal digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// ---- recording ----

void Progress::record(const JournalEntry& entry) {
    SavedRun* run = live_run();
    if (!run || run_full_) return;
    if (entry.kind == JournalEntry::Kind::frames &&
        (run->frames + entry.count > kMostReplayedFrames ||
         run->seconds + static_cast<double>(entry.count) * entry.dt > kLongestReplayedTime)) {
        // Continue would replay longer than a store keeps: the run stays as last saved.
        keep_as_saved(*run);
        run_full_ = true;
        engine_->log().write("progress: the run of " + playing_ +
                             " is longer than a store keeps; it is kept as last saved");
        return;
    }
    append_entry(*run, entry);
}

// At most one of the two is pending: frame() flushes a hover before it counts, and pointer()
// flushes frames before it keeps a hover. The journal thus stays in the order of events.
void Progress::flush_pending() {
    if (pending_frames_ > 0) {
        record({.kind = JournalEntry::Kind::frames, .count = pending_frames_, .dt = pending_dt_});
        pending_frames_ = 0;
    }
    if (pending_hover_) {
        record({.kind = JournalEntry::Kind::move, .at = *pending_hover_});
        pending_hover_.reset();
    }
}

void Progress::scene_starting() {
    // What the level did after its last save led out of it: the run stays as it was saved.
    if (SavedRun* run = live_run()) {
        keep_as_saved(*run);
        // Cleared before the save, so that save() finds no live run and does not extend or mark
        // again the one just cut back.
        playing_.clear();
        save();
    }
    playing_.clear();
    escaped_faster_.reset();
    pending_frames_ = 0;
    pending_hover_.reset();
    scene_start_ = engine_->time_base();
    scene_sound_ = sound_on();
    const BuildEntry* entry = engine_->build_entry(engine_->build_index_current());
    // A scene that is not in the build gets an empty name, and level_started() then records
    // nothing for it.
    scene_name_ = entry ? entry->name : std::string();
}

void Progress::scene_started() {
    // Cleared first, so that a failed capture leaves null and not the last level's state;
    // checkpoints are then neither taken nor restored.
    as_loaded_ = nullptr;
    if (playing_.empty()) return;
    nlohmann::json state;
    std::string error;
    if (capture_scene_state(*engine_, state, error)) as_loaded_ = std::move(state);
}

void Progress::frame(double dt) {
    if (playing_.empty()) return;
    ++frames_since_checkpoint_;
    // The save comes before this frame is counted, so the stored journal ends with the frames
    // counted so far.
    if (save_due_ || frames_since_save_ >= kSaveEveryFrames) save();
    if (pending_hover_) flush_pending();
    // Frames of one length share an entry. Three of 0.016 and then one of 0.02 store a count of 3
    // and start a new count at 1. The comparison is exact because the replay steps by the stored
    // value.
    if (pending_frames_ > 0 && pending_dt_ != dt) flush_pending();
    pending_dt_ = dt;
    ++pending_frames_;
    ++frames_since_save_;
}

void Progress::pointer(Pointer kind, Vec2 canvas) {
    if (playing_.empty()) return;
    if (kind == Pointer::move && !engine_->pointer_held()) {  // hover: only the last one counts
        // Later hovers overwrite this one until a frame or another input flushes it, so moving the
        // pointer about adds at most one entry between frames.
        if (pending_frames_ > 0) flush_pending();
        pending_hover_ = canvas;
        return;
    }
    // The frames before this input have to be in the journal first, or the replay would deliver it
    // too early.
    flush_pending();
    using Kind = JournalEntry::Kind;
    switch (kind) {
        case Pointer::down:
            record({.kind = Kind::down, .at = canvas, .name = hit_name(*engine_, canvas)});
            break;
        case Pointer::move:
            record({.kind = Kind::move, .at = canvas});
            break;
        case Pointer::up:
            record({.kind = Kind::up, .at = canvas});
            save_due_ = true;  // after the release has done its work
            break;
    }
}

void Progress::key(std::string_view key) {
    // No key has so long a name, and a stored run with one would not read back.
    if (playing_.empty() || key.size() > kLongestStoredName) return;
    flush_pending();
    record({.kind = JournalEntry::Kind::key, .name = std::string(key)});
    save_due_ = true;
}

}  // namespace ge
