#pragma once
// Components drawn in the 2D scene outside the UI: sprites by layer, materials, particles.

#include <string>

#include "component.h"
#include "geometry.h"
#include "state_io.h"

namespace ge {

struct Sprite;

class SceneSprite : public Component {
  public:
    static constexpr std::string_view kTypeName = "SceneSprite";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;

    void sync_state(StateIo& io) override {
        io.value("sprite", sprite);
        io.value("layer", layer);
        io.value("order", order);
        io.value("color", color);
    }

    const Sprite* sprite = nullptr;
    std::string layer = "Default";  // drawing layer by name
    int order = 0;                  // order within the layer
    Color color = Color::white();
};

// The colour of an object's rendered material.
class RenderedMaterial : public Component {
  public:
    static constexpr std::string_view kTypeName = "RenderedMaterial";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;
    void sync_state(StateIo& io) override { io.value("color", color); }
    Color color = Color::white();
};

// A particle effect on a particle group object: sparkles of one sprite around the object.
class ParticleSystem : public Component {
  public:
    static constexpr std::string_view kTypeName = "ParticleSystem";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;

    void sync_state(StateIo& io) override {
        io.value("sprite", sprite);
        io.value("color", color);
        io.value("count", count, 0, 10000);
        io.value("radius", radius);
        io.value("particle_size", particle_size);
        io.value("playing", playing);
    }

    const Sprite* sprite = nullptr;
    Color color = Color::white();
    int count = 8;
    float radius = 60.0f;
    float particle_size = 24.0f;
    bool playing = true;
    void stop() { playing = false; }
    void play() { playing = true; }
};

}  // namespace ge
