// The game's core for the page: a game session behind plain C functions. The page writes the
// content into the file system, calls ge_start once, then ge_frame each displayed frame, reads
// the draw list and the host events, and feeds the pointer and keys. A play-script driver
// starts scripts with ge_script_begin; while one plays, it steps the game instead of the clock.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "frontends/web/core/draw_export.h"
#include "frontends/web/core/focus_export.h"
#include "frontends/web/core/page_host.h"
#include "frontends/web/core/page_storage.h"
#include "game/session.h"
#include "platform/fixed_steps.h"
#include "play_script/play_script.h"
#include "progress/progress.h"

namespace {

using namespace ge;

constexpr const char* kContent = "/content";

struct Core {
    std::unique_ptr<Session> session;
    web::PageHost host;
    web::DrawExport draw;
    web::DriverFinger finger{host};
    std::unique_ptr<play::Runner> runner;
    std::string text;  // the last string handed to the page
    FixedSteps steps;
    std::optional<std::string> stored;  // what the page's storage holds, once it has said
    std::string incoming;               // a text the page is handing over
    web::PageStorage* storage = nullptr;
    bool prepared = false;  // ge_prepare made the session the next ge_start starts in
    std::string sprites;    // the names of the sprites the page draws, one a line
};

Core& core() {
    static Core c;
    return c;
}

// A fresh session on the content the page wrote into the file system.
bool new_session(std::string& error, bool with_store = true) {
    Core& c = core();
    c.prepared = false;
    c.runner.reset();
    if (c.session) c.host.post(R"({"event": "silence"})");  // the old game's sounds end with it
    c.session.reset();
    SessionPaths paths;
    paths.content = kContent;
    paths.sounds = std::string(kContent) + "/sounds";
    c.session = std::make_unique<Session>(paths);
    c.host.install(c.session->engine());
    c.session->engine().log().echo = [](const std::string& line) { core().host.log_line(line); };
    c.storage = nullptr;
    for (std::size_t at = 0; at < c.sprites.size();) {  // one name a line
        std::size_t end = c.sprites.find('\n', at);
        if (end == std::string::npos) end = c.sprites.size();
        c.session->content().add_sprite_drawn_elsewhere(c.sprites.substr(at, end - at));
        at = end + 1;
    }
    if (!c.session->read_build_index(error)) return false;
    if (with_store && c.stored) {
        auto storage = std::make_unique<web::PageStorage>(*c.stored);
        c.storage = storage.get();
        std::string message;
        c.session->open_progress(std::move(storage), message);  // a message goes to the log
    }
    return true;
}

const char* hand_over(std::string text) {
    core().text = std::move(text);
    return core().text.c_str();
}

Engine* engine() {
    return core().session ? &core().session->engine() : nullptr;
}

}  // namespace

