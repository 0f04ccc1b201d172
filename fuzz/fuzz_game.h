#pragma once
// What the fuzz targets share: the game's component types and asset names, loaded once, and a
// scratch folder of this process for the readers that take files.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "game/game_components.h"
#include "platform/component_registry.h"
#include "platform/sprite.h"

namespace ge::fuzz {

inline const ComponentRegistry& registry() {
    static const ComponentRegistry r = [] {
        ComponentRegistry made;
        register_game_components(made);
        return made;
    }();
    return r;
}

// The real content's names without its folder, so no include or file is read from it by chance
// and the library does not grow with each input.
inline ContentLibrary content_like_the_game() {
    ContentLibrary content;
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(GE_CONTENT_DIR) / "sprites", ec))
        if (entry.path().extension() == ".svg") content.add_sprite_name(entry.path().stem());
    for (const char* sound : {"click", "click2", "pickup", "wrong", "drop", "door_open", "magic"})
        content.add_sound_name(sound);
    return content;
}

inline std::filesystem::path scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("ge_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A seed for the random play that follows an input, the same for the same input.
inline std::uint64_t hash(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

}  // namespace ge::fuzz
