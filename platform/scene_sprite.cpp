/*
 * Copies scene components field by field into new objects of the same type, sharing the sprite
 * pointer; a field added to a class must be added to its clone, or copies keep the default.
 */
#include "platform/scene_sprite.h"

namespace ge {

std::unique_ptr<Component> SceneSprite::clone() const {
    auto c = std::make_unique<SceneSprite>();
    c->sprite = sprite;
    c->layer = layer;
    c->order = order;
    c->color = color;
    return c;
}

std::unique_ptr<Component> RenderedMaterial::clone() const {
    auto c = std::make_unique<RenderedMaterial>();
    c->color = color;
    return c;
}

std::unique_ptr<Component> ParticleSystem::clone() const {
    auto c = std::make_unique<ParticleSystem>();
    c->sprite = sprite;
    c->color = color;
    c->count = count;
    c->radius = radius;
    c->particle_size = particle_size;
    c->playing = playing;
    return c;
}

}  // namespace ge
