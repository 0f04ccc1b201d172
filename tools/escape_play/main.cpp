// escape-play [--log FILE] [--content DIR] [--screenshots DIR] [--data DIR] SCRIPT...
// Plays each script on a fresh game; exit 0 when every line ran and every expect held. With
// --data the player's progress is read from and saved in DIR; without it nothing is stored.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/session.h"
#include "platform/file_output.h"
#include "play_script/play_script.h"
#include "progress/file_storage.h"

// With the renderer (SDL2 installed) the build defines GE_HAVE_RENDERER: `screenshot` then
// writes a PNG. Without it, screenshots are the draw list as text.
#ifdef GE_HAVE_RENDERER
#include "renderer/screenshot.h"
#endif

namespace {

struct Options {
    // When empty, no log file is written, and the debug log of a script that fails goes to stderr
    // instead.
    std::filesystem::path log_file;
    std::filesystem::path content_dir = GE_CONTENT_DIR;
    std::filesystem::path screenshot_dir = GE_SCREENSHOT_DIR;
    std::filesystem::path data_dir;  // empty: nothing is read or stored
    std::vector<std::filesystem::path> scripts;
};

constexpr const char* kUsage =
    "usage: escape-play [--log FILE] [--content DIR] [--screenshots DIR] [--data DIR] "
    "SCRIPT...\n";

// False means the usage text and exit code 2. Options and scripts may be mixed in any order, and
// an option given twice keeps its last value.
bool parse_options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves the loop's own `i`, captured by reference, past the value, so the value is not
        // read again as a script. It takes the next argument whatever it looks like.
        auto value = [&](std::filesystem::path& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--log") {
            if (!value(options.log_file)) return false;
        } else if (arg == "--content") {
            if (!value(options.content_dir)) return false;
        } else if (arg == "--screenshots") {
            if (!value(options.screenshot_dir)) return false;
        } else if (arg == "--data") {
            // An empty folder name is refused because an empty data_dir means "store nothing":
            // `--data ""` would otherwise run and keep no progress.
            if (!value(options.data_dir) || options.data_dir.empty()) return false;
        } else if (arg.starts_with("--")) {
            return false;
        } else {
            options.scripts.emplace_back(arg);
        }
    }
    return !options.scripts.empty();
}

// One script on a fresh game session.
ge::play::RunResult play(const Options& options, const ge::play::Script& script,
                         std::vector<std::string>& log) {
    // The session lives for this one call, so no scene or log line carries over to the next
    // script. With --data the scripts do share the folder.
    ge::SessionPaths paths;
    paths.content = options.content_dir;
    ge::Session session(paths);

    ge::play::RunResult result;
    // Problems in the content are printed but do not fail the script; only its own lines decide
    // that.
    for (const auto& problem : session.content().problems())
        std::cerr << "escape-play: " << problem << '\n';
    std::string error;
    if (!session.read_build_index(error)) {
        // Returned as a failure of the script, so main reports it like any other; the log stays
        // empty.
        result.failures.push_back(script.file + ": cannot read the build index: " + error);
        return result;
    }
    if (!options.data_dir.empty()) {
        std::string message;
        // Opened before the runner plays a line, so the first scene already has the stored
        // progress. A message from it is a warning only, and the script still runs.
        session.open_progress(std::make_unique<ge::FileStorage>(options.data_dir, false), message);
        if (!message.empty()) std::cerr << "escape-play: " << message << '\n';
    }

    ge::play::Runner runner(session.engine());
    runner.screenshot_dir = options.screenshot_dir;
#ifdef GE_HAVE_RENDERER
    runner.screenshot_writer = [](ge::Engine& e, const std::filesystem::path& file,
                                  std::string& error) {
        return ge::write_screenshot(e, file, error);
    };
#endif
    result = runner.run(script);
    // Taken before returning, because the engine that holds the log goes away with the session.
    log = session.engine().log().lines();
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse_options(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }

    // Every script is checked before any runs.
    std::vector<ge::play::Script> scripts;
    bool malformed = false;
    for (const auto& file : options.scripts) {
        ge::play::ParseResult parsed = ge::play::load_script(file);
        for (const auto& error : parsed.errors) std::cerr << error.text() << '\n';
        malformed = malformed || !parsed.ok();
        scripts.push_back(std::move(parsed.script));
    }
    if (malformed) return 1;

    // The folder named by --screenshots may be new; the scripts' own lines make no folders.
    std::error_code no_folder;
    // create_directory makes one level only: for `out/shots` the folder `out` must already be
    // there, or this ends with exit code 2.
    if (!std::filesystem::exists(options.screenshot_dir, no_folder) &&
        !std::filesystem::create_directory(options.screenshot_dir, no_folder)) {
        std::cerr << "escape-play: cannot make the screenshot folder "
                  << options.screenshot_dir.string() << ": " << no_folder.message() << '\n';
        return 2;
    }

    // Opened before the first script plays, so a log path that cannot be written is reported at
    // once and not after a long run.
    std::unique_ptr<ge::StreamedOutput> log_out;
    if (!options.log_file.empty()) {
        log_out = std::make_unique<ge::StreamedOutput>(options.log_file);
        if (!log_out->good()) {
            std::cerr << "escape-play: --log " << log_out->error() << '\n';
            return 1;
        }
    }

    bool all_ok = true;
    for (const auto& script : scripts) {
        std::vector<std::string> log;
        ge::play::RunResult result = play(options, script, log);
        // With --log every script's log is written, passed or not. Without it, only the log of a
        // script that failed is shown.
        if (log_out) {
            std::string text;
            // The heading is there to tell several logs in one file apart; a single script's log
            // is written bare.
            if (scripts.size() > 1) text += "# debug log of " + script.file + '\n';
            for (const auto& line : log) text += line + '\n';
            log_out->write(text);
        } else if (!result.ok()) {
            std::cerr << "--- debug log of " << script.file
                      << (log.empty() ? ": empty ---\n" : " ---\n");
            for (const auto& line : log) std::cerr << line << '\n';
            if (!log.empty()) std::cerr << "---\n";
        }
        // Notes come from lines marked as a try. They are printed even when the script passed and
        // do not change the exit code.
        for (const auto& note : result.notes) std::cerr << note << '\n';
        for (const auto& failure : result.failures) std::cerr << failure << '\n';
        // A failed script does not stop the ones after it; it only settles the exit code.
        all_ok = all_ok && result.ok();
    }
    // No result is looked at after each write, so close() is where a log that could not be
    // finished is noticed. That gives exit code 1 even when every script passed.
    if (log_out && !log_out->close()) {
        std::cerr << "escape-play: --log " << log_out->error() << '\n';
        return 1;
    }
    return all_ok ? 0 : 1;
}
