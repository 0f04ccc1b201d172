#pragma once
// The debug log: plain lines in the order they were written. A line written again straight
// after itself is not stored again: one line "... repeated N times" after it counts the
// repeats. Only the newest lines are kept, so the log's memory stays bounded however long
// the game runs.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ge {

class DebugLog {
  public:
    static constexpr std::size_t kKeptLines = 10000;  // at least this many of the newest lines

    void write(std::string line);
    // The kept lines, oldest first, repeats collapsed.
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    // Lines dropped from the front to bound the memory: lines()[i] is line dropped() + i of
    // everything written.
    std::uint64_t dropped() const { return dropped_; }
    // How often `line` was written, among the kept lines, repeats included.
    std::uint64_t count(std::string_view line) const;
    // The next line starts a line of its own even when it repeats the last one (a reader that
    // has seen the log so far marks its place this way).
    void end_repeats() { repeating_ = false; }
    void clear();

    // Optional mirror of every line, e.g. to stdout; repeats arrive as one line
    // "... repeated N times" once another line follows.
    std::function<void(const std::string&)> echo;

    static std::string repeat_line(std::uint64_t repeats);

  private:
    void push(std::string line, std::uint64_t repeats);
    void trim();

    std::vector<std::string> lines_;
    std::vector<std::uint64_t> repeats_;  // per kept line: for a repeat line its count, else 0
    std::uint64_t dropped_ = 0;
    bool repeating_ = false;  // the last distinct line may still collapse further writes
    std::string last_;        // the last distinct line written
};

}  // namespace ge
