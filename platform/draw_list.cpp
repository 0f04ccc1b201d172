// The draw list: scene sprites and UI roots as groups sorted by (layer, order), each UI root
// drawn in hierarchy order with its particle groups; overlays last.

#include "platform/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/number_text.h"
#include "platform/scene_sprite.h"
#include "platform/ui.h"

namespace ge {

namespace {

// One unit of the scene pass in the sort. Exactly one of ui_root and world is set, and draw()
// picks the emitter by testing ui_root; seq is the order of collection, which settles ties.
struct Group {
    int layer;
    int order;
    std::size_t seq;
    const SceneObject* ui_root = nullptr;  // a UI root: its subtree's graphics
    const SceneObject* world = nullptr;    // a scene sprite or particle object
};

Color faded(Color tint, float fade) {
    Color c = clamped(tint);
    c.a *= std::clamp(fade, 0.0f, 1.0f);
    return c;
}

void emit_particles(const SceneObject& o, const ParticleSystem& p, double time, DrawList& out);

// Walks the subtree depth first, adding an object's own graphics in component order and then its
// children's, so a child draws over its parent and a later sibling over an earlier one. An
// inactive object ends the walk there, which hides everything below it.
void emit_ui(const SceneObject& o, double time, DrawList& out) {
    if (!o.active_self()) return;
    for (const auto& c : o.components()) {
        if (!c->enabled) continue;
        if (auto* image = dynamic_cast<const UiImage*>(c.get())) {
            DrawItem item;
            item.kind = image->sprite ? DrawItem::Kind::sprite : DrawItem::Kind::rect;
            item.sprite = image->sprite;
            item.rect = o.rect();
            // The offset shifts only this item; the object's own rect stays as it was.
            item.rect.x += image->draw_offset.x;
            item.rect.y += image->draw_offset.y;
            item.rotation = static_cast<float>(o.rotation());
            item.tint = faded(image->color, image->fade_alpha());
            item.object = &o;
            item.takes_hits = image->raycast_target;
            out.push_back(item);
        } else if (auto* label = dynamic_cast<const TextLabel*>(c.get())) {
            DrawItem item;
            item.kind = DrawItem::Kind::text;
            item.rect = o.rect();
            item.rotation = static_cast<float>(o.rotation());
            item.tint = faded(label->color, label->fade_alpha());
            item.text = label->text;
            item.font_size = label->font_size;
            item.align = static_cast<int>(label->align);
            item.object = &o;
            item.takes_hits = label->raycast_target;
            out.push_back(item);
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(c.get())) {
            emit_particles(o, *particles, time, out);
        }
    }
    for (const SceneObject* child : o.children()) emit_ui(*child, time, out);
}

// Does not visit children: draw() gives every active object with a SceneSprite a group of its own,
// so descending here would draw a child twice.
void emit_world(const SceneObject& o, DrawList& out) {
    for (const auto& c : o.components()) {
        auto* s = dynamic_cast<const SceneSprite*>(c.get());
        if (!s || !s->enabled || !s->sprite) continue;
        DrawItem item;
        item.sprite = s->sprite;
        item.rect = o.rect();
        item.rotation = static_cast<float>(o.rotation());
        item.tint = clamped(s->color);
        item.object = &o;
        out.push_back(item);
    }
}

// Sparkles of one sprite circling the particle group's centre.
void emit_particles(const SceneObject& o, const ParticleSystem& p, double time, DrawList& out) {
    if (!p.enabled || !p.playing || !p.sprite) return;
    const Vec2 centre = o.position();
    for (int i = 0; i < p.count; ++i) {
        // Spreads the particles evenly over one turn: with a count of 4 they sit 1.57 radians
        // apart. Everything below follows from time and i, so no particle keeps state and the same
        // time gives the same picture.
        const double phase = 6.2831853 * i / std::max(1, p.count);
        const double angle = phase + time * 1.3;
        // Swings between 0.1 and 1.0 times the radius, and the size below between 0.4 and 1.0
        // times particle_size, so neither factor reaches zero.
        const double r = p.radius * (0.55 + 0.45 * std::sin(time * 2.1 + i * 1.7));
        const float size = p.particle_size * static_cast<float>(0.7 + 0.3 * std::sin(time * 3 + i));
        DrawItem item;
        item.sprite = p.sprite;
        // x and y are the corner, so half the size comes off to centre the sprite on its point.
        item.rect = {static_cast<float>(centre.x + r * std::cos(angle)) - size / 2,
                     static_cast<float>(centre.y + r * std::sin(angle)) - size / 2, size, size};
        // Reduced to one turn while still a double, since a float would lose precision as time
        // grows.
        item.rotation = static_cast<float>(std::fmod(time * 90 + i * 40, 360.0));
        Color tint = clamped(p.color);
        tint.a *= static_cast<float>(0.6 + 0.4 * std::sin(time * 4 + i * 2.3));
        item.tint = tint;
        item.object = &o;
        out.push_back(item);
    }
}

}  // namespace

void Engine::draw(DrawList& out) const {
    if (scene_) {
        const Scene& scene = *scene_;
        std::vector<Group> groups;
        std::size_t seq = 0;
        for (const SceneObject* root : scene.roots()) {
            // A negative layer index counts as layer 0. Roots are numbered before scene sprites,
            // so at equal layer and order a UI root draws beneath a sprite.
            groups.push_back(
                {std::max(0, scene.layer_index(root->layer)), root->order, seq++, root, nullptr});
        }
        for (const SceneObject* o : scene.all_objects()) {
            auto* s = o->get<SceneSprite>();
            // The objects come as a flat list, so activity up the hierarchy is tested here, while
            // emit_world tests the sprite's own enabled flag.
            if (!s || !o->active_in_hierarchy()) continue;
            groups.push_back(
                {std::max(0, scene.layer_index(s->layer)), s->order, seq++, nullptr, o});
        }
        std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        });
        for (const Group& g : groups) {
            if (g.ui_root)
                emit_ui(*g.ui_root, time_, out);
            else
                emit_world(*g.world, out);
        }
    }
    for (const Overlay* overlay : overlays_) overlay->draw(out);
    draw_focus(out);
}

DrawList Engine::draw_list() const {
    DrawList out;
    draw(out);
    return out;
}

std::string describe(const DrawItem& item) {
    std::string out;
    switch (item.kind) {
        case DrawItem::Kind::sprite:
            out = "sprite \"" + (item.sprite ? item.sprite->name : "") + "\"" +
                  (item.sprite && item.sprite->missing ? " (missing)" : "");
            break;
        case DrawItem::Kind::text:
            out = "text \"" + item.text + "\" size " + number_text(item.font_size);
            break;
        case DrawItem::Kind::rect:
            out = "rect";
            break;
    }
    out += " [" + number_text(item.rect.x) + " " + number_text(item.rect.y) + " " +
           number_text(item.rect.w) + " " + number_text(item.rect.h) + "] rot " +
           number_text(item.rotation) + " tint " + number_text(item.tint.r) + " " +
           number_text(item.tint.g) + " " + number_text(item.tint.b) + " " +
           number_text(item.tint.a);
    if (item.object) out += " @" + item.object->name();
    return out;
}

}  // namespace ge
