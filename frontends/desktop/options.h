#pragma once
// The command line of escape.

#include <filesystem>
#include <string>

namespace ge::desktop {

struct Options {
    std::string scene;                  // build index or scene name; empty: the first that loads
    std::filesystem::path script;       // --script: played in the window (or before a screenshot)
    bool fast = false;                  // --fast: no real-time waits while a script plays
    std::filesystem::path record;       // --record: the session written as a play script
    std::filesystem::path screenshot;   // --screenshot: render to a PNG, no window
    std::filesystem::path content_dir;  // --content: another content folder
    std::filesystem::path data_dir;     // --data: the player's progress here, not in the pref path
    long frames = 0;                    // --frames: quit after this many frames (0: never)
    bool stats = false;                 // --stats: print frame times and memory at the end
    bool fullscreen = false;            // --fullscreen: start in full screen
    bool help = false;                  // --help: print the usage and exit
};

inline constexpr const char* kUsage =
    "usage: escape [SCENE] [--script FILE [--fast]] [--record FILE]\n"
    "              [--screenshot FILE [--script FILE]] [--content DIR] [--data DIR]\n"
    "              [--frames N] [--stats] [--fullscreen] [--help]\n"
    "  SCENE  build index or scene name (default: the lowest build index that loads)\n"
    "  Progress is kept in SDL's pref path (~/.local/share/GreatEscape/GreatEscape),\n"
    "  or in DIR with --data; a script keeps it only with --data.\n"
    "  Without a display, --screenshot FILE renders a scene to a PNG, or run the window\n"
    "  under Xvfb: Xvfb :99 & DISPLAY=:99 escape\n";

// False with a message for a malformed command line.
bool parse_options(int argc, char** argv, Options& options, std::string& error);

}  // namespace ge::desktop
