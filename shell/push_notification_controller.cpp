/*
 * Runs the push start-up once, in a fixed order: begin, handler, settings, end, then the display
 * choice and the permission prompt. A missing service is logged, while a missing app id ends
 * start() silently, before any request or prompt.
 */
#include "shell/push_notification_controller.h"

#include "platform/engine.h"
#include "shell/shell_settings.h"

namespace ge {

void PushNotificationController::start() {
    if (!engine().services().push)
        return engine().log().write("PushNotificationController: the host has no push service");
    PushService& push = *engine().services().push;
    const auto app_id = ShellSettings(engine()).text("push.app_id");
    if (!app_id) return;
    push.begin_startup(*app_id, "");
    // The handler is a plain function pointer, so it must be a static method and carries no
    // component with it.
    push.set_notification_opened_handler(&PushNotificationController::HandleNotificationOpened);
    push.set_settings({{"kOSSettingsAutoPrompt", false}, {"kOSSettingsInAppLaunchURL", false}});
    push.end_startup();
    push.set_in_focus_display(InFocusDisplay::notification);
    std::weak_ptr<PushNotificationController*> self = self_;
    push.prompt_for_permission([self](bool accepted) {
        if (auto alive = self.lock()) (*alive)->PermissionAnswered(accepted);
    });
}

void PushNotificationController::HandleNotificationOpened(const PushNotification&) {}

void PushNotificationController::PermissionAnswered(bool) {}

}  // namespace ge
