/*
 * Checks a clip file from its metadata and a few header bytes, never reading the samples. One
 * descriptor serves the whole check, so type, size and length describe the same file. The tests
 * run from cheapest to dearest, and the first that fails gives the message.
 */
#include "platform/sound_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/content_limits.h"

namespace ge {
namespace {

// Builds a little-endian number from its last byte down: bytes 10 27 (hex) give 0x2710, or 10000.
// At most four bytes fit.
std::uint32_t little(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Seconds of sound the WAV header promises; negative when it is not a WAV header.
double wav_seconds(int fd, std::int64_t file_size) {
    unsigned char head[12];
    if (::pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head) ||
        std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return -1;
    std::uint32_t byte_rate = 0;
    std::int64_t at = 12;
    // The cap of 64 chunks bounds the reads on a file made of countless tiny chunks.
    for (int chunk = 0; chunk < 64 && at + 8 <= file_size; ++chunk) {
        unsigned char h[16];
        const ssize_t got = ::pread(fd, h, sizeof h, at);
        if (got < 8) break;
        const std::uint32_t size = little(h + 4, 4);
        if (std::memcmp(h, "fmt ", 4) == 0 && got >= 16) {
            unsigned char fmt[16];
            if (::pread(fd, fmt, sizeof fmt, at + 8) == static_cast<ssize_t>(sizeof fmt))
                byte_rate = little(fmt + 8, 4);
        } else if (std::memcmp(h, "data", 4) == 0) {
            // Needs a fmt chunk before the data: 176400 bytes at 88200 per second give 2 seconds.
            // The -1 returned otherwise can't exceed the length limit, so such a file passes that
            // test.
            return byte_rate > 0 ? static_cast<double>(size) / byte_rate : -1;
        }
        // Chunks are padded to an even length: one of 5 bytes at offset 12 puts the next at 26.
        // The 64-bit sum can't wrap on a huge size.
        at += 8 + static_cast<std::int64_t>(size) + (size & 1);
    }
    return -1;
}

}  // namespace

std::string inspect_clip_file(const std::filesystem::path& file) {
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; fstat then rejects it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? "" : file.string() + ": cannot be read";
    struct stat info {};
    std::string problem;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = file.string() + ": is not a regular file";
    } else if (kLimits.clip_file.exceeded_by(info.st_size)) {
        problem = file.string() + ": " + std::to_string(info.st_size >> 20) +
                  " MB, beyond the limit of " + kLimits.clip_file.text();
    } else if (const double seconds = wav_seconds(fd, info.st_size);
               seconds > static_cast<double>(kLimits.clip_length.value)) {
        problem = file.string() + ": " + std::to_string(static_cast<long long>(seconds)) +
                  " seconds long, beyond the limit of " + kLimits.clip_length.text();
    }
    ::close(fd);
    return problem;
}

}  // namespace ge
