// The player's store from any bytes: it is read or refused with a message, and a store that was
// read is written back as text that reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "progress/store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<std::string, std::less<>> levels = {"castle_first", "castle_second",
                                                              "park", "house"};
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ge::PlayerStore store;
    std::string error;
    if (!ge::read_store(bytes, levels, store, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    const std::string written = ge::write_store(store);
    ge::PlayerStore again;
    if (!ge::read_store(written, levels, again, error)) __builtin_trap();
    if (ge::write_store(again) != written) __builtin_trap();
    return 0;
}
