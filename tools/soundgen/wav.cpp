#include "tools/soundgen/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/file_output.h"

namespace ge::soundgen {
namespace {

// Little-endian whatever the machine.
void put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

bool write_wav(const std::filesystem::path& file, const std::vector<float>& samples,
               int sample_rate, std::string& error) {
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    put(out, 36 + data_bytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);  // fmt chunk size
    put(out, 1, 2);   // PCM
    put(out, 1, 2);   // mono
    put(out, sample_rate, 4);
    put(out, sample_rate * 2, 4);  // bytes per second
    put(out, 2, 2);                // block align
    put(out, 16, 2);               // bits per sample
    out += "data";
    put(out, data_bytes, 4);
    for (float s : samples) {
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v)) & 0xFFFF, 2);
    }

    // Whole or not at all, and never through a link.
    error = write_file_replacing(file, out);
    return error.empty();
}

}  // namespace ge::soundgen
