/*
 * Moves the knife to the pointer while it is dragged and settles its place when it is dropped,
 * logging its position on every update.
 */
#include "widgets/drag_manager.h"

#include <cstdio>

#include "platform/engine.h"

namespace ge {

const Operations& Drag_Manager::operations() const {
    static const Operations table = operations_of({
        {"drag_Knife", op(&Drag_Manager::drag_Knife)},
        {"drop_Knife", op(&Drag_Manager::drop_Knife)},
    });
    return table;
}

// The knife's position every frame, as three coordinates (the canvas has no depth).
void Drag_Manager::update() {
    const Vec2 p = Knife->position();
    char line[96];
    std::snprintf(line, sizeof line, "(%.1f, %.1f, 0.0)", p.x, p.y);
    engine().log().write(line);
}

void Drag_Manager::drag_Knife() {
    Knife->set_position(engine().pointer_position());
}

void Drag_Manager::drop_Knife() {
    // The comparison is strict: a knife exactly 50 away goes home. Snapping leaves the rotation
    // alone; only the return home resets it.
    if (distance(Knife->position(), knife_black->position()) < kSnapRadius) {
        Knife->set_position(knife_black->position());
        return;
    }
    Knife->set_position(knife_pos);
    Knife->set_rotation(0.0);
}

}  // namespace ge
