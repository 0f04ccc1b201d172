// Scene files and the build-index list: reading the file, reporting its problems.

#include "platform/scene_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine.h"
#include "platform/scene_reader.h"

namespace ge {

using nlohmann::json;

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

std::unique_ptr<Scene> read_parsed(Engine& engine, std::string_view text, const std::string& label,
                                   const std::filesystem::path& dir, LoadReport& report) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // Parse again with exceptions for the position of the fault.
        std::string where = "(top)";
        try {
            json unused = json::parse(text);
            (void)unused;
        } catch (const json::parse_error& e) {
            where = "byte " + std::to_string(e.byte);
        }
        report.add(label, where, "not valid JSON");
        return nullptr;
    }
    scene_reading::SceneReader reader(engine, label, dir, report);
    return reader.read(doc);
}

}  // namespace

std::unique_ptr<Scene> read_scene_file(Engine& engine, const std::filesystem::path& file,
                                       LoadReport& report) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        report.add(file.string(), "(file)", "cannot read the file");
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    return read_parsed(engine, text.str(), file.string(), file.parent_path(), report);
}

std::unique_ptr<Scene> read_scene_text(Engine& engine, std::string_view json_text,
                                       const std::string& file_label, LoadReport& report) {
    return read_parsed(engine, json_text, file_label,
                       engine.content().root().empty() ? std::filesystem::path(".")
                                                       : engine.content().root() / "scenes",
                       report);
}

std::vector<BuildEntry> read_build_index(const std::filesystem::path& file, LoadReport& report) {
    std::vector<BuildEntry> out;
    std::ifstream in(file);
    if (!in) {
        report.add(file.string(), "(file)", "cannot read the build-index list");
        return out;
    }
    json doc = json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        report.add(file.string(), "(top)", "expects a JSON list of {index, name, file}");
        return out;
    }
    for (std::size_t i = 0; i < doc.size(); ++i) {
        const json& e = doc[i];
        const std::string key = "[" + std::to_string(i) + "]";
        if (!e.is_object() || !e.contains("index") || !e["index"].is_number_integer() ||
            !e.contains("file") || !e["file"].is_string()) {
            report.add(file.string(), key,
                       "expects {\"index\": N, \"name\": NAME, \"file\": FILE}");
            continue;
        }
        BuildEntry entry;
        entry.index = e["index"];
        entry.name = e.value("name", std::string());
        entry.file = file.parent_path() / e["file"].get<std::string>();
        for (const auto& earlier : out)
            if (earlier.index == entry.index)
                report.add(file.string(), key + ".index",
                           "build index " + std::to_string(entry.index) + " listed twice");
        out.push_back(std::move(entry));
    }
    return out;
}

}  // namespace ge
