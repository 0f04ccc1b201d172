#pragma once
// Links opened with the system's opener (xdg-open): the URL is one argument of a program
// started directly, never a shell command line.

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"

namespace ge::desktop {

class LinkOpener : public LinkService {
  public:
    // `opener`: a program name looked up on PATH, or a path.
    explicit LinkOpener(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    ~LinkOpener() override;

    void open_link(std::string_view url) override;
    // Waits until every opener started so far has finished.
    void wait();

    // Starts `opener url` and returns its process id, or -1 with a reason in `error`.
    static pid_t spawn(const std::string& opener, const std::string& url, std::string& error);
    // Only web links are handed on: an http or https URL.
    static bool is_web_link(std::string_view url);

  private:
    void reap();  // collects openers that have finished
    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace ge::desktop
