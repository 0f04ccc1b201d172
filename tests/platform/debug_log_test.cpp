// The debug log collapses a line repeated straight after itself and keeps only the newest
// lines, so a game left running for hours does not grow it without end.

#include "platform/debug_log.h"

#include <gtest/gtest.h>

namespace ge::testing {
namespace {

using Lines = std::vector<std::string>;

// In the last case the written text looks like the log's own summary. The first copy is stored as
// an ordinary line and the second becomes a run of one repeat, so the two kept lines match but
// differ in origin.
TEST(DebugLog, ALineRepeatedStraightAfterItselfIsCountedNotStored) {
    struct Case {
        Lines written;
        Lines kept;
    };
    const Case cases[] = {
        {{"a", "a", "a", "b"}, {"a", "... repeated 2 times", "b"}},
        {{"a", "b", "a", "b"}, {"a", "b", "a", "b"}},
        {{"a", "a", "b", "b", "b", "a"},
         {"a", "... repeated 1 times", "b", "... repeated 2 times", "a"}},
        {{"... repeated 1 times", "... repeated 1 times"},
         {"... repeated 1 times", "... repeated 1 times"}},
    };
    for (const Case& c : cases) {
        DebugLog log;
        for (const auto& line : c.written) log.write(line);
        EXPECT_EQ(log.lines(), c.kept);
        // count() answers for lines written, not lines kept: in the first case "a" must count 3
        // although lines() holds it once, followed by its summary.
        for (const auto& line : c.written)
            EXPECT_EQ(log.count(line), static_cast<std::uint64_t>(
                                           std::count(c.written.begin(), c.written.end(), line)))
                << line;
    }
}

TEST(DebugLog, AReaderThatMarkedItsPlaceSeesTheNextRepeatAsALineOfItsOwn) {
    DebugLog log;
    log.write("click");
    log.write("click");
    // Closes the run, so the second click stays summed up as 1 repeat and the third is stored in
    // full instead of raising the sum to 2.
    log.end_repeats();
    log.write("click");
    EXPECT_EQ(log.lines(), (Lines{"click", "... repeated 1 times", "click"}));
}

TEST(DebugLog, OnlyTheNewestLinesAreKeptAndTheDroppedOnesAreCounted) {
    DebugLog log;
    const std::size_t written = 5 * DebugLog::kKeptLines + 7;
    // The lines all differ, so none collapses and dropped() plus size() must equal the number
    // written. Numbering starts at 0, so the oldest kept line carries the number of lines dropped
    // before it.
    for (std::size_t i = 0; i < written; ++i) log.write("line " + std::to_string(i));
    EXPECT_GE(log.size(), DebugLog::kKeptLines);
    EXPECT_LT(log.size(), 2 * DebugLog::kKeptLines);
    EXPECT_EQ(log.dropped() + log.size(), written);
    EXPECT_EQ(log.lines().front(), "line " + std::to_string(log.dropped()));
    EXPECT_EQ(log.lines().back(), "line " + std::to_string(written - 1));
}

TEST(DebugLog, TheEchoSeesEveryDistinctLineAndEachRunOfRepeatsOnce) {
    DebugLog log;
    Lines echoed;
    log.echo = [&](const std::string& line) { echoed.push_back(line); };
    for (const char* line : {"a", "a", "a", "b", "c", "c"}) log.write(line);
    // Writing "b" closes the run of "a" and echoes its summary. Nothing follows the second "c", so
    // that run is still open and its repeat has not been echoed.
    EXPECT_EQ(echoed, (Lines{"a", "... repeated 2 times", "b", "c"}));
}

}  // namespace
}  // namespace ge::testing
