// Links reach the system's opener as one argument, whatever characters they hold; only web
// links are handed on.

#include "frontends/desktop/links.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A stand-in opener that writes its argument count, then each argument on a line of its own.
class FakeOpener {
  public:
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    FakeOpener() : dir_(fs::temp_directory_path() / ("escape_links_" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        program_ = dir_ / "fake-opener";
        // For one link the script writes "1" and then the link. It appends, so several runs add up
        // in one file. The stream is a temporary, closed at the end of this statement, so the
        // script is complete before anything starts it.
        std::ofstream(program_)
            << "#!/bin/sh\n"
               "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; }"
               " >> \""
            << (dir_ / "calls").string() << "\"\n";
        // A newly written file has no execute permission, and the opener could not be started
        // without it.
        fs::permissions(program_, fs::perms::owner_all);
    }
    ~FakeOpener() { fs::remove_all(dir_); }

    std::string program() const { return program_.string(); }
    const fs::path& dir() const { return dir_; }
    // Every line the opener wrote, over all its runs.
    std::vector<std::string> calls() const {
        // If the opener never ran there is no file to read, and the result is an empty list.
        std::ifstream in(dir_ / "calls");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

  private:
    fs::path dir_;
    fs::path program_;
};

TEST(LinkOpener, HandsTheLinkToTheOpenerAsOneArgument) {
    FakeOpener fake;
    // Three of the links carry shell syntax that would create this file if a shell interpreted it.
    const std::string marker = (fake.dir() / "shell_ran").string();
    const std::string links[] = {
        "https://example.org/watch?v=abc&list=x y z",
        "https://example.org/a;touch " + marker + ";b",
        "https://example.org/$(touch " + marker + ")/`touch " + marker + "`",
        "https://example.org/it's \"quoted\" | cat > " + marker + " && echo $HOME",
    };
    for (const std::string& link : links) {
        ge::desktop::LinkOpener opener(fake.program());
        opener.open_link(link);
        // Waiting before the next link keeps the recorded calls in the order of the links.
        opener.wait();
    }
    // Four links give eight lines. Had the first been split at its spaces, its count would be 3
    // instead of 1.
    std::vector<std::string> expected;
    for (const std::string& link : links) {
        expected.push_back("1");
        expected.push_back(link);
    }
    EXPECT_EQ(fake.calls(), expected);
    EXPECT_FALSE(fs::exists(marker)) << "a shell ran part of a link";
}

TEST(LinkOpener, HandsOnOnlyWebLinks) {
    FakeOpener fake;
    ge::desktop::LinkOpener opener(fake.program());
    // These are options, other schemes, an empty string and a scheme with nothing after it; none
    // may reach the opener.
    for (const char* link : {"--help", "-x https://example.org", "file:///etc/passwd",
                             "javascript:alert(1)", "", "https://"})
        opener.open_link(link);
    // The scheme is matched whatever its case, and the link is passed on unchanged.
    opener.open_link("HTTPS://example.org/fine");
    opener.wait();
    EXPECT_EQ(fake.calls(), (std::vector<std::string>{"1", "HTTPS://example.org/fine"}));
}

TEST(LinkOpener, AnOpenerThatCannotStartIsReportedNotFatal) {
    std::string error;
    // A program that cannot be started gives a negative result and an error holding its path.
    EXPECT_LT(ge::desktop::LinkOpener::spawn("/no/such/opener", "https://example.org", error), 0);
    EXPECT_NE(error.find("/no/such/opener"), std::string::npos) << error;
}

}  // namespace
