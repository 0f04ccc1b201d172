// The operations table every level shares, with rows turned into named operations.

#include "levels/framework/level_controller.h"

namespace ge {

namespace {
// Builds the table through which scene events and delayed calls reach a level by name. The bar's
// operations come first, the fixed level operations are joined to them, and then the filled rows
// add one handler each. Every handler receives a plain Component and casts it to the type whose
// method it calls. The tables in the rules must therefore be filled before this runs.
LevelController& level(Component& c) {
    return static_cast<LevelController&>(c);
}

// The bar's own operations serve bars that are no level controller too (the prototype).
Operation slot_op(void (InventoryBar::*method)(int), int n) {
    // The method and slot number are captured by value because the handler runs long after this
    // call has returned.
    return {
        [method, n](Component& c, const Argument&) { (static_cast<InventoryBar&>(c).*method)(n); },
        {}};
}
Operation view_op(int n) {
    return {[n](Component& c, const Argument&) { level(c).static_view(n); }, {}};
}

// Rows are found by position: every instance of a level type has the same tables.
template <class Row, class Run>
void add_rows(Operations& table, const std::vector<Row>& rows, Run run) {
    // Capturing the index instead of a row's address lets a handler read the rows of whichever
    // instance it is called on.
    for (std::size_t i = 0; i < rows.size(); ++i)
        table.add(rows[i].handler,
                  {[i, run](Component& c, const Argument&) { run(level(c), i); }, {}});
}
}  // namespace

Operations InventoryBar::bar_operations() const {
    Operations table = operations_of({
        {"pickup", op(&InventoryBar::pickup)},
        {"add_Sprite", op(&InventoryBar::add_Sprite)},
        {"remove_Sprite", op(&InventoryBar::remove_Sprite)},
        {"Null_Check", op(&InventoryBar::Null_Check)},
    });
    // Slots count from 1, so a value of 8 gives dragslot_1 to dragslot_8, and 0 adds none.
    for (int n = 1; n <= rules.draggable_slots; ++n) {
        table.add("dragslot_" + std::to_string(n), slot_op(&InventoryBar::drag_slot, n));
        table.add("drop_slot_" + std::to_string(n), slot_op(&InventoryBar::drop_slot, n));
    }
    return table;
}

Operations LevelController::level_operations() const {
    Operations table = bar_operations().with(operations_of({
        {"fadeout", op(&LevelController::fadeout)},
        {"fadeIN", op(&LevelController::fadeIN)},
        {"Zoom_Window", op(&LevelController::Zoom_Window)},
        {"Zoom_Window_Exit", op(&LevelController::Zoom_Window_Exit)},
        {"OnPointerOver", op(&LevelController::OnPointerOver)},
        {"OnPointerExit", op(&LevelController::OnPointerExit)},
        {"OnPointerDown", op(&LevelController::OnPointerDown)},
    }));
    // With the default prefix and 2 slots this adds StaticView_Slot_1 and StaticView_Slot_2.
    for (int n = 1; n <= rules.static_view_slots; ++n)
        table.add(rules.static_view_prefix + std::to_string(n), view_op(n));
    // A level that names no finish handler gets no entry, rather than one under an empty name.
    if (!rules.finish.handler.empty())
        table.add(rules.finish.handler,
                  {[](Component& c, const Argument&) { level(c).finish(); }, {}});

    add_rows(table, rules.pickups,
             [](LevelController& l, std::size_t i) { l.run_pickup(l.rules.pickups[i]); });
    add_rows(table, rules.rooms,
             [](LevelController& l, std::size_t i) { l.switch_room(l.rules.rooms[i]); });
    // Close-up rows go through view_close_up, which ignores taps while a window is open; the
    // handler rows below apply their steps directly.
    add_rows(table, rules.close_ups, [](LevelController& l, std::size_t i) {
        l.view_close_up(l.rules.close_ups[i].steps);
    });
    add_rows(table, rules.handlers,
             [](LevelController& l, std::size_t i) { l.apply(l.rules.handlers[i].steps); });
    add_rows(table, rules.tap_lines,
             [](LevelController& l, std::size_t i) { l.say(l.rules.tap_lines[i].line); });
    return table;
}

}  // namespace ge
