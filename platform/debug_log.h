#pragma once
// The debug log: plain lines in the order they were written.

#include <functional>
#include <string>
#include <vector>

namespace ge {

class DebugLog {
  public:
    void write(std::string line) {
        if (echo) echo(line);
        lines_.push_back(std::move(line));
    }
    const std::vector<std::string>& lines() const { return lines_; }
    std::size_t size() const { return lines_.size(); }
    void clear() { lines_.clear(); }

    // Optional mirror of every line, e.g. to stdout.
    std::function<void(const std::string&)> echo;

  private:
    std::vector<std::string> lines_;
};

}  // namespace ge
