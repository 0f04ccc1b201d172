// Checks scene files and the build-index list by loading them the way the game does.

#include "tools/escape_check/scene_check.h"

#include <exception>
#include <map>
#include <memory>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_file.h"

namespace ge::check {
namespace {

std::vector<std::string> lines_of(const LoadReport& report) {
    std::vector<std::string> out;
    for (const auto& problem : report.problems) out.push_back(problem.text());
    return out;
}

}  // namespace

std::vector<std::string> check_scene_file(ContentLibrary& content,
                                          const ComponentRegistry& registry,
                                          const std::filesystem::path& file) {
    // Declared outside the try so that problems noted before an exception are still returned,
    // followed by the exception's own line.
    LoadReport report;
    try {
        // Each file gets its own engine, gone at the end of the block. The scene that is read is
        // dropped too, since only the report matters here.
        Engine scratch(content, registry);
        read_scene_file(scratch, file, report);
    } catch (const std::exception& error) {
        report.add(file.string(), "(file)", std::string("could not be read: ") + error.what());
    }
    return lines_of(report);
}

std::vector<std::string> check_build_index(const std::filesystem::path& file) {
    LoadReport report;
    std::vector<BuildEntry> entries = read_build_index(file, report);
    std::vector<std::string> out = lines_of(report);

    const std::string label = file.string();
    // Maps each name to the index where it first appeared.
    std::map<std::string, std::size_t> names;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const BuildEntry& entry = entries[i];
        const std::string key = "[" + std::to_string(i) + "]";
        // emplace leaves an existing entry alone, so every repeat is reported at its own index:
        // names A, B, A give one line, for [2]. Entries with an empty name are not reported as
        // repeats of each other.
        if (auto [it, fresh] = names.emplace(entry.name, i); !fresh && !entry.name.empty())
            out.push_back(label + ": " + key + ".name: scene name \"" + entry.name +
                          "\" listed twice");
        // A missing path and a folder both count as no scene file. The message gives the path
        // relative to the list's folder, worked out from the text of the paths without touching
        // the disk.
        if (!std::filesystem::is_regular_file(entry.file))
            out.push_back(label + ": " + key + ".file: no scene file " +
                          entry.file.lexically_relative(file.parent_path()).string());
    }
    return out;
}

std::vector<std::string> check_file(ContentLibrary& content, const ComponentRegistry& registry,
                                    const std::filesystem::path& file) {
    if (file.filename() == "build_index.json") return check_build_index(file);
    return check_scene_file(content, registry, file);
}

// The file is read once for all checks, which run in the order given and have their lines joined
// in that order. Each check gets the file's path as its label.
std::vector<std::string> check_loaded_scene(ContentLibrary& content,
                                            const ComponentRegistry& registry,
                                            const std::filesystem::path& file,
                                            const std::vector<LoadedSceneCheck>& checks) {
    std::vector<std::string> out;
    try {
        Engine scratch(content, registry);
        // Filled by the read but not returned, so load problems are not listed twice when
        // check_file runs on the same file.
        LoadReport report;
        // Declared after the engine, so the scene is destroyed before the engine it was read into.
        std::unique_ptr<Scene> scene = read_scene_file(scratch, file, report);
        if (!scene) return out;
        // The scene lives only inside this block; checks hand back text, which may outlast it.
        for (const LoadedSceneCheck& check : checks) {
            std::vector<std::string> lines = check(*scene, file.string());
            out.insert(out.end(), lines.begin(), lines.end());
        }
    } catch (const std::exception&) {
        // check_scene_file reports a file that cannot be read.
    }
    return out;
}

}  // namespace ge::check
