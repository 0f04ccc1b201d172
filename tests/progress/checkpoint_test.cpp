// A checkpoint brings a level back whole. Each level's walkthrough is cut at many points (every
// few hundred frames, and at every pickup and placement); the state at each cut, kept as its
// difference from the scene as loaded, is restored into a fresh game, and both games play the
// rest of the walkthrough. Every object, the draw list and the whole kept state agree at every
// frame of a stretch after the cut and at the end, and both write the same log lines.

#include <gtest/gtest.h>

#include <memory>

#include "levels/framework/level_controller.h"
#include "platform/scene_state.h"
#include "play_script/play_script.h"
#include "tests/progress/progress_support.h"
#include "tests/support/build_index.h"

namespace ge::testing {
namespace {

constexpr long kCutEveryFrames = 300;
constexpr long kStretchFrames = 12;  // compared frame by frame after each cut

struct Game {
    Session session;
    play::Runner runner{session.engine()};
    nlohmann::json as_loaded;  // the scene right after its start-ups
    long restored_at = 0;      // frame of the cut
    std::string label;

    Game() {
        std::string error;
        EXPECT_TRUE(session.read_build_index(error)) << error;
        runner.screenshot_writer = [](Engine&, const std::filesystem::path&, std::string&) {
            return true;
        };
    }
    Engine& engine() { return session.engine(); }
};

std::vector<std::string> draw_lines(Engine& engine) {
    std::vector<std::string> lines;
    for (const DrawItem& item : engine.draw_list()) lines.push_back(describe(item));
    return lines;
}

nlohmann::json kept(Engine& engine) {
    nlohmann::json state;
    std::string error;
    EXPECT_TRUE(capture_scene_state(engine, state, error)) << error;
    return state;
}

// Every line the log was given, its counts of repeats spelled out: where the count of a line
// written on both sides of a cut was broken off differs between the two logs.
std::vector<std::string> written(Engine& engine) {
    std::vector<std::string> lines;
    for (const std::string& line : engine.log().lines()) {
        if (line.rfind("... repeated ", 0) == 0 && !lines.empty()) {
            const long times = std::stol(line.substr(13));
            const std::string repeated = lines.back();
            for (long n = 0; n < times; ++n) lines.push_back(repeated);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

// What the bar holds, by slot image: it changes at every pickup and every placement.
std::string bar(Engine& engine) {
    std::string out;
    for (SceneObject* o : engine.scene()->all_objects())
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<InventoryBar*>(c.get()))
                for (const UiImage* item : b->Slots) out += item->object().name() + ";";
    return out;
}

// The hint the level would give now: its rows read the level's flags and counts.
std::string hint(Engine& engine) {
    for (SceneObject* o : engine.scene()->all_objects())
        for (const auto& c : o->components())
            if (auto* level = dynamic_cast<LevelController*>(c.get()))
                return level->hint_for_script().name;
    return {};
}

// The first few lines where two states differ, or "" when none does.
std::string first_differences(const std::vector<std::string>& restored,
                              const std::vector<std::string>& original) {
    std::string out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(restored.size(), original.size()) && shown < 3; ++i) {
        const std::string a = i < restored.size() ? restored[i] : "(none)";
        const std::string b = i < original.size() ? original[i] : "(none)";
        if (a == b) continue;
        out += "\n  restored: " + a + "\n  original: " + b;
        ++shown;
    }
    return out;
}

// Every object, the draw list and the level's hint; with `whole`, the whole kept state too.
void expect_same(Game& restored, Game& original, const std::string& when, bool whole = true) {
    Engine& a = restored.engine();
    Engine& b = original.engine();
    ASSERT_EQ(a.frame(), b.frame()) << restored.label << when;
    ASSERT_EQ(hint(a), hint(b)) << restored.label << when;
    const std::string objects = first_differences(game_state(a), game_state(b));
    ASSERT_EQ(objects, "") << restored.label << when;
    const std::string drawn = first_differences(draw_lines(a), draw_lines(b));
    ASSERT_EQ(drawn, "") << restored.label << when;
    if (!whole) return;
    const nlohmann::json difference = state_difference(kept(a), kept(b));
    ASSERT_TRUE(difference.empty()) << restored.label << when << ": " << difference.dump();
}

// A fresh game with the original's state at this moment, kept as a difference from the scene
// as loaded and laid over the fresh game's own scene as loaded.
std::unique_ptr<Game> restored_from(Game& original, const std::string& scene) {
    nlohmann::json now = kept(original.engine());
    nlohmann::json difference = state_difference(now, original.as_loaded);
    difference["engine"] = now["engine"];
    auto game = std::make_unique<Game>();
    LoadReport report;
    EXPECT_TRUE(game->engine().load_scene(scene, report)) << report.text();
    nlohmann::json state = kept(game->engine());
    // The log goes on from the original's, as the script has read it so far.
    game->engine().log().clear();
    for (const std::string& line : written(original.engine())) game->engine().log().write(line);
    std::string error;
    EXPECT_TRUE(apply_difference(state, difference, error)) << error;
    EXPECT_TRUE(restore_scene_state(game->engine(), state, error)) << error;
    game->restored_at = original.engine().frame();
    game->label = scene + " restored at frame " + std::to_string(game->restored_at);
    return game;
}

void play_line(play::Runner& runner, const play::Command& line, const std::string& file) {
    play::Script one;
    one.file = file;
    one.commands = {line};
    runner.begin(one);
}

TEST(Checkpoint, EveryLevelComesBackWholeFromManyPointsOfItsWalkthrough) {
    for (const std::string& scene : build_index_levels()) {  // each with its walkthrough
        SCOPED_TRACE(scene);
        const std::string file =
            std::string(GE_SOURCE_DIR) + "/tests/scripts/" + scene + "/walkthrough.play";
        play::ParseResult parsed = play::load_script(file);
        ASSERT_TRUE(parsed.ok()) << file;
        Game original;
        std::vector<std::unique_ptr<Game>> restored;
        long last_cut = 0;
        std::string last_bar;
        for (const play::Command& line : parsed.script.commands) {
            // Every game plays the line, frame by frame side by side.
            play_line(original.runner, line, file);
            for (auto& game : restored) play_line(game->runner, line, file);
            for (bool going = true; going;) {
                going = original.runner.advance();
                ASSERT_TRUE(going || original.runner.result().ok())
                    << original.runner.result().failures.front();
                for (auto& game : restored) {
                    const bool on = game->runner.advance();
                    ASSERT_EQ(on, going) << game->label << ": the line ends elsewhere";
                    ASSERT_TRUE(on || game->runner.result().ok())
                        << game->label << ": " << game->runner.result().failures.front();
                    const long after = game->engine().frame() - game->restored_at;
                    if (after <= kStretchFrames)
                        expect_same(*game, original,
                                    " at frame " + std::to_string(game->engine().frame()),
                                    after == 1 || after == kStretchFrames);
                }
            }
            Engine& engine = original.engine();
            if (!engine.scene() || engine.scene()->name != scene) continue;
            if (original.as_loaded.is_null()) {
                // The scene as loaded: the scene line has just loaded it.
                auto fresh = std::make_unique<Game>();
                LoadReport report;
                ASSERT_TRUE(fresh->engine().load_scene(scene, report));
                original.as_loaded = kept(fresh->engine());
                last_bar = bar(engine);
                last_cut = engine.frame();
            }
            const std::string now = bar(engine);
            if (engine.frame() - last_cut < kCutEveryFrames && now == last_bar) continue;
            last_cut = engine.frame();
            last_bar = now;
            restored.push_back(restored_from(original, scene));
            expect_same(*restored.back(), original, " as restored");
        }
        EXPECT_GE(restored.size(), 8u) << "cuts along the walkthrough";
        for (auto& game : restored) {
            expect_same(*game, original, " at the end");
            EXPECT_EQ(first_differences(written(game->engine()), written(original.engine())), "")
                << game->label;
        }
    }
}

}  // namespace
}  // namespace ge::testing
