// Playing scripts on the tiny level: taps and drags through the pointer path, presses by
// operation, seeking rooms, retries, waits, try lines, failures and screenshots.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/scene.h"
#include "tests/support/test_game.h"
#include "tiny_scene.h"

namespace {

using Strings = std::vector<std::string>;

// The match is on the whole line, so a longer log line that merely contains the text does not
// count. It looks through everything the log holds, however early it was written.
bool logged(ge::Engine& engine, const std::string& line) {
    const auto& lines = engine.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Barrel_Obj's button runs Take_Barrel, which hides the object and writes the log line, so the two
// expects together show that the tap arrived as a click.
TEST(PlayScriptTap, TapsAShownObjectThroughThePointerPath) {
    tiny::Game game;
    auto result =
        game.play("tap Barrel_Obj\nexpect hidden Barrel_Obj\nexpect log \"Barrel_taken\"");
    EXPECT_EQ(result.failures, Strings{});
}

// The positions are the centres of scene objects: (300, 700) is Barrel_Obj and (200, 980) is
// slot_1. Ending the drag runs the slot's Dropped operation, which logs where the pointer was
// released.
TEST(PlayScriptTap, TapsAndDragsAtCanvasPositionsGoThroughThePointerPathToo) {
    tiny::Game game;
    auto result = game.play(
        "tap at 300 700\nexpect hidden Barrel_Obj\nexpect log \"Barrel_taken\"\n"
        "tap at 5 5\n"  // nothing there: a tap on nothing is no failure
        "drag from 200 980 to 800 700\nexpect log \"dropped at 800 700\"\n");
    EXPECT_EQ(result.failures, Strings{});
}

struct BlockedTap {
    const char* line;
    const char* failure;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failing row shows its script line instead of raw bytes.
void PrintTo(const BlockedTap& c, std::ostream* os) {
    *os << c.line;
}

class TapThatCannotReach : public testing::TestWithParam<BlockedTap> {};

TEST_P(TapThatCannotReach, FailsSayingWhatWasHitInstead) {
    tiny::Game game;
    auto result = game.play(GetParam().line);
    EXPECT_EQ(result.failures, Strings{GetParam().failure});
    // Chest_Obj's button is bound to Take_Barrel as well, so a tap that got through Lock_Panel
    // would leave this line in the log.
    EXPECT_FALSE(logged(game.engine, "Barrel_taken"));  // the covered chest was not opened
}

// Each row plays on a fresh game, so no row sees another's presses or room changes. In the Counter
// row the condition can never hold: the count goes from 0 to 12, one per press, and the message
// reports the text left after the last try. The slot rows list just the two filled slots; slot_3
// has no sprite and is left out.
INSTANTIATE_TEST_SUITE_P(
    Table, TapThatCannotReach,
    testing::Values(
        BlockedTap{"tap Chest_Obj",
                   "walk.play:1: expected to tap Chest_Obj, found Lock_Panel at its centre (800, "
                   "700)"},
        BlockedTap{"tap Ladder_Obj",
                   "walk.play:1: expected to tap Ladder_Obj, found Ladder_Obj hidden (Room_2 is "
                   "hidden)"},
        BlockedTap{"tap Missing_Obj",
                   "walk.play:1: expected to tap Missing_Obj, found no object of that name"},
        BlockedTap{"tap slot \"Barrel_Icon\"",
                   "walk.play:1: expected to tap slot \"Barrel_Icon\", found slots \"Key_Icon\" "
                   "\"Ladder_Icon 2\""},
        BlockedTap{"press Count_Up until text Counter \"x\"",
                   "walk.play:1: expected text Counter \"x\" after 12 presses, found text \"12\""},
        BlockedTap{"press Goto_Room_3",
                   "walk.play:1: expected to press Goto_Room_3, found Arrow_Up hidden (Room_2 is "
                   "hidden)"},
        BlockedTap{"press Open_Door",
                   "walk.play:1: expected to press Open_Door, found no object whose click is bound "
                   "to it"},
        BlockedTap{"drag \"Barrel_Icon\" to Chest_Obj",
                   "walk.play:1: expected to drag \"Barrel_Icon\", found slots \"Key_Icon\" "
                   "\"Ladder_Icon 2\" and no shown object of that name"},
        BlockedTap{"drag \"Key_Icon\" to Nowhere",
                   "walk.play:1: expected to drag \"Key_Icon\", found no object named Nowhere"}));

// Hint_Button has no image of its own; its child Hint_Label is what the pointer hits. The tap must
// count as reaching the parent, whose click then shows Hint two seconds later, hence the wait.
TEST(PlayScriptTap, ReachesAButtonThroughItsChildLabel) {
    tiny::Game game;
    auto result = game.play("tap Hint_Button\nwait until shown Hint\n");
    EXPECT_EQ(result.failures, Strings{});
}

// The press of Goto_Room_2 goes to Arrow_Right, and the last two expects see its effect: Room_2's
// ladder appears while Room_1's barrel goes with its room.
TEST(PlayScriptPress, PressesTheShownInteractableObjectBoundToTheOperation) {
    tiny::Game game;
    // Off_Button is bound to Count_Up too, but is not interactable.
    auto result = game.play(
        "press Count_Up\nexpect text Counter \"1\"\npress Goto_Room_2\n"
        "expect shown Ladder_Obj\nexpect hidden Barrel_Obj");
    EXPECT_EQ(result.failures, Strings{});
}

// Take_Barrel is bound to both Barrel_Obj and Chest_Obj. The first press takes the barrel and
// hides it, which leaves the second with one hidden candidate and one lying under Lock_Panel, so
// the failure gives a reason for each.
TEST(PlayScriptPress, PressesNoBoundObjectThatIsHiddenOrCovered) {
    tiny::Game game;
    auto result = game.play("press Take_Barrel\nexpect log \"Barrel_taken\"\npress Take_Barrel");
    EXPECT_EQ(result.failures,
              Strings{"walk.play:3: expected to press Take_Barrel, found Barrel_Obj "
                      "hidden; Lock_Panel at its centre (800, 700)"});
    // The first press did write this line, and logged() would still find it. The check passes
    // because the log condition no longer counts that earlier line, so a match here would have to
    // come from the second press.
    EXPECT_TRUE(game.check("not log \"Barrel_taken\"").ok);  // the chest was not opened
}

TEST(PlayScriptPress, SaysWhyNoBoundObjectCanBePressed) {
    tiny::Game game;
    // With Counter hidden, the other object bound to Count_Up is Off_Button, which is shown but
    // not interactable, so the message has to carry two different reasons.
    game.engine.scene()->find("Counter")->set_active(false);
    auto result = game.play("press Count_Up");
    EXPECT_EQ(result.failures, Strings{"walk.play:1: expected to press Count_Up, found Counter "
                                       "hidden; Off_Button not interactable"});
}

// Each Turn rotates the dial by -90, so two presses give -180, which the condition accepts as 180.
// One press too many would leave the dial at -270 and the counter at 4, and the closing expects
// would catch either.
TEST(PlayScriptUntil, RepeatsUntilTheConditionHoldsAndNotOnceMore) {
    tiny::Game game;
    auto result = game.play(
        "press Turn until angle Dial 180\n"
        "tap Counter until text Counter \"3\"\n"
        "tap Counter until text Counter \"3\"\n"  // holds already: no tap
        "expect angle Dial 180\nexpect text Counter \"3\"");
    EXPECT_EQ(result.failures, Strings{});
}

TEST(PlayScriptUntil, TriesHalfASecondApart) {
    tiny::Game game;
    double start = game.engine.time();
    auto result = game.play("press Count_Up until text Counter \"4\"");
    EXPECT_EQ(result.failures, Strings{});
    // Four presses take 2.0 seconds, so the half second is spent on the last press too; a pause
    // just between presses would give 1.5.
    EXPECT_NEAR(game.engine.time() - start, 4 * 0.5, 1e-6);
}

// The offset counts from the slot's own position: slot_2 is at (320, 980), so 300 -200 releases at
// (620, 780). Dragging to an object releases at that object's position, here (800, 700).
TEST(PlayScriptDrag, DragsASlotToAnObjectOrByAnOffsetAndReleasesThere) {
    tiny::Game game;
    auto result = game.play(
        "drag \"Key_Icon\" to Chest_Obj\nexpect log \"dropped at 800 700\"\n"
        "drag \"Ladder_Icon 2\" by 300 -200\nexpect log \"dropped at 620 780\"\n");
    EXPECT_EQ(result.failures, Strings{});
}

// The rooms form a chain, 1 to 2 to 3, with no direct switch between the ends, so reaching
// Star_Obj from Room_1 takes two presses and coming back for Barrel_Obj takes two more. The last
// seek names an operation instead of an object; the button bound to it, Arrow_Up, is in Room_2.
TEST(PlayScriptSeek, PressesRoomSwitchesUntilTheObjectCanBeTapped) {
    tiny::Game game;
    auto result = game.play(
        "seek Star_Obj\nexpect shown Star_Obj\nseek Barrel_Obj\n"
        "tap Barrel_Obj\nseek Goto_Room_3\n");
    EXPECT_EQ(result.failures, Strings{});
}

TEST(PlayScriptSeek, FailsForANameNothingCarries) {
    tiny::Game game;
    auto result = game.play("seek Unicorn");
    EXPECT_EQ(result.failures, Strings{"walk.play:1: expected to reach Unicorn, found no object "
                                       "or bound operation of that name"});
}

TEST(PlayScriptSeek, GivesUpWhenNoRoomShowsTheObject) {
    tiny::Game game;
    // The star itself is switched off, so it stays hidden even while Room_3 is shown. Without a
    // limit on presses the seek would wander between the rooms forever.
    game.engine.scene()->find("Star_Obj")->set_active(false);
    auto result = game.play("seek Star_Obj");
    // This has to be a fatal assertion, because the next check indexes the first failure and an
    // empty list would make that undefined behaviour.
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0],
              "walk.play:1: expected to reach Star_Obj, found Star_Obj hidden after pressing 40 "
              "room switches (last Goto_Room_3)");
}

TEST(PlayScriptWait, StepsSixtyFramesASecondAndWaitsUntilAConditionHolds) {
    tiny::Game game;
    const long before = game.runner.frames();
    auto result = game.play("wait 2.5\n");
    // 2.5 seconds at 60 frames a second is 150 frames, counted as a difference because the Game
    // constructor has already stepped one.
    EXPECT_EQ(game.runner.frames() - before, 150);
    double start = game.engine.time();
    result = game.play("tap Hint_Button\nexpect hidden Hint\nwait until shown Hint\n");
    EXPECT_EQ(result.failures, Strings{});
    // Hint is shown 2.0 seconds after the click. The margin of two and a half frames, about 0.042
    // seconds, leaves room for the frames the tap itself plays and for the wait ending on a whole
    // frame.
    EXPECT_NEAR(game.engine.time() - start, 2.0, 2.5 / 60);
}

TEST(PlayScriptWait, AScriptEndsOnceItHasPlayedTheMostFramesAScriptMay) {
    tiny::Game game;
    game.runner.most_frames = 600;
    auto result = game.play("wait 6\nwait 6\nexpect shown Barrel_Obj\n");
    EXPECT_EQ(result.failures,
              Strings{"walk.play:2: the script has played 600 frames, the most a script may"});
}

// Ladder_Obj is in Room_2 and the script presses no switch, so the wait must run to its limit. The
// tap after it would succeed if it were reached, which makes the log a reliable sign of whether
// the script went on.
TEST(PlayScriptWait, GivesUpAfterThirtySeconds) {
    tiny::Game game;
    double start = game.engine.time();
    auto result = game.play("wait until shown Ladder_Obj\ntap Barrel_Obj");
    EXPECT_EQ(result.failures, Strings{"walk.play:1: expected shown Ladder_Obj within 30 s, found "
                                       "hidden (Room_2 is hidden)"});
    EXPECT_NEAR(game.engine.time() - start, 30.0, 1e-6);
    EXPECT_FALSE(logged(game.engine, "Barrel_taken"));  // a failed wait ends the script
}

TEST(PlayScriptFailures, AFailedExpectGoesOnAFailedActionEndsTheScriptATryOnlyNotes) {
    tiny::Game game;
    auto result = game.play(
        "try tap Ladder_Obj\n"
        "expect shown Ladder_Obj\n"
        "tap Barrel_Obj\n"
        "tap Chest_Obj\n"
        "tap Dial\n");
    EXPECT_EQ(result.notes, Strings{"walk.play:1: try failed: expected to tap Ladder_Obj, found "
                                    "Ladder_Obj hidden (Room_2 is hidden)"});
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping
    // and would split the macro's arguments at the comma between the two strings.
    EXPECT_EQ(result.failures,
              (Strings{"walk.play:2: expected shown Ladder_Obj, found hidden (Room_2 is hidden)",
                       "walk.play:4: expected to tap Chest_Obj, found Lock_Panel at its centre "
                       "(800, 700)"}));
    EXPECT_TRUE(logged(game.engine, "Barrel_taken"));
    EXPECT_TRUE(game.check("angle Dial 0").ok);  // the line after the failed tap did not run
}

TEST(PlayScriptFailures, AStopRequestEndsTheRun) {
    tiny::Game game;
    game.runner.begin(ge::play::parse_script("wait 1\ntap Barrel_Obj\n", "walk.play").script);
    EXPECT_TRUE(game.runner.advance());
    game.runner.request_stop();
    EXPECT_FALSE(game.runner.advance());
    EXPECT_EQ(game.runner.result().failures, Strings{"walk.play:2: stopped before this line"});
    EXPECT_FALSE(logged(game.engine, "Barrel_taken"));
}

// A host's finger that delivers each touch only when the test lets it, as a browser does.
class SlowFinger : public ge::play::Finger {
  public:
    // The engine is held by reference and must outlive the finger. The queued touches capture
    // this, so the finger must also stay where it is until they are delivered.
    explicit SlowFinger(ge::Engine& engine) : engine_(engine) {}
    void down(ge::Vec2 at) override {
        // The position is captured by value because the touch runs after this call has returned.
        queued_.push_back([=, this] { engine_.pointer_down(at); });
    }
    void move(ge::Vec2 at) override {
        queued_.push_back([=, this] { engine_.pointer_move(at); });
    }
    void up(ge::Vec2 at) override {
        queued_.push_back([=, this] { engine_.pointer_up(at); });
    }
    // This is what the runner goes by to hold back frames: it stays true from the first queued
    // touch until deliver() has emptied the queue.
    bool busy() const override { return !queued_.empty(); }
    // Touches reach the engine in the order they were made, so a press comes before its release. A
    // touch must not queue another one while the loop runs, since growing the vector would
    // invalidate the iteration.
    void deliver() {
        for (auto& touch : queued_) touch();
        queued_.clear();
    }

