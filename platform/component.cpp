/*
 * Supplies the defaults components share; the engine is reached through the owning object, so
 * these calls need object_ set, which it is not yet during construction.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace ge {

const Operations& Component::operations() const {
    static const Operations none;
    return none;
}

Engine& Component::engine() const {
    return object_->engine();
}

bool Component::active_and_enabled() const {
    return enabled && object_->active_in_hierarchy();
}

void Component::invoke_later(std::string_view operation, double delay) {
    engine().invoke_later(*this, operation, delay);
}

}  // namespace ge
