#pragma once
// Starts the push-notification service and asks the player for permission. The answer and
// opened notifications change nothing.

#include <memory>

#include "platform/component.h"
#include "platform/push.h"

namespace ge {

class PushNotificationController : public Component {
  public:
    static constexpr std::string_view kTypeName = "PushNotificationController";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;

    static void HandleNotificationOpened(const PushNotification& notification);
    void PermissionAnswered(bool accepted);

  private:
    // Lets an answer that arrives after this component has gone find nobody.
    std::shared_ptr<PushNotificationController*> self_ =
        std::make_shared<PushNotificationController*>(this);
};

}  // namespace ge
