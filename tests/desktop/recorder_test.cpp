// A player's session recorded through the window's input path (mouse and touch events in
// window coordinates) replays, as a play script, to the same debug log.

#include "frontends/desktop/recorder.h"

#include <gtest/gtest.h>

#include <optional>

#include "frontends/desktop/input.h"
#include "game/session.h"
#include "platform/ui.h"
#include "play_script/play_script.h"

namespace {

using ge::Vec2;
using ge::desktop::Viewport;

// A window with bars at the sides, fed with SDL events as a player makes them.
class Player {
  public:
    Player(ge::Session& game, ge::desktop::SessionRecorder& recorder)
        : game_(game), input_(game.engine(), &recorder), window_(Viewport::letterbox(1000, 480)) {}

    void frames(int n) {
        for (int i = 0; i < n; ++i) game_.engine().step(1.0 / 60);
    }
    Vec2 centre(const std::string& name) {
        ge::SceneObject* o = game_.engine().scene()->find(name);
        EXPECT_NE(o, nullptr) << name;
        return o ? o->position() : Vec2{};
    }
    void click(const std::string& name) {
        mouse(SDL_MOUSEBUTTONDOWN, centre(name));
        frames(4);
        mouse(SDL_MOUSEBUTTONUP, centre(name));
        frames(20);
    }
    void touch(const std::string& name) {
        finger(SDL_FINGERDOWN, centre(name));
        frames(3);
        finger(SDL_FINGERUP, centre(name));
        frames(30);
    }
    // Drags what is under `from` to `to`, a little way each frame.
    void drag(Vec2 from, Vec2 to) {
        mouse(SDL_MOUSEBUTTONDOWN, from);
        frames(2);
        for (int i = 1; i <= 12; ++i) {
            mouse(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 12));
            frames(1);
        }
        mouse(SDL_MOUSEBUTTONUP, to);
        frames(45);
    }
    Vec2 slot_showing(const std::string& sprite) {
        for (ge::UiImage* slot : ge::play::bar_slots(*game_.engine().scene()))
            if (ge::play::slot_shows(*slot) == sprite) return slot->object().position();
        ADD_FAILURE() << "no slot shows " << sprite;
        return {};
    }
    void key(SDL_Keycode k) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        input_.handle(e, window_);
    }

  private:
    // Canvas point to window coordinates, as the mouse reports them.
    Vec2 on_window(Vec2 canvas) const {
        return {window_.x + canvas.x * window_.scale, window_.y + canvas.y * window_.scale};
    }
    void mouse(Uint32 type, Vec2 canvas) {
        SDL_Event e{};
        e.type = type;
        const Vec2 w = on_window(canvas);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(std::lround(w.x));
            e.motion.y = static_cast<int>(std::lround(w.y));
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(std::lround(w.x));
            e.button.y = static_cast<int>(std::lround(w.y));
        }
        input_.handle(e, window_);
    }
    void finger(Uint32 type, Vec2 canvas) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        const Vec2 w = on_window(canvas);
        e.tfinger.x = w.x / static_cast<float>(window_.width);
        e.tfinger.y = w.y / static_cast<float>(window_.height);
        input_.handle(e, window_);
    }

    ge::Session& game_;
    ge::desktop::InputRouter input_;
    Viewport window_;
};

TEST(SessionRecorder, ARecordedSessionReplaysToTheSameDebugLog) {
    ge::Session live;
    std::string error;
    ASSERT_TRUE(live.read_build_index(error)) << error;
    ASSERT_TRUE(live.load_start_scene("fixture", error)) << error;
    ge::desktop::SessionRecorder recorder(live.engine());
    Player player(live, recorder);

    // The fixture level from first tap to escape, with a miss and a wrong drop on the way.
    player.frames(10);
    player.touch("Close_Instruction_Button");
    player.click("Key_Obj");
    player.key(SDLK_a);
    player.click("Gem_1_Obj");
    player.click("To_Vault");
    player.click("Gem_2_Obj");
    player.drag(player.slot_showing("fixture_key"), player.centre("Door_PH"));  // locked still
    player.drag(player.slot_showing("fixture_gem"), player.centre("Gem_PH_1"));
    // Taken off-centre and let go near the edge of the placement radius.
    player.drag(player.slot_showing("fixture_gem") + Vec2{-25, 5},
                player.centre("Gem_PH_2") + Vec2{80, 0});
    player.drag(player.slot_showing("fixture_key"), player.centre("Door_PH"));
    player.frames(90);

    const std::vector<std::string> lived = live.engine().log().lines();
    ASSERT_NE(std::find(lived.begin(), lived.end(), "door_opened"), lived.end())
        << "the session did not escape:\n"
        << recorder.text();
    const std::string script = recorder.text();
    EXPECT_NE(script.find("\nscene 6\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\ntap Close_Instruction_Button\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\ndrag \"fixture_gem\" by "), std::string::npos) << script;

    ge::play::ParseResult parsed = ge::play::parse_script(script, "recorded.play");
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front().text() << "\n" << script;
    ge::Session replay;
    ASSERT_TRUE(replay.read_build_index(error)) << error;
    ge::play::Runner runner(replay.engine());
    const ge::play::RunResult result = runner.run(parsed.script);
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.failures.front()) << "\n" << script;
    runner.step_frame();
    for (int i = 0; i < 90; ++i) runner.step_frame();
    EXPECT_EQ(replay.engine().log().lines(), lived) << script;
}

TEST(SessionRecorder, ATouchThatHitsNothingNamedIsRecordedByItsCanvasPosition) {
    ge::Session game;
    ge::LoadReport report;
    // The second of two objects of one name cannot be named: a script would reach the first.
    ASSERT_TRUE(game.engine().load_scene_text(R"({"objects": [
        {"name": "Twin", "pos": [100, 100], "size": [50, 50], "components": [{"type": "UiImage"}]},
        {"name": "Twin", "pos": [400, 100], "size": [50, 50], "components": [{"type": "UiImage"}]}]})",
                                              "twins", report))
        << report.text();
    ge::desktop::SessionRecorder recorder(game.engine());
    recorder.pointer_down({1000, 500});  // nothing there
    recorder.pointer_up({1000, 500});
    EXPECT_EQ(recorder.lines().back(), "tap at 1000 500");
    recorder.pointer_down({400, 100});  // the second twin
    recorder.pointer_move({430, 100});
    recorder.pointer_up({430.25f, 140});
    EXPECT_EQ(recorder.lines().back(), "drag from 400 100 to 430.3 140");
    recorder.pointer_down({100, 100});  // the first twin has a name that finds it
    recorder.pointer_up({100, 100});
    EXPECT_EQ(recorder.lines().back(), "tap Twin");
    EXPECT_TRUE(ge::play::parse_script(recorder.text(), "recorded.play").ok()) << recorder.text();
}

}  // namespace
