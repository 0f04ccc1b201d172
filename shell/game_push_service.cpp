/*
 * Keeps a text log of the push requests made to it and simulates the replies. Start-up is a
 * bracket: begin_startup sets starting_, and end_startup moves that flag into started_. The
 * permission answer goes through the frame queue, while an opened notification reaches its handler
 * within the same call. The service adds itself to the engine's stepped list, so the engine must
 * outlive it.
 */
#include "shell/game_push_service.h"

#include "platform/engine.h"
#include "shell/shell_settings.h"

namespace ge {

namespace {

// Indexed by the numeric value of InFocusDisplay, so order and length must match that enum.
constexpr const char* kDisplays[] = {"none", "in-app alert", "notification"};

}  // namespace

GamePushService::Behaviour GamePushService::behaviour_from_settings(Engine& engine) {
    Behaviour b;
    b.permission_granted =
        ShellSettings(engine).flag("push_service.permission_granted", b.permission_granted);
    return b;
}

GamePushService::GamePushService(Engine& engine, Behaviour behaviour)
    : engine_(&engine), behaviour_(behaviour), queue_(engine) {
    engine_->services().stepped.push_back(this);
}

GamePushService::~GamePushService() {
    Services& services = engine_->services();
    // Clears the slot only if it still holds this object, so a service installed since then stays
    // in place.
    if (services.push == this) services.push = nullptr;
    // A pointer left in the list would have the engine step a destroyed object.
    std::erase(services.stepped, static_cast<FrameService*>(this));
}

void GamePushService::begin_startup(const std::string& app_id, const std::string& second_id) {
    requests_.push_back("begin start-up app " + app_id +
                        (second_id.empty() ? std::string() : " second id " + second_id));
    starting_ = true;
}

void GamePushService::set_notification_opened_handler(void (*handler)(const PushNotification&)) {
    requests_.push_back(std::string("notification opened handler") + (handler ? "" : " none"));
    opened_ = handler;
}

void GamePushService::set_settings(const std::vector<std::pair<std::string, bool>>& flags) {
    std::string line = "settings";
    for (const auto& [name, value] : flags) line += " " + name + "=" + (value ? "true" : "false");
    requests_.push_back(std::move(line));
}

void GamePushService::end_startup() {
    requests_.push_back("end start-up");
    // After begin and end, started_ is true; a second end without a new begin sets it back to
    // false.
    started_ = starting_;
    starting_ = false;
}

void GamePushService::set_in_focus_display(InFocusDisplay display) {
    requests_.push_back(std::string("in-focus display ") + kDisplays[static_cast<int>(display)]);
}

void GamePushService::prompt_for_permission(std::function<void(bool accepted)> answer) {
    requests_.push_back("prompt for permission");
    const bool granted = behaviour_.permission_granted;
    // The answer is copied in, so the queued call needs nothing from this object. An empty
    // callback is skipped, since calling one would throw.
    queue_.later(1, [answer = std::move(answer), granted] {
        if (answer) answer(granted);
    });
}

void GamePushService::open_notification(const PushNotification& notification) {
    requests_.push_back("notification opened: " + notification.title);
    if (opened_) opened_(notification);
}

}  // namespace ge
