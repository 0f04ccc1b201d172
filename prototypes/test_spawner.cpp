#include "prototypes/test_spawner.h"

#include "platform/engine.h"

namespace ge {

// The numbers drawn are offsets from the template's own position, so copies land around it on
// the canvas. Depth is drawn too, to keep the random sequence, but a 2D canvas has no use for it.
void Test::update() {
    if (!engine().key_went_down("space")) return;
    Random& random = engine().random();
    const int x = random.range(-20, 20);
    const int y = random.range(-15, 15);
    [[maybe_unused]] const int z = random.range(0, 30);
    const Vec2 at = testObject->position() + Vec2{static_cast<float>(x), static_cast<float>(y)};
    SceneObject& copy = engine().scene()->instantiate(*testObject, at);
    engine().destroy_later(copy, kLifetime);
}

}  // namespace ge
