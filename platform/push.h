#pragma once
// Push notifications, as the game asks them of its host. The start-up runs between
// begin_startup and end_startup; answers arrive on the main loop in a later frame.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ge {

// How a notification that arrives while the game is in front is displayed.
enum class InFocusDisplay { none, in_app_alert, notification };

struct PushNotification {
    std::string title;
    std::string body;
};

class PushService {
  public:
    virtual ~PushService() = default;

    virtual void begin_startup(const std::string& app_id, const std::string& second_id) = 0;
    virtual void set_notification_opened_handler(void (*handler)(const PushNotification&)) = 0;
    // Named start-up flags, in the order given.
    virtual void set_settings(const std::vector<std::pair<std::string, bool>>& flags) = 0;
    virtual void end_startup() = 0;

    virtual void set_in_focus_display(InFocusDisplay display) = 0;
    // Asks the player for permission to send notifications; the answer is true for yes.
    virtual void prompt_for_permission(std::function<void(bool accepted)> answer) = 0;
};

}  // namespace ge
