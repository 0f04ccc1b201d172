/*
 * Plays a scene with seeded random input and tests the inventory bar's state after each event. run
 * reloads the scene and hands over to go_on, which repeats event and count_stages until enough
 * events have passed or a fault turns up. event picks a tap, drag, wait, key, pause, hint or
 * walkthrough start and then calls check, which turns the findings of bar_faults into report
 * lines. last_ describes the current action for those lines, last_input_ tells how long the bar
 * has had to settle, and dropping_ and hinted_ carry facts from event to count_stages.
 */
#include "tools/escape_monkey/monkey.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <set>

#include "levels/framework/hint_giver.h"
#include "levels/framework/inventory_bar.h"
#include "levels/framework/level_controller.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace ge::monkey {
namespace {

InventoryBar* bar_in(const Scene& scene) {
    for (SceneObject* o : scene.all_objects())
        for (const auto& c : o->components())
            if (auto* bar = dynamic_cast<InventoryBar*>(c.get())) return bar;
    return nullptr;
}

std::string name_of(const Sprite* s) {
    return s ? "\"" + s->name + "\"" : "nothing";
}

// The in-level menu's own objects: tapped now and then only, so play goes on rather than pausing.
bool in_menu(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->name().starts_with("Menu_") || p->name() == "Level_Menu") return true;
    return false;
}

std::size_t held(const Engine& engine) {
    const InventoryBar* bar = engine.scene() ? bar_in(*engine.scene()) : nullptr;
    return bar ? bar->Slots.size() : 0;
}

bool finished(const Engine& engine) {
    if (!engine.scene()) return false;
    const auto* level = dynamic_cast<const LevelController*>(bar_in(*engine.scene()));
    return level && level->finished;
}

std::string point(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

}  // namespace

// The scene may be given by name or by build index as text; an index is turned into the name,
// which is also the script folder's name. Scripts that do not parse are left out.
std::vector<play::Script> walkthroughs_for(const Engine& engine, const std::string& scene) {
    std::string name = scene;
    for (const BuildEntry& e : engine.build_index())
        if (std::to_string(e.index) == scene) name = e.name;
    std::vector<play::Script> out;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(GE_SCRIPTS_DIR) / name;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, so a scene without walkthroughs yields an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (!file.starts_with("walkthrough") || entry.path().extension() != ".play") continue;
        play::ParseResult parsed = play::load_script(entry.path());
        if (parsed.ok()) out.push_back(std::move(parsed.script));
    }
    return out;
}

// Two of the four tests depend on timing, so the caller says what has happened: after_frame that a
// frame has run, settled that refills have had time to finish. Duplicates in the list are looked
// for in each call that finds a bar.
std::vector<std::string> Monkey::bar_faults(const Engine& engine, bool after_frame, bool settled) {
    std::vector<std::string> faults;
    if (!engine.scene()) return faults;
    const InventoryBar* bar = bar_in(*engine.scene());
    if (!bar) return faults;
    const auto& list = bar->Slots;
    const std::size_t slots = bar->slot.size();

    std::set<const UiImage*> seen;
    for (const UiImage* item : list)
        if (!seen.insert(item).second)
            faults.push_back("the list holds " + item->object().name() + " twice");

    // A slot being dragged may sit outside its cell, so parents are compared only once the pointer
    // is up.
    if (!engine.pointer_held())
        for (std::size_t i = 0; i < slots; ++i)
            if (bar->slot[i]->object().parent() != bar->slot_parent[i].get())
                faults.push_back("slot " + std::to_string(i + 1) +
                                 " is not under its cell with the pointer up");

    const auto* level = dynamic_cast<const LevelController*>(bar);
    const bool stepping =
        level && !level->finished && level->enabled && level->object().active_in_hierarchy();
    // Only the first slot past the end is tested. With 2 entries in a bar of 5 that is index 2,
    // reported as slot 3. A full bar has no such slot, and the size test keeps the index in range.
    if (after_frame && stepping && list.size() < slots) {
        const UiImage& past = *bar->slot[list.size()];
        if (past.sprite && past.color.a > 0)
            faults.push_back("slot " + std::to_string(list.size() + 1) +
                             ", past the end of the list, shows " + name_of(past.sprite));
    }
    // The levels' bar mirrors its list (the prototype's leaves gaps by design).
    if (settled && level)
        for (std::size_t i = 0; i < std::min(slots, list.size()); ++i) {
            // An entry without a sprite is passed over, and a slot at zero alpha counts as showing
            // nothing even if its sprite is right.
            const Sprite* entry = list[i]->sprite;
            const UiImage& shown = *bar->slot[i];
            if (entry && (shown.sprite != entry || shown.color.a <= 0))
                faults.push_back("slot " + std::to_string(i + 1) + " shows " +
                                 name_of(shown.color.a > 0 ? shown.sprite : nullptr) +
                                 " but entry " + std::to_string(i + 1) + " is " + name_of(entry));
        }
    return faults;
}

