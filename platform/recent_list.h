#pragma once
// The newest few entries of a stream and a count of all, so a play script can ask what came
// since a point: the clips the game asked to play, and what it showed in answer to a move.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace ge {

template <std::size_t Kept>
class RecentList {
  public:
    void add(std::string_view entry) {
        entries_.emplace_back(entry);
        if (entries_.size() > Kept) entries_.pop_front();
        ++count_;
    }
    // How many were added since the start.
    std::uint64_t count() const { return count_; }
    // The newest added after the first `since` of them, oldest first (at most Kept).
    std::deque<std::string> after(std::uint64_t since) const {
        const std::uint64_t newer = count_ > since ? count_ - since : 0;
        const std::size_t n =
            newer < entries_.size() ? static_cast<std::size_t>(newer) : entries_.size();
        return {entries_.end() - static_cast<long>(n), entries_.end()};
    }

  private:
    std::deque<std::string> entries_;
    std::uint64_t count_ = 0;
};

// The clips the game asked to play, whatever host plays them (or none).
using SoundsAsked = RecentList<64>;
// What the game showed a player in answer to a move, sound or no sound: a shake or a line,
// written for a failing check as "shake Key_Obj" or "line \"It's locked.\"".
using AnswersShown = RecentList<16>;

}  // namespace ge
