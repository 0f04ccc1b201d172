/*
 * Offers one button operation, "exit", which hands the quit request to the engine's application
 * service.
 */
#include "shell/quit.h"

#include "platform/engine.h"

namespace ge {

const Operations& Quit::operations() const {
    static const Operations table = operations_of({{"exit", op(&Quit::exit)}});
    return table;
}

void Quit::exit() {
    engine().services().app->quit();
}

}  // namespace ge
