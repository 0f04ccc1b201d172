// Scene files and the build-index list: reading the file, reporting its problems.

#include "platform/scene_file.h"

#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "platform/engine.h"
#include "platform/json_numbers.h"
#include "platform/scene_reader.h"

namespace ge {

using nlohmann::json;

// Problems that are not fatal leave the report ok, as does an empty report.
bool LoadReport::ok() const {
    for (const auto& p : problems)
        if (p.fatal) return false;
    return true;
}

std::string LoadReport::text() const {
    std::string out;
    for (const auto& p : problems) {
        if (!out.empty()) out += "\n";
        out += p.text();
    }
    return out;
}

const Sprite* sprite_by_name(Engine& engine, const std::string& name) {
    return engine.content().sprite(name, &engine.log());
}

namespace {

// Both ways of reading a scene meet here. `label` names the source in each problem, and `dir` is
// the folder handed to the reader. Text that does not parse gives null and one problem.
std::unique_ptr<Scene> read_parsed(Engine& engine, std::string_view text, const std::string& label,
                                   const std::filesystem::path& dir, LoadReport& report) {
    json doc;
    FileError error;
    if (!parse_json(text, doc, error)) {
        report.add(label, error.where, error.message);
        return nullptr;
    }
    scene_reading::SceneReader reader(engine, label, dir, report);
    return reader.read(doc);
}

}  // namespace

std::unique_ptr<Scene> read_scene_file(Engine& engine, const std::filesystem::path& file,
                                       LoadReport& report) {
    std::string text;
    FileError error;
    if (!read_text_file(file, text, error)) {
        report.add(file.string(), error.where, error.message);
        return nullptr;
    }
    return read_parsed(engine, text, file.string(), file.parent_path(), report);
}

std::unique_ptr<Scene> read_scene_text(Engine& engine, std::string_view json_text,
                                       const std::string& file_label, LoadReport& report) {
    // Text has no folder of its own, so the content's "scenes" folder stands in for it, or the
    // current folder when no content root is set.
    return read_parsed(engine, json_text, file_label,
                       engine.content().root().empty() ? std::filesystem::path(".")
                                                       : engine.content().root() / "scenes",
                       report);
}

// A file that cannot be read, or is not a list, gives an empty result and a problem. A bad entry
// is reported and skipped, and the rest are still read.
std::vector<BuildEntry> read_build_index(const std::filesystem::path& file, LoadReport& report) {
    std::vector<BuildEntry> out;
    json doc;
    FileError error;
    if (!read_json_file(file, doc, error)) {
        report.add(file.string(), error.where, error.message);
        return out;
    }
    if (!doc.is_array()) {
        report.add(file.string(), "(top)", "expects a JSON list of {index, name, file}");
        return out;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& e = doc[i];
        std::string key = "[";
        key += std::to_string(i) + "]";
        // The contains tests must come first: operator[] on a const json object requires the key
        // to exist.
        if (!e.is_object() || !e.contains("index") || !e.contains("file") ||
            !e["file"].is_string()) {
            report.add(file.string(), key,
                       "expects {\"index\": N, \"name\": NAME, \"file\": FILE}");
            continue;
        }
        BuildEntry entry;
        // 3 and 3.0 both give index 3, while 3.5, -1, 100001 and "3" are refused.
        if (!whole_number_in(e["index"], 0, kMaxBuildIndex, entry.index)) {
            report.add(file.string(), key + ".index",
                       "expects a whole number from 0 to " + std::to_string(kMaxBuildIndex));
            continue;
        }
        bool texts = true;
        // These three may be left out, and the entry then keeps its default. One that is present
        // but not a text, null included, is reported, and the loop goes on so that every wrong
        // field of the entry is named before it is dropped.
        for (auto [field, into] :
             {std::pair{"name", &entry.name}, {"title", &entry.title}, {"card", &entry.card}})
            if (auto text = e.find(field); text != e.end()) {
                if (text->is_string()) {
                    *into = text->get<std::string>();
                } else {
                    report.add(file.string(), key + "." + field, "expects a text");
                    texts = false;
                }
            }
        if (!texts) continue;
        // Inside the content folder (the list's folder's parent): no absolute path, no "..".
        std::string outside;
        // For "content/scenes/list.json" the folder is "content/scenes" and the content folder is
        // "content". A bare "list.json" has no parent path, so "." serves as both.
        const std::filesystem::path folder =
            file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
        // On success entry.file holds the resulting path; otherwise `outside` holds the message to
        // report.
        if (!path_inside(folder.has_parent_path() ? folder.parent_path() : folder, folder,
                         e["file"].get<std::string>(), entry.file, outside)) {
            report.add(file.string(), key + ".file", outside);
            continue;
        }
        // A repeated index is reported, but the entry is still added. Each earlier match counts,
        // so an index listed three times gives three problems: one at the second entry and two at
        // the third. Entries skipped above are not in `out` and so are not compared.
        for (const auto& earlier : out)
            if (earlier.index == entry.index)
                report.add(file.string(), key + ".index",
                           "build index " + std::to_string(entry.index) + " listed twice");
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace ge