Monkey::Monkey(Engine& engine, std::string scene, std::uint64_t seed,
               std::vector<play::Script> walkthroughs, bool hints)
    : engine_(&engine),
      scene_(std::move(scene)),
      random_(seed),
      walkthroughs_(std::move(walkthroughs)),
      hints_(hints) {}

Report Monkey::run(long events) {
    report_ = {};
    reload();
    return go_on(events);
}

// Goes on from the current state and totals. After run(100), go_on(50) stops at event 150, or
// sooner at the first fault, and returns the report for the whole play.
Report Monkey::go_on(long events) {
    const long until = report_.events + events;
    while (report_.events < until && report_.ok()) {
        ++report_.events;
        if (engine_->time_scale() == 0) ++report_.paused_events;
        const std::size_t held_before = held(*engine_);
        event();
        count_stages(held_before);
        recent_.push_back(last_);
        if (recent_.size() > 30) recent_.erase(recent_.begin());
    }
    if (!report_.ok()) report_.last_events = recent_;
    return report_;
}

void Monkey::reload() {
    last_input_ = engine_->time();
    LoadReport report;
    if (!engine_->load_scene(scene_, report))
        report_.faults.push_back("scene " + scene_ + " does not load: " + report.text());
    engine_->set_time_scale(1);
}

void Monkey::frames(int n) {
    for (int i = 0; i < n; ++i) {
        engine_->step(1.0 / 60);
        if (after_frame) after_frame();
    }
    report_.frames += n;
}

Vec2 Monkey::somewhere() {
    return {random_.unit() * 1920.0f, random_.unit() * 1080.0f};
}

// An item counts as used when a drop was tried and the list shrank, say from 3 entries to 2.
// random_stages is fed only until the first walkthrough prefix, so it shows how far play gets
// without that help. Both flags are cleared here for the next event.
void Monkey::count_stages(std::size_t held_before) {
    const std::size_t now = held(*engine_);
    const bool used = dropping_ && now < held_before;
    dropping_ = false;
    const bool hinted = hinted_;
    hinted_ = false;
    const bool done = finished(*engine_);
    for (Stages* s :
         {&report_.stages, report_.walkthrough_prefixes ? nullptr : &report_.random_stages}) {
        if (!s) continue;
        s->most_held = std::max(s->most_held, now);
        s->items_used += used ? 1 : 0;
        s->finishes += done ? 1 : 0;
        s->hint_moves += hinted ? 1 : 0;
    }
    if (done) reload();  // a finished level takes no more play: start it again
}

bool Monkey::resume_if_paused() {
    // While paused, each event has one chance in two of resuming, so some input also lands during
    // the pause.
    if (engine_->time_scale() != 0 || random_.range(0, 2) != 0) return false;
    SceneObject* resume = engine_->scene() ? engine_->scene()->find("Menu_Resume_Button") : nullptr;
    if (resume && resume->active_in_hierarchy()) {
        tap(resume->position());
        last_ = "tap Menu_Resume_Button";
    }
    if (engine_->time_scale() == 0) {  // no menu of ours paused it
        last_ = "time scale 1";
        engine_->set_time_scale(1);
    }
    return true;
}

