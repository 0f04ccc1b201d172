#pragma once
// Named image assets. Loading a name always yields the same Sprite, so sprites compare by identity.

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sprite_file.h"

namespace ge {

class DebugLog;

struct Sprite {
    std::string name;
    bool missing = false;  // no such asset: drawn as a visible placeholder
};

// The game's assets: SVG sprites under content/sprites (file name = sprite name + ".svg")
// and sound clips named in content/sounds/sounds.json.
class ContentLibrary {
  public:
    ContentLibrary() = default;
    explicit ContentLibrary(std::filesystem::path content_root);

    const std::filesystem::path& root() const { return root_; }
    // What was wrong with the content folder's own files ("FILE: KEY: MESSAGE"); the game runs
    // without what they would have given (a broken sounds.json: every sound unknown).
    const std::vector<std::string>& problems() const { return problems_; }

    // Same pointer for the same name, every time. An unknown name yields a placeholder sprite,
    // logged once per name.
    const Sprite* sprite(std::string_view name, DebugLog* log = nullptr);
    bool has_sprite(std::string_view name) const;
    // A sprite file of that name, or a name already asked for (a placeholder).
    bool knows_sprite(std::string_view name) const {
        return has_sprite(name) || loaded_.count(name) > 0;
    }
    bool has_sound(std::string_view name) const;
    std::filesystem::path sprite_file(std::string_view name) const;
    // The sprite's file measured against the content limits, once per name (a missing sprite:
    // no problem, no size).
    const SpriteFacts& sprite_facts(std::string_view name) const;
    // The clip's WAV in the build's sound folder, through the same inside-the-folder check as
    // every other content path: false with why (naming the file) for an absolute name or one
    // that leads out of the folder.
    bool sound_file(std::string_view name, std::filesystem::path& file, std::string& problem) const;
    // The clip's file against the content limits, once per name (empty: within, or no file).
    const std::string& clip_problem(std::string_view name) const;

    // Where generated sound clips live (set by front-ends and tools; defaults to root/sounds).
    void set_sound_dir(std::filesystem::path dir) { sound_dir_ = std::move(dir); }

    // For tests: declare assets without files.
    void add_sprite_name(std::string name) { sprite_names_.insert(std::move(name)); }
    // A sprite the host draws from elsewhere (the page's packs): known, with no file to read,
    // as an empty file in the sprite folder would be.
    void add_sprite_drawn_elsewhere(std::string name);
    void add_sound_name(std::string name) { sound_names_.insert(std::move(name)); }

  private:
    std::filesystem::path root_;
    std::filesystem::path sound_dir_;
    std::vector<std::string> problems_;
    std::set<std::string, std::less<>> sprite_names_;
    std::set<std::string, std::less<>> sound_names_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> loaded_;
    mutable std::map<std::string, SpriteFacts, std::less<>> facts_;
    mutable std::map<std::string, std::string, std::less<>> clip_problems_;
};

}  // namespace ge
