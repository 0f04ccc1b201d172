// A saved run comes back exactly: each level's walkthrough is stopped at several points, the
// game saved as a closing window does, and a fresh game resumes it; every field of every object,
// the clock and the queue of delayed calls match the live game's.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "play_script/play_script.h"
#include "progress/progress.h"
#include "tests/progress/progress_support.h"
#include "tests/support/build_index.h"

namespace ge::testing {
namespace {

// The storage keeps the pointer it is given, so `stored` must outlive the session. Handing the
// same string to a second session is how a saved run passes from one game to the next.
std::unique_ptr<Session> game_over(std::string* stored) {
    auto game = std::make_unique<Session>();
    std::string error, message;
    EXPECT_TRUE(game->read_build_index(error)) << error;
    game->open_progress(std::make_unique<MemoryStorage>(stored), message);
    EXPECT_EQ(message, "");
    return game;
}

// A script played on a fresh game over the store `stored`; a line that does not parse fails it.
play::RunResult play_on(std::string* stored, const std::string& script) {
    // The session ends with this function; what the script saved stays behind in `stored` for the
    // caller's next game.
    auto game = game_over(stored);
    play::ParseResult parsed = play::parse_script(script, "t");
    // A parse error comes back as a failed result, so callers have a single result to check.
    if (!parsed.ok()) return {.failures = {"the script does not parse"}};
    play::Runner runner(game->engine());
    return runner.run(parsed.script);
}

// A size mismatch ends the comparison before any index is used, though the calling test goes on.
// After five differing lines it stops, so one early divergence does not flood the output.
void expect_same(const std::vector<std::string>& resumed, const std::vector<std::string>& live) {
    ASSERT_EQ(resumed.size(), live.size());
    int differences = 0;
    for (std::size_t i = 0; i < live.size() && differences < 5; ++i) {
        EXPECT_EQ(resumed[i], live[i]);
        differences += resumed[i] != live[i];
    }
}

// Continue of the first castle over `stored` is refused with `message`: the level starts fresh
// and the park's best time stays.
void expect_refused_and_fresh(std::string* stored, const std::string& message) {
    auto game = game_over(stored);
    std::string error;
    EXPECT_FALSE(game->progress().resume("castle_first", error));
    EXPECT_EQ(error, "progress: the saved run of castle_first is refused: " + message +
                         "; the level starts fresh");
    EXPECT_EQ(game->engine().scene()->name, "castle_first");
    EXPECT_TRUE(game->engine().scene()->find("InstructiON")->active_self());
    ASSERT_NE(game->progress().level("park"), nullptr);
    EXPECT_EQ(game->progress().level("park")->best_time, 80.0);
}

TEST(Resume, EveryLevelComesBackExactlyFromSeveralPointsOfItsWalkthrough) {
    for (const std::string& scene : build_index_levels()) {  // each with its walkthrough
        const std::string script = scene + "/walkthrough.play";
        play::ParseResult parsed =
            play::load_script(std::string(GE_SOURCE_DIR) + "/tests/scripts/" + script);
        ASSERT_TRUE(parsed.ok()) << script;
        const std::size_t lines = parsed.script.commands.size();
        for (double part : {0.2, 0.5, 0.75}) {
            SCOPED_TRACE(scene + " after " + std::to_string(static_cast<int>(part * 100)) +
                         "% of the walkthrough");
            play::Script script = parsed.script;
            script.commands.resize(static_cast<std::size_t>(lines * part));
            std::string stored;
            std::vector<std::string> live;
            {
                auto game = game_over(&stored);
                play::Runner runner(game->engine());
                const play::RunResult played = runner.run(script);
                ASSERT_TRUE(played.ok()) << played.failures.front();
                EXPECT_EQ(game->progress().quit(), "");
                live = game_state(game->engine());
            }
            auto game = game_over(&stored);
            LoadReport report;
            ASSERT_TRUE(game->engine().load_scene("level_select", report)) << report.text();
            std::string error;
            ASSERT_TRUE(game->progress().resume(scene, error)) << error;
            expect_same(game_state(game->engine()), live);
        }
    }
}

// What the player's store says for each journal that no longer fits its scene.
TEST(Resume, ARunTheSceneRefusesStartsTheLevelFreshAndKeepsTheBestTimes) {
    std::string stored;
    ASSERT_TRUE(play_on(&stored,
                        "scene castle_first\npress Close_Instruction_Panel\ntap Ladder_Obj\nquit\n")
                    .ok());
    const std::string kept = R"("levels":{"park":{"best_time":80.0,"escaped":true}})";
    stored.replace(stored.find("\"levels\":{}"), 11, kept);
    struct Case {
        const char* change;
        const char* into;
        const char* message;
    };
    const Case cases[] = {
        {"\"Ladder_Obj\"", "\"Ladder_Gone\"", "it names Ladder_Gone, which the scene lacks"},
        {"\"Ladder_Obj\"", "\"Sword_1_Obj\"", "press 2 now lands on Ladder_Obj, not Sword_1_Obj"},
        {"\"screen\":\"", "\"screen\":\"0", "it does not come back to the screen it was saved on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.into);
        std::string changed = stored;
        changed.replace(changed.find(c.change), std::string(c.change).size(), c.into);
        expect_refused_and_fresh(&changed, c.message);
        EXPECT_EQ(changed.find("Ladder"), std::string::npos) << "the refused run is dropped";
    }
}

// A run is replayed for no longer than it claims to have played: a store whose journal goes on
// past its clock is refused as soon as the clock passes it, not played to its end.
TEST(Resume, ARunWhoseClockPassesWhatItClaimsIsRefused) {
    std::string stored;
    ASSERT_TRUE(play_on(&stored,
                        "scene castle_first\npress Close_Instruction_Panel\nwait 20\n"
                        "tap Ladder_Obj\nquit\n")
                    .ok());
    const std::size_t at = stored.find("\"played\":");
    ASSERT_NE(at, std::string::npos);
    stored.replace(at, stored.find(',', at) - at, "\"played\":5");
    auto game = game_over(&stored);
    std::string error;
    EXPECT_FALSE(game->progress().resume("castle_first", error));
    EXPECT_EQ(
        error,
        "progress: the saved run of castle_first is refused: its clock passes the 5 seconds it "
        "claims to have played; the level starts fresh");
    EXPECT_LT(game->engine().time_base().frame, 60 * 8) << "the replay stopped at the clock";
}

// A run long enough to hold a checkpoint, with the journal since it; what each checkpoint that
// does not fit the scene says, and the level then starts fresh with the best times kept.
TEST(Resume, ACheckpointTheSceneRefusesStartsTheLevelFreshAndKeepsTheBestTimes) {
    std::string stored;
    ASSERT_TRUE(play_on(&stored,
                        "scene castle_first\npress Close_Instruction_Panel\n"
                        "tap Ladder_Obj\nwait 12\ntap at 1500 1000\nwait 1\nquit\n")
                    .ok());
    const std::size_t at = stored.find("\"checkpoint\"");
    ASSERT_NE(at, std::string::npos) << "twelve seconds of play are kept as a checkpoint";
    const std::string kept = R"("levels":{"park":{"best_time":80.0,"escaped":true}})";
    stored.replace(stored.find("\"levels\":{}"), 11, kept);
    {
        auto game = game_over(&stored);
        std::string error;
        ASSERT_TRUE(game->progress().resume("castle_first", error)) << error;
        EXPECT_FALSE(game->engine().scene()->find("Ladder_Obj")->active_self());
    }
    using json = nlohmann::json;
    struct Case {
        const char* what;
        std::function<void(json& state)> change;  // of the checkpoint's state
        const char* message;
    };
    const Case cases[] = {
        {"a name the scene lacks",
         [](json& s) { s["objects"]["Ladder_Gone"] = s["objects"]["Ladder_Obj"]; },
         "its checkpoint does not fit: objects.Ladder_Gone: the scene has no such thing"},
        {"a flag that is not a flag", [](json& s) { s["objects"]["Ladder_Obj"]["shown"] = 3; },
         "its checkpoint does not fit: objects.Ladder_Obj.shown: expects true or false"},
        {"a time scale of 100", [](json& s) { s["engine"]["time_scale"] = 100; },
         "its checkpoint does not fit: engine.time_scale: expects a number from 0 to 10"},
        {"a frame count of 2^30", [](json& s) { s["engine"]["frame"] = 1 << 30; },
         "its checkpoint does not fit: engine.frame: expects a whole number from 0 to 86400000"},
        {"a delayed call on what the scene lacks",
         [](json& s) {
             auto& delayed = s["engine"]["delayed"];
             delayed.insert(delayed.begin(), json{{"due", 1},
                                                  {"seq", 0},
                                                  {"kind", 0},
                                                  {"target", "Nowhere/0"},
                                                  {"operation", "fadeIN"},
                                                  {"object", ""},
                                                  {"repeats", 1}});
         },
         "its checkpoint does not fit: engine.delayed[0].target: names Nowhere/0, which the "
         "scene lacks"},
        {"a million delayed calls",
         [](json& s) {
             s["engine"]["delayed"] = json::array();
             s["engine"]["delayed"].get_ref<json::array_t&>().resize(1000000, json::object());
         },
         "its checkpoint is longer than a checkpoint can be"},
        {"another screen at its end", [](json&) {},
         "it does not come back to the screen it was saved on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = json::parse(stored);
        json& run = doc["runs"]["castle_first"];
        c.change(run["checkpoint"]["state"]);
        if (c.message == std::string("it does not come back to the screen it was saved on"))
            run["screen"] = "0000000000000000";
        std::string changed = doc.dump();
        expect_refused_and_fresh(&changed, c.message);
        EXPECT_EQ(changed.find("\"checkpoint\""), std::string::npos)
            << "the refused run is dropped";
    }
}

// A key with a name no store takes is left out of the run, so the store still reads back.
TEST(Resume, AKeyNamedBeyondWhatTheStoreTakesIsNotRecorded) {
    // The name of 201 characters is longer than the store accepts. The tap that follows it must
    // still be recorded, and the slot expected after the resume shows that it was.
    std::string stored;
    ASSERT_TRUE(play_on(&stored, "scene castle_first\npress Close_Instruction_Panel\nkey " +
                                     std::string(201, 'k') + "\ntap Ladder_Obj\nquit\n")
                    .ok());
    const play::RunResult result = play_on(
        &stored, "scene level_select\nresume castle_first\nexpect slots \"Ladder_Icon 2\"\n");
    EXPECT_TRUE(result.ok()) << result.failures.front();
}

TEST(Resume, ThereIsNothingToResumeWithoutASavedRun) {
    std::string stored;
    auto game = game_over(&stored);
    std::string error;
    EXPECT_FALSE(game->progress().resume("park", error));
    // The reason names the level asked for; the play script's own failure message repeats this
    // text.
    EXPECT_EQ(error, "there is no saved run of park");
}

// The play script's `quit` saves as a closing window does and `resume` continues the run.
TEST(Resume, APlayScriptQuitsAndAnotherResumes) {
    std::string stored;
    {
        // The session is built here and not through play_on, because the host's quit flag is read
        // after the run and must still exist then.
        auto game = game_over(&stored);
        play::Runner runner(game->engine());
        auto parsed = play::parse_script(
            "scene castle_first\npress Close_Instruction_Panel\ntap Ladder_Obj\nquit\ntap x\n",
            "t");
        const play::RunResult result = runner.run(parsed.script);
        ASSERT_EQ(result.failures.size(), 1u);
        EXPECT_EQ(result.failures[0], "t:5: the game has ended (quit) before this line");
        EXPECT_TRUE(game->engine().headless_host().quit_requested);
    }
    const play::RunResult result = play_on(
        &stored,
        "scene level_select\nresume castle_first\nexpect slots \"Ladder_Icon 2\"\nresume park\n");
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0],
              "t:4: expected the saved run of park to resume, found there is no saved run of park");
}

}  // namespace
}  // namespace ge::testing