extern "C" {

// The first half of a start, so that the page can run the two in tasks of their own: a fresh
// session (the content's lists, the build index, the store). Returns "" when it is ready, else
// what went wrong, naming the files.
EMSCRIPTEN_KEEPALIVE const char* ge_prepare() {
    std::string error;
    core().prepared = new_session(error);
    return hand_over(error);
}

// Starts the game at `scene` (build index or name; "" for the first that loads), in the
// session ge_prepare made if it was called just before, else in a fresh one. Returns ""
// when it runs, else what went wrong (or was passed over on the way), naming the files.
EMSCRIPTEN_KEEPALIVE const char* ge_start(const char* scene) {
    std::string error;
    const bool prepared = core().prepared;
    core().prepared = false;
    if (!prepared && !new_session(error)) return hand_over(error);
    core().session->load_start_scene(scene ? scene : "", error);
    return hand_over(error);
}

// 1 when a scene is on screen.
EMSCRIPTEN_KEEPALIVE int ge_has_scene() {
    return engine() && engine()->scene() ? 1 : 0;
}

// The name of the scene on screen ("" for none).
EMSCRIPTEN_KEEPALIVE const char* ge_scene() {
    return hand_over(engine() && engine()->scene() ? engine()->scene()->name : "");
}

// One displayed frame of `seconds`: the game's step, or the playing script's next frame.
EMSCRIPTEN_KEEPALIVE void ge_frame(double seconds) {
    Core& c = core();
    if (!engine()) return;
    if (c.runner && !c.runner->finished())
        c.runner->advance();
    else if (seconds <= 0)
        engine()->step(0);
    else
        for (int n = c.steps.take(seconds); n > 0; --n) engine()->step(FixedSteps::kStep);
    c.draw.fill(engine()->draw_list());
}

// The draw list of the last frame: ge_draw_count() items of ge_draw_fields() floats.
EMSCRIPTEN_KEEPALIVE const float* ge_draw_items() {
    return core().draw.items().data();
}
EMSCRIPTEN_KEEPALIVE int ge_draw_count() {
    return core().draw.count();
}
EMSCRIPTEN_KEEPALIVE int ge_draw_fields() {
    return web::DrawExport::kFields;
}
EMSCRIPTEN_KEEPALIVE const char* ge_draw_string(int number) {
    return core().draw.string(number).c_str();
}

// The host events since the last call, as a JSON array ("" for none).
EMSCRIPTEN_KEEPALIVE const char* ge_events() {
    return hand_over(core().host.take_events());
}

// Pointer input in canvas pixels: kind 0 down, 1 move, 2 up.
EMSCRIPTEN_KEEPALIVE void ge_pointer(int kind, float x, float y) {
    Engine* e = engine();
    if (!e) return;
    const Vec2 at{x, y};
    if (kind == 0)
        e->pointer_down(at);
    else if (kind == 1)
        e->pointer_move(at);
    else
        e->pointer_up(at);
}

EMSCRIPTEN_KEEPALIVE void ge_key(const char* name) {
    if (Engine* e = engine()) e->key_down(name);
}

// What the screen offers the keyboard, with players' names, for the page's hidden buttons.
EMSCRIPTEN_KEEPALIVE const char* ge_focus_list() {
    Engine* e = engine();
    return hand_over(e ? web::focus_list(*e) : "[]");
}

// A hidden button pressed: the keys that take the focus to its stop, then Enter. 1 when done.
EMSCRIPTEN_KEEPALIVE int ge_focus_activate(int stop, const char* name) {
    Engine* e = engine();
    return e && web::activate(*e, stop, name) ? 1 : 0;
}

// The lines for players to hear since the last call, as a JSON array ("" for none).
EMSCRIPTEN_KEEPALIVE const char* ge_lines() {
    Engine* e = engine();
    return hand_over(e ? web::take_lines(*e) : "");
}

// Plays a script on a fresh game, as escape-play does. Returns "" when it started, else the
// problems of its lines ("FILE:LINE: ...", one a line).
// With `with_store` the script plays on the player's store, as the game does.
EMSCRIPTEN_KEEPALIVE const char* ge_script_begin(const char* text, const char* file,
                                                 int with_store) {
    play::ParseResult parsed = play::parse_script(text, file);
    if (!parsed.ok()) {
        std::string errors;
        for (const auto& e : parsed.errors) errors += e.text() + "\n";
        return hand_over(errors);
    }
    std::string error;
    if (!new_session(error, with_store != 0))
        return hand_over(std::string(file) + ": cannot read the build index: " + error);
    Core& c = core();
    c.finger = web::DriverFinger(c.host);
    c.runner = std::make_unique<play::Runner>(*engine());
    c.runner->set_finger(&c.finger);
    c.runner->screenshot_writer = [](Engine&, const std::filesystem::path& path, std::string&) {
        return core().finger.screenshot(path.string());
    };
    c.runner->screenshot_dir = "";
    c.runner->begin(parsed.script);
    return hand_over("");
}

// The driver has delivered a touch or taken a screenshot.
EMSCRIPTEN_KEEPALIVE void ge_script_done_one() {
    core().finger.done();
}

// 1 while a script plays.
EMSCRIPTEN_KEEPALIVE int ge_script_playing() {
    return core().runner && !core().runner->finished() ? 1 : 0;
}

// The result of the last script: failures and notes, one a line, failures first, each line
// starting with "failure " or "note ".
EMSCRIPTEN_KEEPALIVE const char* ge_script_result() {
    std::string out;
    if (!core().runner) return hand_over(out);
    for (const auto& f : core().runner->result().failures) out += "failure " + f + "\n";
    for (const auto& n : core().runner->result().notes) out += "note " + n + "\n";
    return hand_over(out);
}

// The game clock: scaled seconds since the game started.
EMSCRIPTEN_KEEPALIVE double ge_clock() {
    return engine() ? engine()->time() : 0.0;
}

// A buffer of `bytes` in the core's memory for a text from the page's storage, which may be any
// size: the page writes it there, never onto the stack as a string argument would go.
EMSCRIPTEN_KEEPALIVE char* ge_store_buffer(int bytes) {
    core().incoming.assign(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
    return core().incoming.data();
}

// What the page's storage holds (in the buffer), before ge_start: from then on the game reads
// and saves it.
EMSCRIPTEN_KEEPALIVE void ge_store_set() {
    core().stored = std::move(core().incoming);
    core().incoming.clear();
}

// The names of the sprites the page has (in the buffer, one a line), before ge_prepare: the
// game knows them without a file each.
EMSCRIPTEN_KEEPALIVE void ge_sprites_set() {
    core().sprites = std::move(core().incoming);
    core().incoming.clear();
}

// Whether a save, or a store to set aside, waits for the page to write it (1) or not (0).
EMSCRIPTEN_KEEPALIVE int ge_store_waiting() {
    const web::PageStorage* s = core().storage;
    return s && (s->waiting() || s->setting_aside()) ? 1 : 0;
}

// The newest save for the page to write ("" when none). With `merge` (1), the text the page's
// storage holds (in the buffer) was written by another tab: the save is merged with it.
EMSCRIPTEN_KEEPALIVE const char* ge_store_take(int merge) {
    Core& c = core();
    std::string text;
    if (c.storage) text = merge ? c.storage->take_merged(c.incoming) : c.storage->take();
    c.incoming.clear();
    if (!text.empty()) c.stored = text;  // a game started later in this page reads it
    return hand_over(std::move(text));
}
EMSCRIPTEN_KEEPALIVE int ge_store_set_aside() {
    return core().storage && core().storage->take_set_aside() ? 1 : 0;
}

// The game's line for the player on screen: (1) while the page's storage refuses saves (cleared,
// a full quota) and it goes on trying, (0) when the page has no storage at all.
EMSCRIPTEN_KEEPALIVE const char* ge_store_line(int now) {
    return now ? Progress::kCannotKeepNow : Progress::kCannotKeep;
}

// Saves now: the page is being hidden or closed.
EMSCRIPTEN_KEEPALIVE void ge_save() {
    if (core().session) core().session->progress().save();
}

// Resumes the saved run of `scene` at once; "" when it came back, else why not.
EMSCRIPTEN_KEEPALIVE const char* ge_resume(const char* scene) {
    std::string error = "no game";
    if (core().session && core().session->progress().resume(scene, error)) error.clear();
    return hand_over(error);
}

// Frames the script has stepped.
EMSCRIPTEN_KEEPALIVE int ge_frames() {
    return core().runner ? static_cast<int>(core().runner->frames()) : 0;
}

}  // extern "C"
