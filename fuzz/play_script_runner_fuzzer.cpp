// The play-script runner on any parsed script, against the real game from its first scene,
// for a bounded number of frames.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_game.h"
#include "game/session.h"
#include "play_script/play_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ge::play::ParseResult parsed = ge::play::parse_script(text, "fuzz.play");
    if (!parsed.ok()) return 0;
    static ge::Session session;  // read once; each script starts from a scene of its own
    static const bool indexed = [] {
        std::string error;
        return session.read_build_index(error);
    }();
    if (!indexed) __builtin_trap();
    ge::LoadReport report;
    session.engine().load_scene("fixture", report);
    session.engine().set_time_scale(1);
    ge::play::Runner runner(session.engine());
    runner.screenshot_dir = ge::fuzz::scratch();
    runner.screenshot_writer = [](ge::Engine&, const std::filesystem::path&, std::string&) {
        return true;  // the path checks run; nothing is written
    };
    runner.begin(parsed.script);
    for (int frame = 0; frame < 3000 && runner.advance(); ++frame) {
    }
    return 0;
}