  private:
    ge::Engine& engine_;
    std::vector<std::function<void()>> queued_;
};

// The script is advanced by hand so that calls and frames can be counted separately. Advances made
// while the finger is busy return true without stepping a frame.
TEST(PlayScriptStepping, EachAdvanceStepsOneFrameAndNoneWhileATouchIsOnItsWay) {
    tiny::Game game;
    SlowFinger finger(game.engine);
    game.runner.set_finger(&finger);
    game.runner.begin(
        ge::play::parse_script("tap Barrel_Obj\nexpect log \"Barrel_taken\"\n", "walk.play")
            .script);
    const long start = game.runner.frames();
    int advances = 0;
    while (game.runner.advance()) {
        ++advances;
        EXPECT_LE(game.runner.frames() - start, advances) << "one frame an advance at most";
        // Delivering on every third advance leaves some calls with a touch still queued; those are
        // the ones that must not move the game on.
        if (advances % 3 == 0) finger.deliver();  // the touch arrives a little later
    }
    EXPECT_EQ(game.runner.result().failures, Strings{});
    // The tap accounts for both frames; the expect is checked without playing one of its own.
    EXPECT_EQ(game.runner.frames() - start, 2) << "a frame after the finger goes down and up";
    EXPECT_GT(advances, 2) << "advances waited for the touches";
}

TEST(PlayScriptScreenshot, WritesTheDrawListAsTextByDefault) {
    tiny::Game game;
    // The process id keeps test runs going on at the same time out of each other's folder, and
    // clearing the folder first removes what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() /
               ("escape_play_shots_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // The subfolder is made here because the runner creates none for a screenshot.
    std::filesystem::create_directories(dir / "start");
    game.runner.screenshot_dir = dir;
    auto result = game.play("screenshot start/first.txt\n");
    EXPECT_EQ(result.failures, Strings{});
    std::ifstream in(dir / "start" / "first.txt");
    std::stringstream text;
    text << in.rdbuf();
    std::string expected;
    // The expected text is built after the script has ended, from the same engine state the
    // screenshot saw, with one described item per line.
    for (const auto& item : game.engine.draw_list()) expected += ge::describe(item) + "\n";
    // An empty draw list would equal the text read from an empty or unopened file, so the
    // comparison below means something only if this holds.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(text.str(), expected);
    std::filesystem::remove_all(dir);
}

TEST(PlayScriptScreenshot, UsesTheWriterHookAndReportsItsError) {
    tiny::Game game;
    std::filesystem::path asked;
    std::filesystem::create_directories("shots");
    game.runner.screenshot_dir = "shots";
    game.runner.screenshot_writer = [&](ge::Engine&, const std::filesystem::path& file,
                                        std::string& error) {
        // The hook records the path it was given and then fails on purpose. The path arrives
        // already joined to the screenshot folder, while the failure message quotes the name as
        // written in the script and ends with the hook's error text.
        asked = file;
        error = "no renderer";
        return false;
    };
    auto result = game.play("screenshot a.png\n");
    EXPECT_EQ(asked, std::filesystem::path("shots/a.png"));
    EXPECT_EQ(result.failures,
              Strings{"walk.play:1: expected to write screenshot \"a.png\", found no renderer"});
    std::filesystem::remove_all("shots");
}

TEST(PlayScriptScreenshot, MakesNoFolderAndFollowsNoLinkOutOfItsFolder) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("escape_play_guard_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "shots");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", dir / "shots" / "away");
    // The link's target does not exist yet. A writer that followed the link would create
    // victim.txt in the outside folder, which the emptiness check at the end would notice.
    fs::create_symlink(dir / "outside" / "victim.txt", dir / "shots" / "link.txt");
    struct Case {
        const char* line;
        const char* found;
    };
    const Case cases[] = {
        {"screenshot new/deeper/a.txt", "no folder"},
        {"screenshot away/a.txt", "leads out of the screenshot folder"},
        {"screenshot link.txt", "is a symbolic link"},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the failure list and the runner's state apart.
        tiny::Game game;
        game.runner.screenshot_dir = dir / "shots";
        auto result = game.play(std::string(c.line) + "\n");
        ASSERT_EQ(result.failures.size(), 1u) << c.line;
        // Just the distinctive part of the message is compared, and the full text is printed if it
        // is missing.
        EXPECT_NE(result.failures[0].find(c.found), std::string::npos) << result.failures[0];
    }
    // A refusal in words is not enough: these two checks look at the disk to see that no folder
    // was made and nothing was written through either link.
    EXPECT_FALSE(fs::exists(dir / "shots" / "new"));
    EXPECT_TRUE(fs::is_empty(dir / "outside"));
    fs::remove_all(dir);
}

TEST(PlayScriptNaming, NamesWhatAPointerHitAsAScriptWould) {
    tiny::Game game;
    const ge::Scene& scene = *game.engine.scene();
    // The name is used to find a position, and the answer is whatever lies on top there. This is
    // why asking at Chest_Obj gives Lock_Panel, which is centred on the same point and covers it.
    auto target_at = [&](const char* name) {
        ge::SceneObject* hit = game.engine.hit_test(scene.find(name)->position());
        return hit ? ge::play::script_target(scene, *hit) : std::string("nothing");
    };
    EXPECT_EQ(target_at("Barrel_Obj"), "Barrel_Obj");
    EXPECT_EQ(target_at("slot_2"), "slot \"Ladder_Icon 2\"");
    EXPECT_EQ(target_at("slot_3"), "slot_3");  // an empty slot goes by its name
    EXPECT_EQ(target_at("Chest_Obj"), "Lock_Panel");
    EXPECT_EQ(ge::play::slot_name(*ge::play::bar_slots(scene)[0]), "\"Key_Icon\"");
}

// The index file lists scene 4 before scene 3, so starting in scene 3 shows that the number
// decides and not the order of the entries.
TEST(PlayScriptStart, LoadsTheLowestBuildIndexWhenTheScriptNamesNoScene) {
    auto dir = std::filesystem::temp_directory_path() /
               ("escape_play_start_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before the engine reads it.
    std::ofstream(dir / "build_index.json")
        << R"([{"index": 4, "name": "late", "file": "late.json"},
              {"index": 3, "name": "early", "file": "early.json"}])";
    std::ofstream(dir / "late.json") << R"({"name": "late", "objects": []})";
    std::ofstream(dir / "early.json") << R"({"name": "early", "objects": []})";

