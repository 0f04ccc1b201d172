/*
 * Loads the symbol sprites by name at start-up, then moves the scene sprite one step along them on
 * each click.
 */
#include "widgets/symbol_buttons.h"

#include <string>

#include "platform/engine.h"
#include "widgets/cycle.h"

namespace ge {

const Operations& Symbol_Buttons::operations() const {
    static const Operations table =
        operations_of({{"Symbol_Change", op(&Symbol_Buttons::Symbol_Change)}});
    return table;
}

// Loaded by name, so every symbol dial holds the very same five sprites.
void Symbol_Buttons::start() {
    // The number follows the order of symbols(), so symbol_1 receives "sym_b1".
    int n = 1;
    for (Setting<const Sprite*>* symbol : symbols())
        *symbol = engine().content().sprite("sym_b" + std::to_string(n++), &engine().log());
}

void Symbol_Buttons::Symbol_Change() {
    engine().log().write("click");
    std::array<const Sprite*, 5> cycle{};
    auto fields = symbols();
    for (std::size_t i = 0; i < cycle.size(); ++i) cycle[i] = fields[i]->value;
    // Sprites are compared by pointer, so a picture that is not one of these five objects stays as
    // it is.
    auto next = next_in_cycle<const Sprite*>(
        cycle, rend->sprite, [](const Sprite* a, const Sprite* b) { return a == b; });
    if (next) rend->sprite = *next;
}

}  // namespace ge