// The centre of a shown object that takes pointer hits, or anywhere. The menu's objects only
// one time in twenty.
Vec2 Monkey::some_object() {
    std::vector<SceneObject*> shown;
    // One draw decides for the whole list: when it hits, the menu's objects are as likely as the
    // others.
    const bool menus_too = random_.range(0, 20) == 0;
    for (SceneObject* o : engine_->scene()->all_objects())
        if (o->active_in_hierarchy() && o->size.x > 0 && o->size.y > 0 &&
            (menus_too || !in_menu(*o)))
            shown.push_back(o);
    if (shown.empty()) return somewhere();
    return shown[static_cast<std::size_t>(random_.range(0, static_cast<int>(shown.size())))]
        ->position();
}

Vec2 Monkey::some_slot() {
    const InventoryBar* bar = bar_in(*engine_->scene());
    if (!bar || bar->slot.empty()) return some_object();
    const auto n = static_cast<std::size_t>(random_.range(0, static_cast<int>(bar->slot.size())));
    return bar->slot[n]->object().position();
}

// Pairs a slot that holds an item with a place its drop rows accept. With an empty list or no
// matching place, the end point is just some object.
std::pair<Vec2, Vec2> Monkey::aimed_drop() {
    const InventoryBar* bar = bar_in(*engine_->scene());
    if (!bar || bar->Slots.empty()) return {some_slot(), some_object()};
    const auto n = static_cast<std::size_t>(
        random_.range(0, static_cast<int>(std::min(bar->Slots.size(), bar->slot.size()))));
    const Vec2 from = bar->slot[n]->object().position();
    const Sprite* item = bar->Slots[n]->sprite;
    std::vector<const SceneObject*> places;
    if (item)
        for_each_drop_target(bar->rules.drops, [&](const DropTarget& t) {
            if (t.icon != item->name) return;
            for (const SceneObject* part : live_parts(t, bar->drop_cover()))
                if (part->active_in_hierarchy()) places.push_back(part);
        });
    if (places.empty()) return {from, some_object()};
    return {from,
            places[static_cast<std::size_t>(random_.range(0, static_cast<int>(places.size())))]
                ->position()};
}

void Monkey::tap(Vec2 at) {
    last_ = "tap at " + point(at);
    last_input_ = engine_->time();
    engine_->pointer_down(at);
    engine_->pointer_up(at);
}

void Monkey::drag(Vec2 from, Vec2 to) {
    last_ = "drag from " + point(from) + " to " + point(to);
    // Stamped before the moves. Up to four frames, about 0.067 s, may pass before the finger
    // lifts, so the 0.2 s that event waits for from here still leaves more than the 0.1 s a refill
    // takes.
    last_input_ = engine_->time();
    engine_->pointer_down(from);
    const int moves = random_.range(1, 5);
    for (int i = 1; i <= moves; ++i) {
        // With four moves the pointer passes 0.25, 0.5, 0.75 and 1 of the way, so the last move
        // lies on the target before the finger lifts.
        engine_->pointer_move(from + (to - from) * (static_cast<float>(i) / moves));
        if (random_.range(0, 3) == 0) frames(1);  // a drag that lasts some frames
        check(false, false);
    }
    engine_->pointer_up(to);
}

// The first lines of a walkthrough, as a player who knows the start would play them.
void Monkey::walkthrough_prefix() {
    const play::Script& whole = walkthroughs_[static_cast<std::size_t>(
        random_.range(0, static_cast<int>(walkthroughs_.size())))];
    play::Script prefix{whole.file, {}};
    // range leaves out its upper bound, so the + 1 lets the whole script be chosen.
    const int lines = random_.range(1, static_cast<int>(whole.commands.size()) + 1);
    for (int i = 0; i < lines; ++i) {
        const play::Command& c = whole.commands[static_cast<std::size_t>(i)];
        // Screenshot commands are dropped but still counted in lines, so the prefix may run fewer
        // commands than last_ says.
        if (c.kind != play::Command::Kind::screenshot) prefix.commands.push_back(c);
    }
    last_ = "the first " + std::to_string(lines) + " lines of " + whole.file;
    reload();
    play::Runner runner(*engine_);
    const long before = runner.frames();
    runner.run(prefix);  // where it fails does not matter: random play goes on from there
    report_.frames += runner.frames() - before;
    ++report_.walkthrough_prefixes;
    last_input_ = engine_->time();
}

