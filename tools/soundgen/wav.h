#pragma once
// Writes mono 16-bit PCM WAV files.

#include <filesystem>
#include <string>
#include <vector>

namespace ge::soundgen {

bool write_wav(const std::filesystem::path& file, const std::vector<float>& samples,
               int sample_rate, std::string& error);

}  // namespace ge::soundgen
