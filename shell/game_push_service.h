#pragma once
// The game's own push-notification service: records every request in order and answers the
// permission prompt, in a later frame, as its behaviour says.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/push.h"
#include "platform/services.h"
#include "shell/frame_queue.h"

namespace ge {

class Engine;

class GamePushService : public PushService, public FrameService {
  public:
    struct Behaviour {
        bool permission_granted = false;  // the player's answer to the prompt
    };

    // Read from the "push_service" block of the settings file; defaults where it says nothing.
    static Behaviour behaviour_from_settings(Engine& engine);
    // Stepped by `engine` every frame; the host installs it as the engine's push service.
    GamePushService(Engine& engine, Behaviour behaviour);
    ~GamePushService() override;
    GamePushService(const GamePushService&) = delete;
    GamePushService& operator=(const GamePushService&) = delete;

    void begin_startup(const std::string& app_id, const std::string& second_id) override;
    void set_notification_opened_handler(void (*handler)(const PushNotification&)) override;
    void set_settings(const std::vector<std::pair<std::string, bool>>& flags) override;
    void end_startup() override;
    void set_in_focus_display(InFocusDisplay display) override;
    void prompt_for_permission(std::function<void(bool accepted)> answer) override;

    // Delivers the answers that are due: once per engine frame, however often it is called.
    void step_frame() override { queue_.step(); }
    // Hands a notification the player opened to the registered handler (as a tap on it would).
    void open_notification(const PushNotification& notification);

    const std::vector<std::string>& requests() const { return requests_; }
    bool started() const { return started_; }

  private:
    Engine* engine_;
    Behaviour behaviour_;
    void (*opened_)(const PushNotification&) = nullptr;
    bool starting_ = false;
    bool started_ = false;
    FrameQueue queue_;
    std::vector<std::string> requests_;
};

}  // namespace ge
