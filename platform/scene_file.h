#pragma once
// Scene files (JSON) and the build-index list. Everything a file names is resolved on load;
// each problem is reported with the file and the key. See content/scenes/FORMAT.md.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ge {

class Engine;
class Scene;

struct LoadProblem {
    std::string file;
    std::string key;      // where in the file: "objects/BG_1/Barrel_Obj: Button.on_click[0].op"
    std::string message;  // what is wrong
    bool fatal = true;  // unresolved sprites and sounds are not: they draw and play as placeholders
    std::string text() const { return file + ": " + key + ": " + message; }
};

struct LoadReport {
    std::vector<LoadProblem> problems;
    bool ok() const;           // no fatal problem
    std::string text() const;  // one problem per line
    void add(std::string file, std::string key, std::string message, bool fatal = true) {
        problems.push_back({std::move(file), std::move(key), std::move(message), fatal});
    }
};

// Builds a scene from a file; nullptr when the report holds a fatal problem. No start-up runs.
std::unique_ptr<Scene> read_scene_file(Engine& engine, const std::filesystem::path& file,
                                       LoadReport& report);
std::unique_ptr<Scene> read_scene_text(Engine& engine, std::string_view json,
                                       const std::string& file_label, LoadReport& report);

struct BuildEntry {
    int index = -1;
    std::string name;
    std::filesystem::path file;  // absolute, or relative to the list's folder
    // A level's card on the level select: the level's name for players and the card's sprite;
    // both empty for a scene that is not a level.
    std::string title;
    std::string card;
};

// content/scenes/build_index.json: [{"index": 0, "name": "intro", "file": "intro.json"}, ...];
// a level's entry adds "title" and "card".
std::vector<BuildEntry> read_build_index(const std::filesystem::path& file, LoadReport& report);

}  // namespace ge
