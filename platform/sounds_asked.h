#pragma once
// The clips the game asked to play, whatever host plays them (or none): the newest few by name
// and a count of all, so a play script can ask what was heard since a point.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace ge {

class SoundsAsked {
  public:
    static constexpr std::size_t kKept = 64;

    void add(std::string_view clip) {
        clips_.emplace_back(clip);
        if (clips_.size() > kKept) clips_.pop_front();
        ++count_;
    }
    // How many were asked for since the start.
    std::uint64_t count() const { return count_; }
    // The newest asked for after the first `since` of them, oldest first (at most kKept).
    std::deque<std::string> after(std::uint64_t since) const {
        const std::uint64_t newer = count_ > since ? count_ - since : 0;
        const std::size_t n =
            newer < clips_.size() ? static_cast<std::size_t>(newer) : clips_.size();
        return {clips_.end() - static_cast<long>(n), clips_.end()};
    }

  private:
    std::deque<std::string> clips_;
    std::uint64_t count_ = 0;
};

}  // namespace ge
