#include "platform/sprite.h"

#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "platform/debug_log.h"

namespace ge {

ContentLibrary::ContentLibrary(std::filesystem::path content_root)
    : root_(std::move(content_root)), sound_dir_(root_ / "sounds") {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "sprites", ec)) {
        if (entry.path().extension() == ".svg") sprite_names_.insert(entry.path().stem().string());
    }
    const std::filesystem::path sounds = root_ / "sounds" / "sounds.json";
    nlohmann::json doc;
    FileError error;
    if (!std::filesystem::exists(sounds, ec)) return;  // a content folder without sounds
    if (!read_json_file(sounds, doc, error)) {
        problems_.push_back(sounds.string() + ": " + error.text());
    } else if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object()) {
        problems_.push_back(sounds.string() + ": clips: expects {name: recipe}");
    } else {
        for (const auto& [name, recipe] : doc["clips"].items()) sound_names_.insert(name);
    }
}

const Sprite* ContentLibrary::sprite(std::string_view name, DebugLog* log) {
    if (auto it = loaded_.find(name); it != loaded_.end()) return it->second.get();
    auto sprite = std::make_unique<Sprite>();
    sprite->name = std::string(name);
    sprite->missing = !has_sprite(name);
    if (sprite->missing && log) log->write("Sprite not found: \"" + sprite->name + "\"");
    const Sprite* result = sprite.get();
    loaded_.emplace(sprite->name, std::move(sprite));
    return result;
}

bool ContentLibrary::has_sprite(std::string_view name) const {
    return sprite_names_.find(name) != sprite_names_.end();
}

bool ContentLibrary::has_sound(std::string_view name) const {
    return sound_names_.find(name) != sound_names_.end();
}

std::filesystem::path ContentLibrary::sprite_file(std::string_view name) const {
    return root_ / "sprites" / (std::string(name) + ".svg");
}

std::filesystem::path ContentLibrary::sound_file(std::string_view name) const {
    return sound_dir_ / (std::string(name) + ".wav");
}

}  // namespace ge
