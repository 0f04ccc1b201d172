// Replacing an output file: the old file stays whole unless the new one is written completely,
// and nothing but a plain file is ever replaced or written through.

#include "platform/file_output.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/file_contents.h"

namespace ge::testing {
namespace {

namespace fs = std::filesystem;

void put(const fs::path& file, const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so its text is complete before the caller goes on.
    std::ofstream(file) << text;
}

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives entries in no fixed order, so they are sorted to compare equal to
    // the lists in the tests, which are written in alphabetical order.
    std::sort(names.begin(), names.end());
    return names;
}

class FileOutput : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep tests that run side by side out of each other's
        // folder. Leftovers of an earlier run under the same name are cleared first.
        folder = fs::temp_directory_path() /
                 ("ge_file_output_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FileOutput, ReplacesOnlyAPlainFileAndLeavesAnythingElseAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& out, const fs::path& folder)> make;
        const char* error;  // empty: written
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"nothing there", [](auto&, auto&) {}, "", {"out"}},
        {"an old file", [](auto& out, auto&) { put(out, "old"); }, "", {"out"}},
        {"a link to a file",
         [](auto& out, auto& folder) {
             put(folder / "target", "kept");
             fs::create_symlink(folder / "target", out);
         },
         "out: is a link, not a regular file; not replaced",
         {"out", "target"}},
        {"a dangling link",
         [](auto& out, auto& folder) { fs::create_symlink(folder / "t", out); },
         "out: is a link, not a regular file; not replaced",
         {"out"}},
        {"a FIFO",
         [](auto& out, auto&) { ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0); },
         "out: is not a regular file; not replaced",
         {"out"}},
        {"a folder",
         [](auto& out, auto&) { fs::create_directory(out); },
         "out: is a directory, not a file; not replaced",
         {"out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty folder, since a target or FIFO left by the case before
        // would show up in the list of names.
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path out = folder / "out";
        c.make(out, folder);
        const std::string error = write_file_replacing(out, "new bytes");
        if (*c.error) {
            // The expected text begins with the file name, so joining it to the folder gives the
            // whole message: "out: is a directory..." becomes the full path of out followed by the
            // same words.
            EXPECT_EQ(error, (folder / c.error).string());
            // Only the case of a link to a file makes "target"; it proves that the new bytes did
            // not go through the link.
            if (fs::exists(folder / "target")) {
                EXPECT_EQ(contents(folder / "target"), "kept");
            }
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(contents(out), "new bytes");
        }
        // The list also shows that no helper file stays behind, and that writing to the dangling
        // link did not create its target "t".
        EXPECT_EQ(names_in(folder), c.left);
    }
}

TEST_F(FileOutput, AMissingFolderIsAnErrorNamingTheFile) {
    const fs::path out = folder / "absent" / "out";
    const std::string error = write_file_replacing(out, "x");
    // rfind with position 0 can match only at the start, so the message must begin with the path,
    // while the system's reason after it is left open.
    EXPECT_EQ(error.rfind(out.string() + ": cannot be written", 0), 0u) << error;
}

// A disk that fills up mid-write, as /dev/full would: the file size limit makes the write fail.
TEST_F(FileOutput, AWriteThatRunsOutOfSpaceIsReportedAndTheOldFileStaysWhole) {
    const fs::path out = folder / "save.json";
    put(out, "old and whole");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
    // write fail with EFBIG, which the code under test can report.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // 10000 bytes against a limit of 4096 cannot fit. The result is stored and checked only after
    // the limit and the signal handler are restored, so that the test's own output is not cut
    // short.
    const std::string error = write_file_replacing(out, std::string(10000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(error, out.string() + ": cannot be written (File too large)");
    EXPECT_EQ(contents(out), "old and whole");
    // The unfinished new file must be gone too, not just kept apart from the old one.
    EXPECT_EQ(names_in(folder), std::vector<std::string>{"save.json"});
}

// A log or a recorded session, written as it goes: refused in place of anything but a plain
// file, and a write that fails is reported, naming the file.
TEST_F(FileOutput, AStreamedOutputWritesOnlyAPlainFileAndReportsAFailedWrite) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& out)> make;
        const char* error;  // empty: written
    };
    put(folder / "target", "kept");
    const Case cases[] = {
        {"nothing there", [](auto&) {}, ""},
        {"an old file", [](auto& out) { put(out, "a much longer old text"); }, ""},
        {"a link", [&](auto& out) { fs::create_symlink(folder / "target", out); },
         "log: is a link, not a regular file; not replaced"},
        {"a FIFO", [](auto& out) { ASSERT_EQ(::mkfifo(out.c_str(), 0600), 0); },
         "log: is not a regular file; not replaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path out = folder / "log";
        // remove() takes away the link itself and not what it points to, so "target" outlives
        // every case and can be checked after each one.
        fs::remove(out);
        c.make(out);
        StreamedOutput log(out);
        log.write("one\n");
        log.write("two\n");
        // A refused output still accepts write() calls; the caller learns of the refusal from
        // close() and error() at the latest.
        EXPECT_EQ(log.close(), !*c.error);
        if (*c.error) {
            EXPECT_EQ(log.error(), (folder / c.error).string());
        } else {
            // The old text is 22 bytes long and the new one 8, so any part of the old file left in
            // place would show here.
            EXPECT_EQ(contents(out), "one\ntwo\n");
        }
        EXPECT_EQ(contents(folder / "target"), "kept");
    }
    // The refusal is already there after construction, before anything is written.
    StreamedOutput device("/dev/full");
    EXPECT_EQ(device.error(), "/dev/full: is not a regular file; not replaced");

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    // Opened before the limit is lowered, so what fails is the write and not the opening.
    StreamedOutput full(folder / "full.log");
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool wrote = full.write(std::string(10000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(wrote);
    // The failure sticks: close() reports it again, and error() still holds the reason of the
    // failed write.
    EXPECT_FALSE(full.close());
    EXPECT_EQ(full.error(),
              (folder / "full.log").string() + ": cannot be written (File too large)");
}

}  // namespace
}  // namespace ge::testing
