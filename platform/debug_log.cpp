/*
 * Keeps the written lines and their repeat counts in two parallel vectors that must grow, trim and
 * clear together. write() folds a line equal to the last one into a counter line behind it, and
 * push() stores anything else and trims the front.
 */
#include "platform/debug_log.h"

namespace ge {

std::string DebugLog::repeat_line(std::uint64_t repeats) {
    return "... repeated " + std::to_string(repeats) + " times";
}

void DebugLog::write(std::string line) {
    if (repeating_ && line == last_) {
        // Writing A three times stores "A" and "... repeated 2 times".
        if (!repeats_.empty() && repeats_.back() > 0) {
            lines_.back() = repeat_line(++repeats_.back());
        } else {
            push(repeat_line(1), 1);
        }
        return;
    }
    // The counter is echoed only now, when its total is final.
    if (echo && !repeats_.empty() && repeats_.back() > 0) echo(lines_.back());
    if (echo) echo(line);
    last_ = line;
    repeating_ = true;
    push(std::move(line), 0);
}

void DebugLog::push(std::string line, std::uint64_t repeats) {
    lines_.push_back(std::move(line));
    repeats_.push_back(repeats);
    trim();
}

void DebugLog::trim() {
    // Drop the oldest half at once: each line is moved a bounded number of times.
    if (lines_.size() < 2 * kKeptLines) return;
    // At 20000 lines the oldest 10000 go.
    const std::size_t drop = lines_.size() - kKeptLines;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
    repeats_.erase(repeats_.begin(), repeats_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
}

std::uint64_t DebugLog::count(std::string_view line) const {
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (repeats_[i] > 0 || lines_[i] != line) continue;
        n += 1;
        if (i + 1 < lines_.size()) n += repeats_[i + 1];
    }
    return n;
}

void DebugLog::clear() {
    dropped_ += lines_.size();
    lines_.clear();
    repeats_.clear();
    repeating_ = false;
    last_.clear();
}

}  // namespace ge
