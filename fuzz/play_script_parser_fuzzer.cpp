// The play-script parser on any text: commands or errors naming the line, never a crash.
#include <cstddef>
#include <cstdint>

#include "play_text/play_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ge::play::ParseResult parsed = ge::play::parse_script(text, "fuzz.play");
    for (const auto& command : parsed.script.commands) {
        if (command.kind == ge::play::Command::Kind::wait &&
            !(command.seconds >= 0 && command.seconds <= ge::play::kLongestWait))
            __builtin_trap();  // a wait the parser should have refused
        (void)ge::play::describe(command.condition);
    }
    return 0;
}
