// The operations table every level shares, with rows turned into named operations.

#include "levels/framework/level_controller.h"

namespace ge {

namespace {
LevelController& level(Component& c) {
    return static_cast<LevelController&>(c);
}

Operation slot_op(void (LevelController::*method)(int), int n) {
    return {[method, n](Component& c, const Argument&) { (level(c).*method)(n); }, {}};
}
}  // namespace

Operations LevelController::level_operations() const {
    Operations table = operations_of({
        {"pickup", op(&LevelController::pickup)},
        {"add_Sprite", op(&LevelController::add_Sprite)},
        {"remove_Sprite", op(&LevelController::remove_Sprite)},
        {"Null_Check", op(&LevelController::Null_Check)},
        {"fadeout", op(&LevelController::fadeout)},
        {"fadeIN", op(&LevelController::fadeIN)},
        {"Zoom_Window", op(&LevelController::Zoom_Window)},
        {"Zoom_Window_Exit", op(&LevelController::Zoom_Window_Exit)},
        {"OnPointerOver", op(&LevelController::OnPointerOver)},
        {"OnPointerExit", op(&LevelController::OnPointerExit)},
        {"OnPointerDown", op(&LevelController::OnPointerDown)},
    });
    for (int n = 1; n <= rules.draggable_slots; ++n) {
        table.add("dragslot_" + std::to_string(n), slot_op(&LevelController::drag_slot, n));
        table.add("drop_slot_" + std::to_string(n), slot_op(&LevelController::drop_slot, n));
    }
    for (int n = 1; n <= rules.static_view_slots; ++n)
        table.add(rules.static_view_prefix + std::to_string(n),
                  slot_op(&LevelController::static_view, n));

    // Rows are found by position: every instance of a level type has the same tables.
    for (std::size_t i = 0; i < rules.pickups.size(); ++i)
        table.add(rules.pickups[i].handler, {[i](Component& c, const Argument&) {
                                                 level(c).run_pickup(level(c).rules.pickups[i]);
                                             },
                                             {}});
    for (std::size_t i = 0; i < rules.rooms.size(); ++i)
        table.add(rules.rooms[i].handler, {[i](Component& c, const Argument&) {
                                               level(c).switch_room(level(c).rules.rooms[i]);
                                           },
                                           {}});
    for (std::size_t i = 0; i < rules.handlers.size(); ++i)
        table.add(
            rules.handlers[i].handler,
            {[i](Component& c, const Argument&) { level(c).rules.handlers[i].action(); }, {}});
    return table;
}

}  // namespace ge
