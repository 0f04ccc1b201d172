#pragma once
// A sound clip's file measured against the content limits without decoding it: a regular file
// (never waited on as a FIFO), its size, and for a WAV its length from the header.

#include <filesystem>
#include <string>

namespace ge {

// What keeps the clip from being played within the limits, naming the file ("...bgm.wav: 1536
// MB, beyond the limit of 32 MB"); empty when it is within them or when there is no such file
// (a missing clip is reported where it is played).
std::string inspect_clip_file(const std::filesystem::path& file);

}  // namespace ge
