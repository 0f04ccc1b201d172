// Conditions of `expect`, `wait until` and `until`, checked against the running engine.

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/number_text.h"
#include "platform/scene.h"
#include "platform/scene_sprite.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "play_script/play_script.h"

namespace ge::play {
namespace {

using Kind = Condition::Kind;

// What a condition found: whether it holds, and what was there.
struct Finding {
    // Stays false when a case finds no match. The last line of check applies the negation, so no
    // case has to look at c.negated itself.
    bool holds = false;
    std::string found;
};

// Why an object is not active in hierarchy: itself or its first hidden ancestor.
std::string hidden_reason(const SceneObject& o) {
    // The object's own flag is tested first, then its ancestors from the parent up, so with
    // several hidden ancestors the nearest one is named. The last return is reached only if no
    // flag on the way up is off.
    if (!o.active_self()) return "hidden";
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (!p->active_self()) return "hidden (" + script_name(*p) + " is hidden)";
    return "hidden";
}

std::string shown_state(const SceneObject& o) {
    return o.active_in_hierarchy() ? "shown" : hidden_reason(o);
}

// The sprite and tint of the first UI image or scene sprite on the object or its shown
// descendants.
bool first_sprite(const SceneObject& o, const Sprite*& sprite, Color* color = nullptr) {
    // Depth first: the object's own components in order, then its children. An image or scene
    // sprite without a sprite still ends the search with true and a null sprite, which callers
    // must allow for. False means that no such component was found, and the out values are then
    // untouched.
    for (const auto& c : o.components()) {
        if (auto* image = dynamic_cast<const UiImage*>(c.get())) {
            sprite = image->sprite;
            if (color) *color = image->color;
            return true;
        }
        if (auto* scene_sprite = dynamic_cast<const SceneSprite*>(c.get())) {
            sprite = scene_sprite->sprite;
            if (color) *color = scene_sprite->color;
            return true;
        }
    }
    // A hidden child is skipped with its whole subtree. The object the search starts from is not
    // tested, so a hidden object can still be asked for its sprite.
    for (const SceneObject* child : o.children())
        if (child->active_self() && first_sprite(*child, sprite, color)) return true;
    return false;
}

// A colour channel on the 0-255 scale of scripts.
int channel(float value) {
    // Clamping comes first, so 1.2 gives 255 and not 306. Halves round up: 0.5 is 127.5 and
    // becomes 128.
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// Angles compare on the circle: 359.9999 is 0.
bool same_angle(double a, double b) {
    // The first step brings the difference into 0 to 360, the second takes the shorter way round.
    // For 359.9999 and 0 they give 359.9999, then 0.0001, which is under the tolerance.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d) < 1e-3;
}

}  // namespace

// Of the runner's state this changes only log_match_end_, so wait_until and repeat_until can call
// it again and again without using up log lines; expect moves the log mark itself. An early return
// is a failure that negation cannot turn into a pass.
Runner::Outcome Runner::check(const Condition& c) {
    Scene* scene = engine_->scene();
    Finding f;
    SceneObject* object = nullptr;
    // `focused` comes in two forms: with a name it asks about an object, without one about the
    // slot showing the sprite in c.text. Only the first needs the lookup.
    bool names_object = c.kind == Kind::shown || c.kind == Kind::hidden ||
                        c.kind == Kind::interactable || c.kind == Kind::text ||
                        c.kind == Kind::sprite || c.kind == Kind::angle || c.kind == Kind::tint ||
                        (c.kind == Kind::focused && !c.name.empty());
    if (names_object) {
        object = scene ? find_object(*scene, c.name) : nullptr;
        // A missing object fails the condition, negated or not: a misspelt name never passes.
        if (!object) return {false, "no object named " + quoted_if_needed(c.name), {}};
    }

    switch (c.kind) {
        case Kind::log: {
            // Marks count every line written; the log keeps only its newest lines.
            const auto& lines = engine_->log().lines();
            const std::uint64_t first = engine_->log().dropped();
            // Turns the absolute mark into an index into the kept lines. With 100 lines dropped, a
            // mark of 130 gives index 30. A mark of 90 points at lines already gone and gives 0.
            // The cap at the size keeps the loops below in range.
            std::size_t mark = static_cast<std::size_t>(
                std::min<std::uint64_t>(log_mark_ > first ? log_mark_ - first : 0, lines.size()));
            for (std::size_t i = mark; i < lines.size() && !f.holds; ++i)
                if (text_matches(c.text, lines[i])) {
                    f.holds = true;
                    // Stored as an absolute position, so it stays right when the log drops more
                    // lines. With 100 dropped and a match at index 34 it is 135, the line after
                    // the match.
                    log_match_end_ = first + i + 1;
                }
            if (mark == lines.size()) {
                f.found = "nothing logged since the last expect log";
            } else {
                constexpr std::size_t kShown = 8;
                // Only the newest eight unseen lines are quoted. With 20 lines and a mark of 5, 15
                // are unseen, so quoting starts at index 12 behind a leading "...".
                std::size_t from = lines.size() - mark > kShown ? lines.size() - kShown : mark;
                f.found = from > mark ? "... " : "";
                for (std::size_t i = from; i < lines.size(); ++i)
                    f.found += (i > from ? ", " : "") + in_quotes(lines[i]);
                f.found += " since the last expect log";
            }
            // Tells a line that was already used up, or came too early, from one that is not in
            // the log at all. It changes only the message, not the result.
            if (!f.holds)
                for (std::size_t i = 0; i < mark; ++i)
                    if (text_matches(c.text, lines[i])) {
                        f.found += " (it was logged before the last expect log)";
                        break;
                    }
            break;
        }
        case Kind::shown:
        case Kind::hidden:
            f.holds = object->active_in_hierarchy() == (c.kind == Kind::shown);
            f.found = shown_state(*object);
            break;
        case Kind::interactable: {
            auto* button = object->get<Button>();
            if (!button) button = object->find_in_children<Button>();
            if (!button) return {false, "no button on " + script_name(*object), {}};
            // Only the button's own flag counts; whether its object is shown is left to the
            // `shown` condition.
            f.holds = button->interactable;
            f.found = button->interactable ? "interactable" : "not interactable";
            break;
        }
        case Kind::text: {
            TextLabel* label = caption(*object);
            // Like a missing object, a missing label fails a negated condition too.
            if (!label) return {false, "no text label on " + script_name(*object), {}};
            f.holds = text_matches(c.text, label->text);
            f.found = "text " + in_quotes(label->text);
            break;
        }
        case Kind::sprite: {
            const Sprite* sprite = nullptr;
            if (!first_sprite(*object, sprite))
                return {false, "no image or scene sprite on " + script_name(*object), {}};
            std::string name(sprite_name(sprite));
            // An image without a sprite counts as a mismatch, so a negated condition passes on it,
            // while an object with no image at all has failed above.
            f.holds = sprite && text_matches(c.text, name);
            f.found = sprite ? "sprite " + in_quotes(name) : "no sprite";
            break;
        }
        case Kind::angle:
            f.holds = same_angle(object->rotation(), c.number);
            f.found = "angle " + number_text(object->rotation());
            break;
        case Kind::tint: {
            const Sprite* sprite = nullptr;
            Color color;
            if (!first_sprite(*object, sprite, &color))
                return {false, "no image or scene sprite on " + script_name(*object), {}};
            const std::array<int, 4> has = {channel(color.r), channel(color.g), channel(color.b),
                                            channel(color.a)};
            // All four channels must be equal after rounding to whole numbers. The colour is the
            // component's own tint, so a UI image's fade alpha does not enter into it.
            f.holds = has == c.rgba;
            f.found = "tint " + std::to_string(has[0]) + " " + std::to_string(has[1]) + " " +
                      std::to_string(has[2]) + " " + std::to_string(has[3]);
            break;
        }
        case Kind::slots: {
            if (!scene) return {false, "no scene", {}};
            auto slots = bar_slots(*scene);
            if (slots.empty()) return {false, "no inventory bar (no slot_1) in the scene", {}};
            // A script may list fewer slots than the bar has, and the remaining ones must then be
            // blank: two entries on a bar of four require slots three and four to be empty. More
            // entries than slots fail here, before the loop runs.
            f.holds = c.slots.size() <= slots.size();
            for (std::size_t i = 0; i < slots.size() && f.holds; ++i) {
                std::string shows = slot_shows(*slots[i]);
                // An expected "" (a `-` in the script) is a blank slot.
                f.holds =
                    i < c.slots.size()
                        ? (c.slots[i].empty() ? shows.empty()
                                              : !shows.empty() && text_matches(c.slots[i], shows))
                        : shows.empty();
            }
            f.found = describe_slots(slots);
            break;
        }
        case Kind::scene: {
            int index = engine_->build_index_current();
            std::string name = scene ? scene->name : "";
            // The index is compared as text, so "3" matches scene 3 but "03" does not. A scene
            // without a name can be matched by its index only.
            f.holds = c.text == std::to_string(index) || (!name.empty() && c.text == name);
            f.found = scene ? "scene " + std::to_string(index) + " (" + name + ")" : "no scene";
            break;
        }
        case Kind::time_scale:
            f.holds = std::fabs(engine_->time_scale() - c.number) < 1e-6;
            f.found = "time-scale " + number_text(engine_->time_scale());
            break;
        case Kind::focused: {
            // The ring's object while the screen offers it: Enter reaches it.
            const SceneObject* focused = engine_->focused();
            const std::vector<FocusItem> offered = engine_->focus_items();
            // The engine may still have a focused object that the screen no longer offers. It is
            // treated as no focus, both in the result and in the message.
            if (std::none_of(offered.begin(), offered.end(),
                             [&](const FocusItem& i) { return i.object == focused; }))
                focused = nullptr;
            if (object) {  // the object, or a part of it that takes its taps
                f.holds = focused && (focused == object || focused->is_descendant_of(*object));
            } else {  // the slot that shows the sprite
                const std::vector<UiImage*> slots =
                    scene ? bar_slots(*scene) : std::vector<UiImage*>{};
                f.holds = std::any_of(slots.begin(), slots.end(), [&](const UiImage* slot) {
                    // A slot's object has a real address, so no slot matches when the focus was
                    // cleared above.
                    return &slot->object() == focused && text_matches(c.text, slot_shows(*slot));
                });
            }
            f.found = focused ? "focus on " + script_name(*focused) : "no focus";
            break;
        }
        case Kind::held: {
            const SceneObject* held = engine_->held();
            const UiImage* image = held ? held->get<UiImage>() : nullptr;
            const std::string shows(image ? sprite_name(image->sprite) : "");
            // The held object is known by the sprite of its own image component; children are not
            // searched.
            f.holds = held && text_matches(c.text, shows);
            f.found = held ? "held " + in_quotes(shows) : "nothing held";
            break;
        }
        case Kind::sound: {
            // The mark was set when the last acting line began, so waits and other checks between
            // a tap and this one do not hide its sounds. The clip name must be equal, with no
            // text_matches involved.
            const std::deque<std::string> heard = engine_->sounds_asked().after(sound_mark_);
            f.holds = std::find(heard.begin(), heard.end(), c.text) != heard.end();
            f.found = heard.empty() ? "no sound since the last acting line" : "sounds";
            for (const std::string& clip : heard) f.found += " " + in_quotes(clip);
            break;
        }
        case Kind::answered: {
            const std::deque<std::string> shown = engine_->answers_shown().after(answer_mark_);
            // One entry since the mark is enough; what it says goes into the message only.
            f.holds = !shown.empty();
            f.found = shown.empty() ? "no shake or line shown since the last acting line" : "shown";
            for (const std::string& what : shown) f.found += " " + what;
            break;
        }
    }
    // The found text describes what was there, whichever way the condition was asked.
    return {f.holds != c.negated, f.found, {}};
}

}  // namespace ge::play
