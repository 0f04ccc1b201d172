#pragma once
// Screen-space UI components: images, text labels, buttons, pointer relays, scroll bars.

#include <string>

#include "binding.h"
#include "component.h"
#include "geometry.h"
#include "state_io.h"

namespace ge {

struct Sprite;

// A UI graphic with a tint and a cross-faded alpha (drawn alpha = tint alpha x fade alpha,
// each clamped to [0, 1]).
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycast_target = true;  // takes pointer hits

    float fade_alpha() const { return fade_alpha_; }
    void set_fade_alpha(float a) { fade_alpha_ = a; }
    // Move the fade alpha to `target` over `duration` seconds, in scaled or unscaled time.
    // A new cross-fade replaces the running one. Like any tween it takes its first step at once,
    // by the current frame's time, and goes on from the next frame.
    void cross_fade_alpha(float target, double duration, bool ignore_time_scale);
    // Advanced by the engine once per frame.
    void advance_fade(double scaled_dt, double unscaled_dt, long frame);
    bool fading() const { return fade_active_; }
    void sync_state(StateIo& io) override;

  protected:
    void copy_graphic_to(Graphic& other) const;

  private:
    float fade_alpha_ = 1.0f;
    bool fade_active_ = false;
    float fade_from_ = 1.0f;
    float fade_to_ = 1.0f;
    double fade_duration_ = 0.0;
    double fade_elapsed_ = 0.0;
    bool fade_unscaled_ = false;
    long fade_started_frame_ = -1;
    void apply_fade_step(double dt);
};

class UiImage : public Graphic {
  public:
    static constexpr std::string_view kTypeName = "UiImage";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;

    void sync_state(StateIo& io) override;

    const Sprite* sprite = nullptr;  // none
    // Drawn this far from its place while it glides back; pointer hits stay at its place.
    Vec2 draw_offset;
};

// Name of a sprite, empty for none.
std::string_view sprite_name(const Sprite* sprite);

// Takes pointer hits itself: an enabled UI graphic on the object that is a raycast target.
bool takes_hits(const SceneObject& o);

class TextLabel : public Graphic {
  public:
    static constexpr std::string_view kTypeName = "TextLabel";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;

    TextLabel() { raycast_target = false; }
    void sync_state(StateIo& io) override;

    enum class Align { left, centre, right };
    std::string text;
    float font_size = 36.0f;
    Align align = Align::centre;
};

class Button : public Component {
  public:
    static constexpr std::string_view kTypeName = "Button";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;

    void sync_state(StateIo& io) override { io.value("interactable", interactable); }

    bool interactable = true;
    Bindings on_click;
};

// The shade behind a dismissable panel: a tap that lands on the shade itself, outside the
// panel it holds, runs `on_tap` (closes the panel). Not a button: no focus stop of its own.
class Backdrop : public Component {
  public:
    static constexpr std::string_view kTypeName = "Backdrop";
    std::string_view type_name() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override;

    Bindings on_tap;
};

// Delivers pointer events on its object to bound operations.
class PointerRelay : public Component {
  public:
    static constexpr std::string_view kTypeName = "PointerRelay";
    std::string_view type_name() const override { return kTypeName; }

    enum class Event { drag, end_drag, down, up, click, enter, over, exit, count };
    static constexpr const char* kEventKeys[] = {"on_drag",  "on_end_drag", "on_down", "on_up",
                                                 "on_click", "on_enter",    "on_over", "on_exit"};

    Bindings& bindings(Event e) { return bindings_[static_cast<int>(e)]; }
    const Bindings& bindings(Event e) const { return bindings_[static_cast<int>(e)]; }
    bool handles(Event e) const { return !bindings(e).empty(); }

  private:
    Bindings bindings_[static_cast<int>(Event::count)];
};

class ScrollBar : public Component {
  public:
    static constexpr std::string_view kTypeName = "ScrollBar";
    std::string_view type_name() const override { return kTypeName; }
    void sync_state(StateIo& io) override { io.value("value", value); }
    float value = 0.0f;  // 0 to 1
};

}  // namespace ge
