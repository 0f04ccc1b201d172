/*
 * Holds the behaviour of the visible UI components: hit testing, alpha fades, saved state and
 * cloning. A fade begins in cross_fade_alpha, which takes the first step itself and registers the
 * graphic with the engine if more steps remain; advance_fade then moves it on in later frames. The
 * derived types' sync_state and clone handle the shared Graphic part first and then add their own
 * fields.
 */
#include "platform/ui.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"

namespace ge {

std::string_view sprite_name(const Sprite* sprite) {
    return sprite ? std::string_view(sprite->name) : std::string_view();
}

bool takes_hits(const SceneObject& o) {
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled && g->raycast_target)
            return true;
    return false;
}

void Graphic::cross_fade_alpha(float target, double duration, bool ignore_time_scale) {
    // Starting from the current alpha keeps a fade that interrupts another from jumping.
    fade_from_ = fade_alpha_;
    fade_to_ = target;
    fade_duration_ = duration;
    fade_elapsed_ = 0.0;
    fade_unscaled_ = ignore_time_scale;
    fade_active_ = true;
    if (duration <= 0.0) {
        fade_alpha_ = target;
        fade_active_ = false;
        return;
    }
    Engine& e = engine();
    // The frame is noted so that advance_fade does not step a second time in it. Fading from 1 to
    // 0 over 0.5 s with a 0.1 s frame gives 0.8 at once.
    fade_started_frame_ = e.frame();
    apply_fade_step(ignore_time_scale ? e.unscaled_delta_time() : e.delta_time());
    if (fade_active_) e.register_graphic(this);
}

void Graphic::advance_fade(double scaled_dt, double unscaled_dt, long frame) {
    if (!fade_active_ || frame == fade_started_frame_) return;
    apply_fade_step(fade_unscaled_ ? unscaled_dt : scaled_dt);
}

// Divides by the duration, so it must be above 0 here. Capping t at 1 keeps a long frame from
// overshooting the target.
void Graphic::apply_fade_step(double dt) {
    fade_elapsed_ += dt;
    const double t = std::min(1.0, fade_elapsed_ / fade_duration_);
    fade_alpha_ = static_cast<float>(fade_from_ + (fade_to_ - fade_from_) * t);
    if (t >= 1.0) fade_active_ = false;
}

void Graphic::sync_state(StateIo& io) {
    io.value("color", color);
    io.value("raycast_target", raycast_target);
    io.value("fade_alpha", fade_alpha_);
    io.value("fade_active", fade_active_);
    io.value("fade_from", fade_from_);
    io.value("fade_to", fade_to_);
    io.value("fade_duration", fade_duration_, 0.0, 1e7);
    io.value("fade_elapsed", fade_elapsed_, 0.0, 1e7);
    io.value("fade_unscaled", fade_unscaled_);
    io.value("fade_started_frame", fade_started_frame_);
    // An active fade of zero length is refused, because the next step would divide by it. The
    // engine's registration is then brought in line with the loaded flag.
    if (io.loading() && io.ok()) {
        if (fade_active_ && fade_duration_ <= 0.0) return io.fail("fade_duration", "not above 0");
        if (fade_active_)
            engine().register_graphic(this);
        else
            engine().forget_graphic(this);
    }
}

void UiImage::sync_state(StateIo& io) {
    Graphic::sync_state(io);
    io.value("sprite", sprite);
    io.value("draw_offset", draw_offset);
}

void TextLabel::sync_state(StateIo& io) {
    Graphic::sync_state(io);
    io.value("text", text);
    io.value("font_size", font_size, 0.0f, 10000.0f);
    // The enum travels as a whole number from 0 to 2. If the read fails, `how` still holds the old
    // value, so the cast back changes nothing.
    int how = static_cast<int>(align);
    io.value("align", how, 0, 2);
    align = static_cast<Align>(how);
}

// Copies the alpha of the moment but not the fade's progress: a copy made mid-fade at 0.4 starts
// at 0.4.
void Graphic::copy_graphic_to(Graphic& other) const {
    other.color = color;
    other.raycast_target = raycast_target;
    other.fade_alpha_ = fade_alpha_;
}

std::unique_ptr<Component> UiImage::clone() const {
    auto c = std::make_unique<UiImage>();
    copy_graphic_to(*c);
    // Both images point at the same Sprite, which neither owns.
    c->sprite = sprite;
    return c;
}

std::unique_ptr<Component> TextLabel::clone() const {
    auto c = std::make_unique<TextLabel>();
    copy_graphic_to(*c);
    c->text = text;
    c->font_size = font_size;
    c->align = align;
    return c;
}

std::unique_ptr<Component> Button::clone() const {
    auto c = std::make_unique<Button>();
    c->interactable = interactable;
    c->on_click = on_click;  // the copy's clicks call what the original's do
    return c;
}

std::unique_ptr<Component> Backdrop::clone() const {
    return std::make_unique<Backdrop>();  // bindings belong to the original's scene wiring
}

}  // namespace ge
