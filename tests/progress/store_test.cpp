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

    // The folder holds only a store of this text.
    void write_only(const std::string& text) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << text;
    }

    // A game opened on the folder: what it said, and its store.
    std::string open(Session& game) {
        // Any message is handed back to the caller instead of being checked here, because most of
        // the tests using this expect a complaint.
        std::string error, message;
        EXPECT_TRUE(game.read_build_index(error)) << error;
        game.open_progress(std::make_unique<FileStorage>(folder, false), message);
        return message;
    }

    fs::path folder;
    // Where the store is expected; a file that is refused moves next to it, under the same name
    // with .bad added.
    fs::path file;
};

// The cases below edit this text by searching for exact pieces of it, so a change of spacing, key
// order or values here has to be matched there.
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
    StoreReading again;
    std::string error;
    ASSERT_TRUE(read_store(contents(file), again, error)) << error;
    EXPECT_EQ(again.store.levels["park"].best_time, 61.5);
    EXPECT_FALSE(again.store.sound);
}

// The good store with `from` replaced by `to`.
std::string good_with(const std::string& from, const std::string& to) {
    std::string text = kGood;
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST_F(StoreFile, AFileThatIsNotThisGamesStoreIsSetAsideAndTheGameStartsFresh) {
    const std::string good = kGood;
    struct Case {
        std::string text;
        std::string says;  // after the file's name
    };
    const Case cases[] = {
        {good.substr(0, 40), "byte 41: "},
        {"", "is empty"},
        {"\x01\x02 not json", "byte 1: "},
        {good_with("\"version\":1", "\"version\":2"), "version: expects 1, not 2"},
        {good_with("Great Escape", "Another Game"), "game: expects \"Great Escape\""},
        {good_with("\"sound\":false", "\"sound\":\"off\""), "sound: expects true or false"},
        {good_with("\"runs\":{}", "\"runs\":[]"), "runs: expects an object"},
        {good_with("\"runs\":{}", "\"runs\":{},\"extra\":1"), "extra: unknown key"},
        {good_with("61.5", "1e400"), "(top): not valid JSON"},
        {good_with("Great Escape", "Great \xff Escape"), "byte 16: not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        write_only(c.text);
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

// A level's record or run that fails its checks is left out alone: the house's best time and
// the sound setting stay, the file as it was is set aside and the rest is saved at once.
TEST_F(StoreFile, ALevelThatFailsItsChecksIsLeftOutAloneAndTheOthersStay) {
    const std::string good =
        good_with("\"levels\":{", R"("levels":{"house":{"escaped":true,"best_time":99},)");
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A store with one saved run of the park: its start's first keys, its journal, its clock.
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
        {with("61.5", "-3"), "levels.park.best_time: expects a number above 0, at most 360000"},
        {with("61.5", "0"), "levels.park.best_time: expects a number above 0, at most 360000"},
        {with("\"escaped\":true,\"best_time\":61.5", "\"escaped\":true,\"extra\":1"),
         "levels.park.extra: unknown key"},
        {with("\"escaped\":true,\"best_time\":61.5", "\"best_time\":61.5"),
         "levels.park.escaped: missing"},
        {with("\"runs\":{}", "\"runs\":{\"park\":7}"), "runs.park: expects an object"},
        {run_with(R"("frame":0)", R"([[1,0.5],["x",1,2]])"),
         "runs.park.journal[1][0]: expects a journal entry's kind (d, m, u, k or s), not \"x\""},
        {run_with(R"("frame":0)", R"([["d",1e9,2,"A"]])"),
         "runs.park.journal[0][1]: expects a number from -10000 to 10000"},
        {run_with(R"("frame":0)", R"([["d",1,2]])"), "runs.park.journal[0]: expects 4 values"},
        {run_with(R"("frame":18446744073709551615)", "[]"),
         "runs.park.start.frame: expects a whole number from 0 to 9007199254740992"},
        {run_with(R"("frame":9223372036854775807)", "[]"),
         "runs.park.start.frame: expects a whole number from 0 to 9007199254740992"},
        {run_with(R"("frame":0,"time_scale":100)", "[[100000,1.0]]"),
         "runs.park.start.time_scale: expects a number from 0 to 1"},
        {run_with(R"("frame":0)", "[[1073741824,0.016666666666666666]]"),
         "runs.park.journal[0][0]: expects a whole number from 1 to 432000"},
        {run_with(R"("frame":0)", "[[400000,0.016],[400000,0.016]]"),
         "runs.park.journal: expects at most 432000 frames in all"},
        {run_with(R"("frame":0)", "[[5000,1],[5000,1]]"),
         "runs.park.journal: expects frames of at most 7200 seconds in all"},
        {run_with(R"("frame":0)", "[[60,0.5]]", "\"played\":300"),
         "runs.park.played: expects at most the 30 seconds of the checkpoint's clock and the "
         "journal's frames"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        write_only(c.text);
        Session game;
        EXPECT_EQ(open(game), "progress: " + file.string() + ": " + c.says +
                                  "; that part is left out and the rest is read; it is kept as " +
                                  file.string() + ".bad");
        EXPECT_EQ(contents(file.string() + ".bad"), c.text);
        EXPECT_FALSE(game.progress().sound_on());
        ASSERT_NE(game.progress().level("house"), nullptr);
        EXPECT_EQ(game.progress().level("house")->best_time, 99);
        EXPECT_EQ(game.progress().saved_run("park"), nullptr);
        StoreReading saved;
        std::string error;
        ASSERT_TRUE(read_store(contents(file), saved, error)) << error;
        EXPECT_EQ(saved.store.levels["house"].best_time, 99) << "the rest is saved at once";
    }
}

// A level the build lacks stays in the store as it was, for a newer build that has it.
TEST_F(StoreFile, ALevelTheBuildLacksIsKeptUntouched) {
    const std::string moon =
        R"("moon":{"start":{"frame":3,"time":1,"unscaled_time":1,"time_scale":1,"random":7},)"
        R"("sound":true,"played":0.5,"screen":"00000000000000ab","journal":[[60,0.016666666666666666],)"
        R"(["d",10,20,"Moon_Rock"],["u",10,20]]})";
    std::ofstream(file) << R"({"game":"Great Escape","version":1,"sound":false,"levels":{)"
                           R"("moon":{"escaped":true,"best_time":5}},"runs":{)" +
                               moon + "}}";
    Session game;
    EXPECT_EQ(open(game), "");
    game.progress().set_sound(true);
    game.progress().save();
    StoreReading saved;
    std::string error;
    ASSERT_TRUE(read_store(contents(file), saved, error)) << error;
    EXPECT_EQ(saved.store.levels["moon"].best_time, 5);
    ASSERT_EQ(saved.store.runs.count("moon"), 1u);
    EXPECT_EQ(saved.store.runs["moon"].journal_text,
              R"([60,0.016666666666666666],["d",10,20,"Moon_Rock"],["u",10,20])");
    EXPECT_EQ(saved.store.runs["moon"].start.random, 7u);
}

// A store set aside never replaces one set aside before: each gets a name of its own.
TEST_F(StoreFile, EachStoreSetAsideKeepsANameOfItsOwn) {
    for (int start = 1; start <= 3; ++start) {
        std::ofstream(file) << "broken " << start;
        Session game;
        open(game);
    }
    EXPECT_EQ(contents(file.string() + ".bad"), "broken 1");
    EXPECT_EQ(contents(file.string() + ".bad-2"), "broken 2");
    EXPECT_EQ(contents(file.string() + ".bad-3"), "broken 3");
}

TEST_F(StoreFile, AFolderInThePlaceOfTheFileIsSetAsideToo) {
    fs::create_directory(file);
    Session game;
    EXPECT_EQ(open(game), "progress: " + file.string() +
                              ": is a directory, not a file; it is kept as " + file.string() +
                              ".bad; starting fresh");
    EXPECT_TRUE(fs::is_directory(file.string() + ".bad"));
    // The save can work only because the folder was moved away; a folder still under that name
    // would block the new file.
    game.progress().save();
    EXPECT_TRUE(fs::is_regular_file(file));
}

// Two games on one store, each escaping a level and keeping a run of its own, saving in turns:
// the store ends with both escapes, the faster best time and both runs.
TEST_F(StoreFile, TwoGamesOnOneStoreKeepBothLevelsEscapesAndRuns) {
    std::ofstream(file) << R"({"game":"Great Escape","version":1,"sound":true,"levels":{)"
                           R"("house":{"escaped":true,"best_time":300}},"runs":{}})";
    Session first, second;
    EXPECT_EQ(open(first), "");
    EXPECT_EQ(open(second), "");
    auto escape = [](Session& game, const char* scene, double seconds) {
        LoadReport report;
        ASSERT_TRUE(game.engine().load_scene(scene, report)) << report.text();
        game.progress().level_escaped(seconds);
    };
    auto leave_a_run = [](Session& game, const char* scene) {
        LoadReport report;
        ASSERT_TRUE(game.engine().load_scene(scene, report)) << report.text();
        for (int i = 0; i < 30; ++i) game.engine().step(1.0 / 60);
        game.progress().save();
        ASSERT_TRUE(game.engine().load_scene("level_select", report)) << report.text();
    };
    escape(first, "castle_first", 120);
    escape(second, "park", 80);
    escape(second, "house", 200);
    leave_a_run(first, "castle_second");
    leave_a_run(second, "park");
    first.progress().save();
    EXPECT_EQ(first.progress().quit(), "");
    EXPECT_EQ(second.progress().quit(), "");

    StoreReading saved;
    std::string error;
    ASSERT_TRUE(read_store(contents(file), saved, error)) << error;
    EXPECT_TRUE(saved.refused.empty());
    for (auto [scene, best] :
         {std::pair{"castle_first", 120.0}, {"park", 80.0}, {"house", 200.0}}) {
        SCOPED_TRACE(scene);
        EXPECT_TRUE(saved.store.levels[scene].escaped);
        EXPECT_EQ(saved.store.levels[scene].best_time, best);
    }
    EXPECT_EQ(saved.store.runs.count("castle_second"), 1u);
    EXPECT_EQ(saved.store.runs.count("park"), 1u);
}

// Two games in two processes saving as fast as they can, each its own level's escape with a
// time that keeps getting better: neither loses the other's.
TEST_F(StoreFile, TwoProcessesSavingAtOnceLoseNothing) {
    auto child = [&](const char* scene) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        {
            FileStorage storage(folder, true);
            std::string text, error;
            StoreReading read;  // what the game starts from, as a game reads it
            if (storage.load(text, error) && !text.empty()) read_store(text, read, error);
            PlayerStore store = read.store;
            for (int n = 0; n < 200; ++n) {
                store.levels[scene] = {.escaped = true, .best_time = 1000.0 - n};
                storage.save(write_store(store),
                             [](const std::string& mine, const std::string& theirs) {
                                 return merge_stores(mine, theirs, {}, false);
                             });
            }
        }
        ::_exit(0);
    };
    const pid_t a = child("castle_first");
    const pid_t b = child("park");
    int status = 0;
    ::waitpid(a, &status, 0);
    ::waitpid(b, &status, 0);
    StoreReading saved;
    std::string error;
    ASSERT_TRUE(read_store(contents(file), saved, error)) << error;
    EXPECT_EQ(saved.store.levels["castle_first"].best_time, 801);
    EXPECT_EQ(saved.store.levels["park"].best_time, 801);
}

// What a save killed midway left beside the store is removed at the next start; a temporary of
// a game still running is not.
TEST_F(StoreFile, TemporariesOfDeadSavesAreRemovedAtTheNextStart) {
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    int status = 0;
    ::waitpid(dead, &status, 0);
    const fs::path stale = file.string() + ".tmp-" + std::to_string(dead) + "-3";
    const fs::path live = file.string() + ".tmp-" + std::to_string(::getppid()) + "-1";
    std::ofstream(stale) << "half a store";
    std::ofstream(live) << "being written";
    Session game;
    EXPECT_EQ(open(game), "");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
}

// A store folder that cannot be made is said as the game starts, in the log and once for the
// level select, and the game plays on.
TEST_F(StoreFile, AFolderThatCannotBeMadeIsSaidAtStart) {
    std::ofstream(folder / "plain") << "a file, not a folder";
    Session game;
    std::string error, message;
    ASSERT_TRUE(game.read_build_index(error)) << error;
    game.open_progress(std::make_unique<FileStorage>(folder / "plain" / "store", false), message);
    EXPECT_NE(
        message.find("progress: " + (folder / "plain" / "store").string() + ": cannot be made ("),
        std::string::npos)
        << message;
    EXPECT_NE(message.find("; progress is not kept"), std::string::npos) << message;
    EXPECT_EQ(game.progress().take_notice(), Progress::kCannotKeep);
    EXPECT_EQ(game.progress().take_notice(), "") << "once";
    EXPECT_NE(game.progress().quit(), "");
}

// Key names and pressed objects' names come from outside (a page, a play script) in any bytes:
// they are written as valid text, and the store reads back.
TEST(StoreText, NamesThatAreNotValidUtf8AreWrittenAsTextThatReadsBack) {
    PlayerStore store;
    SavedRun& run = store.runs["park"];
    append_entry(run, {.kind = JournalEntry::Kind::down, .at = {1, 2}, .name = "Box\xc3"});
    append_entry(run, {.kind = JournalEntry::Kind::key, .name = "a\xff"});
    StoreReading read;
    std::string error;
    ASSERT_TRUE(read_store(write_store(store), read, error)) << error;
    ASSERT_EQ(read.store.runs["park"].journal.size(), 2u);
    EXPECT_EQ(read.store.runs["park"].journal[0].name, "Box\uFFFD");
    EXPECT_EQ(read.store.runs["park"].journal[1].name, "a\uFFFD");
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
                storage.save(write_store(store), {});
            }
        }
        ::usleep(std::uniform_int_distribution<int>(0, 3000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!fs::exists(file)) continue;  // killed before its first save
        StoreReading read;
        std::string error;
        ASSERT_TRUE(read_store(contents(file), read, error)) << "kill " << kill << ": " << error;
        EXPECT_EQ(read.store.runs["park"].journal.size(), 2000u);
    }
}

}  // namespace
}  // namespace ge::testing
