/*
 * Turns the command line into an Options in one left-to-right pass, then checks which options may
 * stand together. One table maps names to setters that take the next argument, the other maps
 * switches to the bools they raise; a word that is in neither table is the scene or an error. Both
 * tables write straight into the caller's Options, so after a false return it may be partly
 * filled. A value option given twice keeps the later value.
 */
#include "frontends/desktop/options.h"

#include <charconv>
#include <functional>
#include <map>

namespace ge::desktop {

bool parse_options(int argc, char** argv, Options& options, std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    auto path = [](std::filesystem::path& out) {
        return Setter([&out](const std::string& v) {
            out = v;
            return true;
        });
    };
    // Options with a value, then switches.
    const std::map<std::string, Setter> with_value = {
        {"--script", path(options.script)},
        {"--record", path(options.record)},
        {"--screenshot", path(options.screenshot)},
        {"--content", path(options.content_dir)},
        {"--data",
         [&](const std::string& v) {
             options.data_dir = v;
             return !v.empty();
         }},
        {"--frames", [&](const std::string& v) {
             // The whole value must be a number: "12x" stops at the x and fails the end check, an
             // overflow sets ec, and 0 or a negative count is refused, since 0 is the default that
             // means no limit.
             auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), options.frames);
             return ec == std::errc() && end == v.data() + v.size() && options.frames > 0;
         }}};
    const std::map<std::string, bool*> switches = {{"--help", &options.help},
                                                   {"-h", &options.help},
                                                   {"--fast", &options.fast},
                                                   {"--stats", &options.stats},
                                                   {"--fullscreen", &options.fullscreen}};

    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (auto s = switches.find(arg); s != switches.end()) {
            *s->second = true;
        } else if (auto w = with_value.find(arg); w != with_value.end()) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // Stepping i here takes the next argument as the value whatever it looks like, so
            // "--record --fast" records to a file named --fast. The message below then reads that
            // same argument.
            if (!w->second(argv[++i])) {
                error = arg + ": bad value \"" + std::string(argv[i]) + "\"";
                return false;
            }
        } else if (arg.starts_with("-") && arg != "-") {
            error = "unknown option " + arg;
            return false;
        } else if (options.scene.empty()) {
            options.scene = arg;
        } else {
            error = "more than one scene given";
            return false;
        }
    }
    // Errors found in the loop still win over --help; only the combination checks below are
    // skipped.
    if (options.help) return true;  // whatever else is given
    if (!options.record.empty() && (!options.script.empty() || !options.screenshot.empty())) {
        error = "--record records a player's session: not with --script or --screenshot";
        return false;
    }
    if (options.fast && options.script.empty()) {
        error = "--fast goes with --script";
        return false;
    }
    return true;
}

}  // namespace ge::desktop
