/*
 * Starts an external program for a web link and keeps its process id until the child is collected.
 * open_link checks the scheme and spawns without waiting for the program to finish. Finished
 * children are reaped at the next open_link or on destruction, while wait blocks until they are
 * done.
 */
#include "frontends/desktop/links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

// POSIX leaves this declaration to the program; it passes our environment on to the opener.
extern char** environ;

namespace ge::desktop {

LinkOpener::~LinkOpener() {
    reap();
}

bool LinkOpener::is_web_link(std::string_view url) {
    auto starts = [&](std::string_view scheme) {
        if (url.size() <= scheme.size()) return false;
        for (std::size_t i = 0; i < scheme.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return starts("https://") || starts("http://");
}

pid_t LinkOpener::spawn(const std::string& opener, const std::string& url, std::string& error) {
    // argv takes writable char pointers, hence the local copies.
    std::string program = opener;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    const int failed = opener.find('/') == std::string::npos
                           ? posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ)
                           : posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    // The spawn calls return the error number instead of setting errno.
    if (failed != 0) {
        error = opener + ": " + std::strerror(failed);
        return -1;
    }
    return pid;
}

void LinkOpener::open_link(std::string_view url) {
    reap();
    const std::string link(url);
    if (!is_web_link(link)) {
        std::fprintf(stderr, "escape: link not opened (not an http or https URL): %s\n",
                     link.c_str());
        return;
    }
    std::string error;
    const pid_t pid = spawn(opener_, link, error);
    if (pid < 0) {
        std::fprintf(stderr, "escape: cannot open %s: %s\n", link.c_str(), error.c_str());
        return;
    }
    children_.push_back(pid);
}

void LinkOpener::wait() {
    for (pid_t pid : children_) {
        int status = 0;
        // Retries when a signal interrupts the wait; another error, such as a child already
        // collected, ends the loop.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    children_.clear();
}

void LinkOpener::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // WNOHANG gives 0 for a child still running, which stays listed; ECHILD means there is
        // nothing left to collect.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace ge::desktop
