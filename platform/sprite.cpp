/*
 * Lists a content folder's sprites and sound clips once, at construction, and then answers
 * questions about them by name. The constructor fills the name sets and the list of problems;
 * later lookups consult those sets and go to a file only when its path or its limits are asked
 * about. Sprite objects, sprite measurements and clip problems are made on first request and kept
 * in maps, so repeated requests get the stored answer.
 */
#include "platform/sprite.h"

#include <nlohmann/json.hpp>

#include "platform/content_file.h"
#include "platform/debug_log.h"
#include "platform/sound_file.h"

namespace ge {

ContentLibrary::ContentLibrary(std::filesystem::path content_root)
    : root_(std::move(content_root)), sound_dir_(root_ / "sounds") {
    std::error_code ec;
    // A plain file in a folder that lies inside lies inside too: only links (and a folder that
    // leads out) are followed, which keeps a start with hundreds of sprites quick.
    std::filesystem::path folder;
    std::string folder_outside;
    const bool folder_inside = path_inside(root_, root_, "sprites", folder, folder_outside);
    // With an error code passed in, a missing sprites folder gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(root_ / "sprites", ec)) {
        if (entry.path().extension() != ".svg") continue;
        const std::string file = entry.path().filename().string();
        std::filesystem::path inside;
        std::string outside;
        std::error_code link_ec;
        // link_ec is read after is_symlink has set it, so an entry whose kind cannot be told is
        // checked like a link.
        const bool checked = !folder_inside || entry.is_symlink(link_ec) || link_ec;
        if (checked && !path_inside(root_, root_ / "sprites", file, inside, outside))
            problems_.push_back((root_ / "sprites" / file).string() + ": (file): " + outside);
        else
            sprite_names_.insert(entry.path().stem().string());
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
        for (const auto& [name, recipe] : doc["clips"].items()) {
            // A clip's name is its file's name in the sound folder: nothing leads elsewhere.
            if (name.empty() || name.find_first_of("/\\") != std::string::npos)
                problems_.push_back(sounds.string() + ": clips." + name +
                                    ": a clip name is a plain file name, not a path");
            else
                sound_names_.insert(name);
        }
    }
}

// The name is looked up in the sprite set on the first call only, so a placeholder stays one even
// if the name is added later. Each Sprite sits behind its own unique_ptr, which keeps its address
// fixed.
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

// Stores ready-made facts under the name, so sprite_facts finds them and does not look for a file.
// The name is copied there before it is moved into the set.
void ContentLibrary::add_sprite_drawn_elsewhere(std::string name) {
    SpriteFacts facts;
    facts.empty = true;
    facts_.insert_or_assign(name, facts);
    sprite_names_.insert(std::move(name));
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

// An unknown name, or a library without a root, gets default facts with no file read. That answer
// is stored too, so a name declared afterwards with add_sprite_name keeps it.
const SpriteFacts& ContentLibrary::sprite_facts(std::string_view name) const {
    if (auto it = facts_.find(name); it != facts_.end()) return it->second;
    SpriteFacts facts;
    if (has_sprite(name) && !root_.empty()) facts = inspect_sprite_file(sprite_file(name));
    return facts_.emplace(std::string(name), std::move(facts)).first->second;
}

// The text comes from sound_file when the path is refused and from inspect_clip_file otherwise. It
// is kept per name, so set_sound_dir must come before the first question about a clip to have an
// effect on it.
const std::string& ContentLibrary::clip_problem(std::string_view name) const {
    if (auto it = clip_problems_.find(name); it != clip_problems_.end()) return it->second;
    std::string problem;
    std::filesystem::path file;
    if (has_sound(name) && !sound_dir_.empty() && sound_file(name, file, problem))
        problem = inspect_clip_file(file);
    return clip_problems_.emplace(std::string(name), std::move(problem)).first->second;
}

bool ContentLibrary::sound_file(std::string_view name, std::filesystem::path& file,
                                std::string& problem) const {
    if (path_inside(sound_dir_, sound_dir_, std::string(name) + ".wav", file, problem)) return true;
    // path_inside has left its reason in `problem`; the file's path is put in front of it.
    problem = sound_dir_.string() + "/" + std::string(name) + ".wav: " + problem;
    file.clear();
    return false;
}

}  // namespace ge
