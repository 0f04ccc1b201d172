// The player's store on disk: a file that cannot be trusted is set aside with a message naming
// it and the key that failed, and the game starts fresh; a kill while saving never leaves a file
// that cannot be read.

#include "progress/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "progress/file_storage.h"
#include "progress/progress.h"
#include "tests/progress/progress_support.h"
#include "tests/support/file_contents.h"

namespace ge::testing {
namespace {

namespace fs = std::filesystem;

class StoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("ge_store_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / FileStorage::kFileName;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A game opened on the folder: what it said, and its store.
    std::string open(Session& game) {
        std::string error, message;
        EXPECT_TRUE(game.read_build_index(error)) << error;
        game.open_progress(std::make_unique<FileStorage>(folder, false), message);
        return message;
    }

    fs::path folder;
    fs::path file;
};

const char* const kGood =
    R"({"game":"Great Escape","version":1,"sound":false,"levels":{"park":{"escaped":true,)"
    R"("best_time":61.5}},"runs":{}})";

TEST_F(StoreFile, AGoodFileIsReadAndWrittenBackTheSame) {
    std::ofstream(file) << kGood;
    Session game;
    EXPECT_EQ(open(game), "");
    EXPECT_FALSE(game.progress().sound_on());
    ASSERT_NE(game.progress().level("park"), nullptr);
    EXPECT_EQ(game.progress().level("park")->best_time, 61.5);
    game.progress().save();
    PlayerStore again;
    std::string error;
    ASSERT_TRUE(read_store(contents(file), {"park"}, again, error)) << error;
    EXPECT_EQ(again.levels["park"].best_time, 61.5);
    EXPECT_FALSE(again.sound);
}

TEST_F(StoreFile, AFileThatCannotBeTrustedIsSetAsideAndTheGameStartsFresh) {
    const std::string good = kGood;
    auto with = [&](std::string from, std::string to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A store with one saved run of the park: its start's frame (and more keys), its journal.
    auto run_with = [&](std::string start, std::string journal,
                        std::string played = "\"played\":0") {
        if (start.find("time_scale") == std::string::npos) start += R"(,"time_scale":1)";
        return with("\"runs\":{}", R"("runs":{"park":{"start":{)" + start +
                                       R"(,"time":0,"unscaled_time":0,"random":1},"sound":true,)" +
                                       played + R"(,"screen":"0","journal":)" + journal + "}}");
    };
    struct Case {
        std::string text;
        std::string says;  // after the file's name
    };
    const Case cases[] = {
        {good.substr(0, 40), "byte 41: "},
        {"", "is empty"},
        {"\x01\x02 not json", "byte 1: "},
        {with("\"version\":1", "\"version\":2"), "version: version 2, not 1"},
        {with("Great Escape", "Another Game"), "game: not the store of this game"},
        {with("\"sound\":false", "\"sound\":\"off\""), "sound: not true or false"},
        {with("61.5", "-3"), "levels/park/best_time: out of range (-3)"},
        {with("\"park\"", "\"moon\""), "levels/moon: not a level of the game"},
        {with("\"runs\":{}", "\"runs\":{\"park\":7}"), "runs/park: not an object"},
        {with("\"runs\":{}", "\"runs\":[]"), "runs: not an object"},
        {with("\"escaped\":true,", "\"escaped\":true,\"extra\":1,"),
         "levels/park/extra: not a known key"},
        {with("\"runs\":{}", R"("runs":{"park":{"start":{"frame":0,"time":0,"unscaled_time":0,)"
                             R"("time_scale":1,"random":1},"sound":true,"played":0,)"
                             R"("screen":"0","journal":[[1,0.5],["x",1,2]]}})"),
         "runs/park/journal[1][0]: not a journal entry kind (\"x\")"},
        {with("\"runs\":{}", R"("runs":{"park":{"start":{"frame":0,"time":0,"unscaled_time":0,)"
                             R"("time_scale":1,"random":1},"sound":true,"played":0,)"
                             R"("screen":"0","journal":[["d",1e9,2,"A"]]}})"),
         "runs/park/journal[0][1]: out of range (1000000000.0)"},
        {with("\"runs\":{}", R"("runs":{"park":{"start":{"frame":18446744073709551615,"time":0,)"
                             R"("unscaled_time":0,"time_scale":1,"random":1},"sound":true,)"
                             R"("played":0,"screen":"0","journal":[]}})"),
         "runs/park/start/frame: out of range (18446744073709551615)"},
        {with("61.5", "0"), "levels/park/best_time: out of range (0)"},
        {run_with(R"("frame":9223372036854775807)", "[]"),
         "runs/park/start/frame: out of range (9223372036854775807)"},
        {run_with(R"("frame":0,"time_scale":100)", "[[100000,1.0]]"),
         "runs/park/start/time_scale: out of range (100)"},
        {run_with(R"("frame":0)", "[[1073741824,0.016666666666666666]]"),
         "runs/park/journal[0][0]: out of range (1073741824)"},
        {run_with(R"("frame":0)", "[[400000,0.016],[400000,0.016]]"),
         "runs/park/journal: more than 432000 frames"},
        {run_with(R"("frame":0)", "[[5000,1],[5000,1]]"),
         "runs/park/journal: frames of more than 7200 seconds"},
        {run_with(R"("frame":0)", "[[60,0.5]]", "\"played\":300"),
         "runs/park/played: longer than its journal's frames (30)"},
        {with("61.5", "1e400"), "(top): not valid JSON"},
        {with("Great Escape", "Great \xff Escape"), "byte 16: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << c.text;
        Session game;
        const std::string message = open(game);
        const std::string expected = "progress: " + file.string() + ": " + c.says;
        EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
        EXPECT_NE(message.find("it is kept as " + file.string() + ".bad; starting fresh"),
                  std::string::npos)
            << message;
        EXPECT_EQ(contents(file.string() + ".bad"), c.text);
        EXPECT_TRUE(game.progress().sound_on());
        EXPECT_EQ(game.progress().level("park"), nullptr);
        EXPECT_FALSE(fs::exists(file));
    }
}

TEST_F(StoreFile, AFolderInThePlaceOfTheFileIsSetAsideToo) {
    fs::create_directory(file);
    Session game;
    EXPECT_EQ(open(game), "progress: " + file.string() +
                              ": is a directory, not a file; it is kept as " + file.string() +
                              ".bad; starting fresh");
    EXPECT_TRUE(fs::is_directory(file.string() + ".bad"));
    game.progress().save();
    EXPECT_TRUE(fs::is_regular_file(file));
}

// Key names and pressed objects' names come from outside (a page, a play script) in any bytes:
// they are written as valid text, and the store reads back.
TEST(StoreText, NamesThatAreNotValidUtf8AreWrittenAsTextThatReadsBack) {
    PlayerStore store;
    SavedRun& run = store.runs["park"];
    append_entry(run, {.kind = JournalEntry::Kind::down, .at = {1, 2}, .name = "Box\xc3"});
    append_entry(run, {.kind = JournalEntry::Kind::key, .name = "a\xff"});
    PlayerStore read;
    std::string error;
    ASSERT_TRUE(read_store(write_store(store), {"park"}, read, error)) << error;
    ASSERT_EQ(read.runs["park"].journal.size(), 2u);
    EXPECT_EQ(read.runs["park"].journal[0].name, "Box\uFFFD");
    EXPECT_EQ(read.runs["park"].journal[1].name, "a\uFFFD");
}

// A child saves a growing store as fast as it can and is killed at a random moment, a hundred
// times over; what is left on disk is always a whole store.
TEST_F(StoreFile, AKillWhileSavingAlwaysLeavesAStoreThatReads) {
    std::mt19937 random(19);
    PlayerStore store;
    SavedRun run;
    for (int i = 0; i < 2000; ++i)
        append_entry(run,
                     {.kind = JournalEntry::Kind::frames, .count = i % 100 + 1, .dt = 1.0 / 60});
    store.runs["park"] = run;
    for (int kill = 0; kill < 100; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FileStorage storage(folder, false);
            for (int n = 0;; ++n) {
                store.levels["park"].best_time = n + 1;
                storage.save(write_store(store));
            }
        }
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!fs::exists(file)) continue;  // killed before its first save
        PlayerStore read;
        std::string error;
        ASSERT_TRUE(read_store(contents(file), {"park"}, read, error))
            << "kill " << kill << ": " << error;
        EXPECT_EQ(read.runs["park"].journal.size(), 2000u);
    }
}

}  // namespace
}  // namespace ge::testing
