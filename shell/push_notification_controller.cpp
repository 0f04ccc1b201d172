#include "shell/push_notification_controller.h"

#include "platform/engine.h"
#include "shell/game_push_service.h"
#include "shell/shell_settings.h"

namespace ge {

void PushNotificationController::start() {
    PushService& push = GamePushService::for_engine(engine(), service_);
    const auto app_id = ShellSettings(engine()).text("push.app_id");
    if (!app_id) return;
    push.begin_startup(*app_id, "");
    push.set_notification_opened_handler(&PushNotificationController::HandleNotificationOpened);
    push.set_settings({{"kOSSettingsAutoPrompt", false}, {"kOSSettingsInAppLaunchURL", false}});
    push.end_startup();
    push.set_in_focus_display(InFocusDisplay::notification);
    std::weak_ptr<PushNotificationController*> self = self_;
    push.prompt_for_permission([self](bool accepted) {
        if (auto alive = self.lock()) (*alive)->PermissionAnswered(accepted);
    });
}

void PushNotificationController::update() {
    GamePushService::step_installed(engine());
}

void PushNotificationController::HandleNotificationOpened(const PushNotification&) {}

void PushNotificationController::PermissionAnswered(bool) {}

}  // namespace ge