bool Monkey::hint_move() {
    HintGiver* giver = find_hint_giver(*engine_->scene());
    const HintGiver::Current current = giver ? giver->hint_for_script() : HintGiver::Current{};
    // False tells event that nothing was played, and it goes on to an ordinary random event.
    if (!current.action) return false;
    const play::Script action = *current.action;  // the level may change its hints as it plays
    last_ = "the action of hint \"" + current.name + "\"";
    play::Runner runner(*engine_);
    runner.run(action);  // a line that fails ends the action: random play goes on from there
    report_.frames += runner.frames();
    hinted_ = true;
    dropping_ = true;  // an item it dropped counts as used
    last_input_ = engine_->time();
    return true;
}

void Monkey::event() {
    if (engine_->build_index_current() < 0 || !engine_->scene() ||
        (engine_->build_entry(scene_) &&
         engine_->build_index_current() != engine_->build_entry(scene_)->index))
        reload();  // a button took the game to another scene
    bool frame_passed = false;
    bool settled = false;
    if (resume_if_paused()) return check(false, false);
    // The draw is made only with hints_ set, so one seed gives different play with hints on and
    // off.
    if (hints_ && random_.range(0, 20) == 0 && hint_move()) {
        frames(1);
        return check(true, false);
    }
    // Sixteen equal shares: 3 tap anywhere, 4 tap an object, 3 drop, 1 drags at random, 3 wait,
    // and one each goes to pausing and to the key or walkthrough.
    switch (random_.range(0, 16)) {
        case 0:
        case 1:
        case 2:
            tap(somewhere());
            break;
        case 3:
        case 4:
        case 5:
        case 6:
            tap(some_object());
            break;
        case 7:
        case 8:
        case 9: {  // a drop: a bar slot onto an object, or onto where its item may go
            dropping_ = true;
            if (random_.range(0, 2) == 0) {
                drag(some_slot(), some_object());
            } else {
                const auto [from, to] = aimed_drop();
                drag(from, to);
            }
            break;
        }
        case 10:
            drag(somewhere(), somewhere());
            break;
        case 11:
        case 12:
        case 13: {
            // One wait in six lasts 12 to 59 frames, the rest 1 to 3. At 1/60 s a frame, 12 frames
            // make about 0.2 s, the time settled asks for; short waits in a row can add up to it
            // too.
            const int n = random_.range(0, 6) == 0 ? random_.range(12, 60) : random_.range(1, 4);
            last_ = "wait " + std::to_string(n) + " frames";
            frames(n);
            frame_passed = true;
            // Long enough in game time for the refills an input scheduled (0.1 s).
            settled = engine_->time() - last_input_ >= 0.2;
            break;
        }
        case 14:  // now and then a pause, as the menu does; play resumes soon after
            if (random_.range(0, 8) == 0) {
                last_ = "time scale 0";
                engine_->set_time_scale(0.0f);
            } else {
                tap(some_object());
            }
            break;
        case 15:
            // One in 40 of one share in 16, so about one in 640 of the events that get this far
            // replays a walkthrough start.
            if (!walkthroughs_.empty() && random_.range(0, 40) == 0) {
                walkthrough_prefix();
            } else {
                last_ = "key space";
                engine_->key_down("space");
                frames(1);
                frame_passed = true;
            }
            break;
    }
    check(frame_passed, settled);
}

void Monkey::check(bool after_frame, bool settled) {
    for (const std::string& fault : bar_faults(*engine_, after_frame, settled))
        report_.faults.push_back("event " + std::to_string(report_.events) + " (" + last_ +
                                 "): " + fault);
}

}  // namespace ge::monkey
