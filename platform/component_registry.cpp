/*
 * Fills the table from type name to factory with the engine's own types, then builds components by
 * name, an unknown name giving nullptr.
 */
#include "platform/component_registry.h"

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/scene_sprite.h"
#include "platform/ui.h"

namespace ge {

ComponentRegistry::ComponentRegistry() {
    add<UiImage>();
    add<TextLabel>();
    add<Button>();
    add<PointerRelay>();
    add<Backdrop>();
    add<ScrollBar>();
    add<SceneSprite>();
    add<RenderedMaterial>();
    add<ParticleSystem>();
    add<Animator>();
    add<AudioSource>();
    add<AudioMixer>();
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view type) const {
    auto it = factories_.find(type);
    if (it == factories_.end()) return nullptr;
    std::unique_ptr<Component> made = it->second();
    // Runs before the caller gets the component, so fields built from its own tables exist when
    // wiring begins.
    made->declare_fields();
    return made;
}

}  // namespace ge
