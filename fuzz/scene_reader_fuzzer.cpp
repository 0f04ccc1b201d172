// The scene-file reader on any text: a scene or a load report, never a crash.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_game.h"
#include "platform/engine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ge::ContentLibrary content = ge::fuzz::content_like_the_game();
    ge::Engine engine(content, ge::fuzz::registry());
    ge::LoadReport report;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool loaded = engine.load_scene_text(text, "fuzz.json", report);
    if (loaded != report.ok()) __builtin_trap();  // a load that says one thing and does another
    return 0;
}
