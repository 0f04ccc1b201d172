// escape-check [--content DIR] [--touch] FILE...
// Reports every problem of each scene file (and of build_index.json when given), one per line;
// exit 0 only when nothing is reported. --touch also checks each scene's touch targets.

#include <iostream>
#include <string>
#include <vector>

#include "game/session.h"
#include "tools/escape_check/hint_texts.h"
#include "tools/escape_check/player_names.h"
#include "tools/escape_check/scene_check.h"
#include "tools/escape_check/scene_rules.h"
#include "tools/escape_check/touch_check.h"

// Turns the command line into a content folder, a list of files and the touch option, then prints
// one line for each problem and counts them. The content folder's own problems come first, then
// for each file those from check_file and, for a scene, those from the checks on the loaded scene.
// The exit status is 0 with no problems, 1 with some and 2 when the arguments cannot be used.
int main(int argc, char** argv) {
    std::filesystem::path content_dir = GE_CONTENT_DIR;
    std::vector<std::filesystem::path> files;
    bool touch = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--content" && i + 1 < argc) {
            content_dir = argv[++i];
        } else if (arg == "--touch") {
            touch = true;
        } else if (arg.starts_with("--")) {
            // An unknown option drops the files gathered so far, so the usage text below is
            // printed. A trailing --content with no folder after it lands here too.
            files.clear();
            break;
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty()) {
        std::cerr << "usage: escape-check [--content DIR] [--touch] FILE...\n";
        return 2;
    }

    ge::SessionPaths paths;
    paths.content = content_dir;
    ge::Session session(paths);
    ge::ContentLibrary& content = session.content();
    const ge::ComponentRegistry& registry = session.registry();

    std::size_t problems = 0;
    for (const auto& line : content.problems()) {  // the content folder's own files
        std::cout << line << '\n';
        ++problems;
    }
    for (const auto& file : files) {
        for (const auto& line : ge::check::check_file(content, registry, file)) {
            std::cout << line << '\n';
            ++problems;
        }
        // The build index is a list, not a scene, and check_file has dealt with it already.
        if (file.filename() == "build_index.json") continue;
        std::vector<ge::check::LoadedSceneCheck> checks = {ge::check::check_scene_rules,
                                                           ge::check::check_hint_texts,
                                                           ge::check::check_player_names};
        // The lambda fixes the call at two arguments: the default of the third parameter is lost
        // when a function is stored in std::function.
        if (touch)
            checks.push_back([](const ge::Scene& scene, const std::string& label) {
                return ge::check::check_touch_targets(scene, label);
            });
        for (const auto& line : ge::check::check_loaded_scene(content, registry, file, checks)) {
            std::cout << line << '\n';
            ++problems;
        }
    }
    return problems == 0 ? 0 : 1;
}
