// The push-notification start-up against the game's own push service.

#include "shell/game_push_service.h"
#include "shell/shell_settings.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Drives the push controller against a GamePushService whose answer to the permission prompt is
// chosen in advance. start() installs the service before it loads the scene, so the whole start-up
// sequence is in the request list when it returns, while the answer arrives some frames later.
// snapshot() turns the scene and the log into text, so that before and after can be compared. The
// service must outlive the scene that uses it, except in the last test, which uses the session's
// own.
const char* kPushScene = R"({"objects": [
  {"name": "Push", "components": [{"type": "PushNotificationController"}]},
  {"include": "parts/level_menu.json"}
]})";

class Push : public ShellTest {
  protected:
    void start(bool granted) {
        service =
            std::make_unique<ge::GamePushService>(engine, ge::GamePushService::Behaviour{granted});
        engine.services().push = service.get();
        load_text(kPushScene);
    }
    // Removes the controller while the service it was started with still exists.
    void TearDown() override {
        ge::LoadReport report;
        engine.load_scene_text(R"({"objects": []})", "empty", report);
    }
    // What a player could see of the scene and the game state.
    std::vector<std::string> snapshot() {
        std::vector<std::string> out;
        for (const ge::SceneObject* o : engine.scene()->all_objects())
            out.push_back(o->name() + (o->active_in_hierarchy() ? " shown" : " hidden"));
        out.push_back("time scale " + std::to_string(engine.time_scale()));
        // The log is part of the snapshot, so a controller that merely logged the answer would
        // already count as a change.
        for (const std::string& line : engine.log().lines()) out.push_back("log " + line);
        return out;
    }

    std::unique_ptr<ge::GamePushService> service;
};

TEST_F(Push, StartUpRunsTheServiceStepsInOrder) {
    start(true);
    const std::string app = ge::ShellSettings(engine).text("push.app_id").value_or("?");
    EXPECT_EQ(service->requests(),
              (std::vector<std::string>{
                  "begin start-up app " + app, "notification opened handler",
                  "settings kOSSettingsAutoPrompt=false kOSSettingsInAppLaunchURL=false",
                  "end start-up", "in-focus display notification", "prompt for permission"}));
    EXPECT_TRUE(service->started());
}

TEST_F(Push, TheAnswerToThePermissionPromptChangesNothing) {
    std::vector<std::vector<std::string>> seen;
    for (bool granted : {false, true}) {
        start(granted);
        const auto before = snapshot();
        // Time for the answer to arrive.
        run_for(0.5);
        EXPECT_EQ(snapshot(), before) << (granted ? "granted" : "refused");
        service->open_notification({"Come back", "A new level waits"});
        EXPECT_EQ(snapshot(), before);
        seen.push_back(before);
        TearDown();
        // The next round's snapshot would otherwise still hold this round's log lines, and the two
        // could not be equal.
        engine.log().clear();
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(ShellTest, AnAnswerArrivingAfterItsSceneIsGoneFindsNobody) {
    auto* own = dynamic_cast<ge::GamePushService*>(engine.services().push);
    ASSERT_NE(own, nullptr);  // the session's own
    load_text(kPushScene);
    EXPECT_EQ(own->requests().back(), "prompt for permission");
    load_text(R"({"objects": []})");  // the controller goes; the answer is still on its way
    // The answer falls due in this time, with the controller already destroyed. The test passes if
    // nothing is called on it and the service stays installed.
    run_for(0.5);
    EXPECT_EQ(engine.services().push, own);
}

}  // namespace
}  // namespace shell_test
