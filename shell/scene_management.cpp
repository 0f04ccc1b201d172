/*
 * Ties two button operations to fixed build indexes, so reordering the scenes in the build changes
 * which room each button opens.
 */
#include "shell/scene_management.h"

#include "shell/shell_actions.h"

namespace ge {

const Operations& SceneManagement::operations() const {
    static const Operations table = operations_of({
        {"Room_2_Call", op(&SceneManagement::Room_2_Call)},
        {"Room_3_Call", op(&SceneManagement::Room_3_Call)},
    });
    return table;
}

void SceneManagement::Room_2_Call() {
    load_at_once(engine(), 2);
}
void SceneManagement::Room_3_Call() {
    load_at_once(engine(), 3);
}

}  // namespace ge
