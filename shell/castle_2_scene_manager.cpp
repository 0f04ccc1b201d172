/*
 * Makes a button usable after a delay and offers the scene load as a named operation.
 */
#include "shell/castle_2_scene_manager.h"

#include "platform/scene_object.h"
#include "shell/shell_actions.h"

namespace ge {

const Operations& Castle_2_Scene_ManageR::operations() const {
    // Built once, at the first call, and shared by all instances.
    static const Operations table = operations_of({
        {"PlayButtonVisible", op(&Castle_2_Scene_ManageR::PlayButtonVisible)},
        {"Play_Scene", op(&Castle_2_Scene_ManageR::Play_Scene)},
    });
    return table;
}

void Castle_2_Scene_ManageR::start() {
    // The same name stands in operations(), so rename both together.
    invoke_later("PlayButtonVisible", 10);
}

void Castle_2_Scene_ManageR::PlayButtonVisible() {
    playButton->interactable = true;
    // Components above 1 draw as 1: the button shows in opaque white.
    if (auto* image = playButton->object().get<UiImage>()) image->color = {255, 255, 255, 20};
}

void Castle_2_Scene_ManageR::Play_Scene() {
    load_at_once(engine(), 1);
}

}  // namespace ge
