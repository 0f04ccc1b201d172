#pragma once
// What the game showed a player in answer to a move, sound or no sound: a shake or a line. A
// count of all and the newest few, so a play script can ask whether a move was answered on
// screen since a point.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace ge {

class AnswersShown {
  public:
    static constexpr std::size_t kKept = 16;

    // `what` says it for a failing check: "shake Key_Obj", "line \"It's locked.\"".
    void add(std::string_view what) {
        shown_.emplace_back(what);
        if (shown_.size() > kKept) shown_.pop_front();
        ++count_;
    }
    std::uint64_t count() const { return count_; }
    // The newest shown after the first `since` of them, oldest first (at most kKept).
    std::deque<std::string> after(std::uint64_t since) const {
        const std::uint64_t newer = count_ > since ? count_ - since : 0;
        const std::size_t n =
            newer < shown_.size() ? static_cast<std::size_t>(newer) : shown_.size();
        return {shown_.end() - static_cast<long>(n), shown_.end()};
    }

  private:
    std::deque<std::string> shown_;
    std::uint64_t count_ = 0;
};

}  // namespace ge
