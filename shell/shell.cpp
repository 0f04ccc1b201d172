/*
 * Makes the shell's component types known to the registry, so that scene files can use them. Each
 * type needs its header included above as well as its own add line below.
 */
#include "shell/shell.h"

#include "shell/adaptive_admob.h"
#include "shell/admob.h"
#include "shell/castle_2_scene_manager.h"
#include "shell/level_select.h"
#include "shell/next_games_link.h"
#include "shell/push_notification_controller.h"
#include "shell/quit.h"
#include "shell/reward_ad.h"
#include "shell/scene_management.h"
#include "shell/sceneloader.h"
#include "shell/ui_script.h"

namespace ge {

void register_shell(ComponentRegistry& registry) {
    registry.add<sceneloader>();
    registry.add<SceneManagement>();
    registry.add<Castle_2_Scene_ManageR>();
    registry.add<UI_script>();
    registry.add<Quit>();
    registry.add<Level_Select>();
    registry.add<next_Games_Link>();
    registry.add<Admob>();
    registry.add<adaptiveAdmob>();
    registry.add<Reward_ad_>();
    registry.add<PushNotificationController>();
}

}  // namespace ge