    ge::ContentLibrary content;
    ge::ComponentRegistry registry;
    ge::Engine engine(content, registry);
    ge::LoadReport report;
    ASSERT_TRUE(engine.read_build_index(dir / "build_index.json", report)) << report.text();
    ge::play::Runner runner(engine);
    // The first expect comes before any scene line and so relies on the default start. Then late
    // is loaded by name and checked by its build index, 4.
    auto parsed = ge::play::parse_script("expect scene 3\nscene late\nexpect scene 4\n", "s.play");
    auto result = runner.run(parsed.script);
    EXPECT_EQ(result.failures, Strings{});
    // The same runner plays a second script. The index has no scene 9, and the loader's own
    // message becomes the end of the failure.
    result = runner.run(ge::play::parse_script("scene 9\n", "s.play").script);
    EXPECT_EQ(result.failures, Strings{"s.play:1: expected scene 9 to load, found "
                                       "build_index.json: 9: no scene with this build index"});
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Each key line must act as one fresh press. The wait of 60 frames between them gives a key that
// stayed down time to show up as a wrong number of copies.
TEST(PlayScriptKey, AKeyGoesDownForTheFrameThatFollows) {
    ge::testing::TestGame game;  // the real content and registry
    ge::Engine& engine = game.engine;
    auto parsed =
        ge::play::parse_script("scene test_spawner\nkey space\nwait 1\nkey space\n", "keys.play");
    ASSERT_TRUE(parsed.ok());
    ge::play::Runner runner(engine);
    EXPECT_EQ(runner.run(parsed.script).failures, Strings{});
    int copies = 0;
    // Copies keep the template's name unchanged, so counting by name finds them all; each
    // comparison adds 1 or 0.
    for (const ge::SceneObject* o : engine.scene()->all_objects())
        copies += o->name() == "testObject";
    EXPECT_EQ(copies, 3);  // the template and one copy per key press
}

}  // namespace
