// How scripts write names and find what they name: objects, bar slots, conditions.

#include "platform/fields.h"
#include "platform/number_text.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "play_text/play_text.h"

namespace ge::play {

// Puts a backslash before each quote and backslash, the two escapes tokenize() undoes, so a text
// without a line break reads back unchanged as one quoted word: a"b becomes "a\"b".
std::string in_quotes(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string quoted_if_needed(std::string_view word) {
    // An empty word must be quoted, since written bare it would leave nothing for the parser to
    // read.
    bool plain = !word.empty() && word.find_first_of(" \t\"#\\") == std::string_view::npos;
    return plain ? std::string(word) : in_quotes(word);
}

bool text_matches(std::string_view pattern, std::string_view text) {
    // The star is special only as the last character: "Time *" matches "Time 12" and also "Time ",
    // and a lone "*" matches everything, the empty text included.
    if (!pattern.empty() && pattern.back() == '*')
        return text.starts_with(pattern.substr(0, pattern.size() - 1));
    return pattern == text;
}

// Each case writes its keyword and then the arguments in the order parse_condition() takes them;
// keep the two in step.
std::string describe(const Condition& c) {
    using Kind = Condition::Kind;
    std::string out;
    if (c.negated) out += "not ";
    switch (c.kind) {
        case Kind::log:
            out += "log " + in_quotes(c.text);
            break;
        case Kind::shown:
            out += "shown " + quoted_if_needed(c.name);
            break;
        case Kind::hidden:
            out += "hidden " + quoted_if_needed(c.name);
            break;
        case Kind::interactable:
            out += "interactable " + quoted_if_needed(c.name);
            break;
        case Kind::text:
            out += "text " + quoted_if_needed(c.name) + " " + in_quotes(c.text);
            break;
        case Kind::sprite:
            out += "sprite " + quoted_if_needed(c.name) + " " + in_quotes(c.text);
            break;
        case Kind::angle:
            out += "angle " + quoted_if_needed(c.name) + " " + number_text(c.number);
            break;
        case Kind::slots:
            out += "slots";
            // A blank slot goes out as a bare dash. A sprite really named "-" is quoted, which
            // keeps the two apart when read back.
            for (const auto& s : c.slots) out += " " + (s.empty() ? "-" : in_quotes(s));
            break;
        case Kind::scene:
            out += "scene " + quoted_if_needed(c.text);
            break;
        case Kind::sound:
            out += "sound " + in_quotes(c.text);
            break;
        case Kind::answered:
            out += "answered";
            break;
        case Kind::time_scale:
            out += "time-scale " + number_text(c.number);
            break;
        case Kind::focused:
            // parse_condition() fills the name for an object and the text for a slot, so an empty
            // name selects the slot form.
            out += c.name.empty() ? "focused slot " + in_quotes(c.text)
                                  : "focused " + quoted_if_needed(c.name);
            break;
        case Kind::held:
            out += "held " + in_quotes(c.text);
            break;
        case Kind::tint:
            out += "tint " + quoted_if_needed(c.name);
            for (int v : c.rgba) out += " " + std::to_string(v);
            break;
    }
    return out;
}

SceneObject* find_object(const Scene& scene, std::string_view name) {
    SceneObject* first = nullptr;
    for (SceneObject* o : scene.all_objects()) {
        // An object about to be destroyed is passed over even when it is the only match, so the
        // result can be null.
        if (o->name() != name || o->destroy_pending()) continue;
        if (o->active_in_hierarchy()) return o;
        // Remembers the first inactive match but keeps looking, as a shown one further on is
        // preferred.
        if (!first) first = o;
    }
    return first;
}

namespace {

// The level controller's slot fields: slot_1, slot_2, ... as wired.
std::vector<UiImage*> slot_fields(const Scene& scene) {
    // The first component with a filled slot_1 field wins. Nothing here tests whether it is a
    // level controller.
    for (SceneObject* o : scene.all_objects()) {
        for (const auto& c : o->components()) {
            // Starts afresh for each component, so slots of two components never mix.
            std::vector<UiImage*> slots;
            for (int i = 1;; ++i) {
                UiImage* slot = nullptr;
                // All fields are searched again for each number, so their declaration order
                // doesn't matter. The cast passes over a field of the right name but another type.
                for (FieldBase* f : c->fields())
                    if (f->name() == "slot_" + std::to_string(i))
                        if (auto* image = dynamic_cast<Field<UiImage>*>(f)) slot = image->get();
                // The first gap or unwired field ends the bar: with slot_1, slot_2 and slot_4 only
                // two slots are returned.
                if (!slot) break;
                slots.push_back(slot);
            }
            if (!slots.empty()) return slots;
        }
    }
    return {};
}

}  // namespace

std::vector<UiImage*> bar_slots(const Scene& scene) {
    std::vector<UiImage*> slots = slot_fields(scene);
    if (!slots.empty()) return slots;
    for (int i = 1;; ++i) {
        SceneObject* o = scene.find("slot_" + std::to_string(i));
        UiImage* image = o ? o->get<UiImage>() : nullptr;
        // Here too the numbering must have no gaps, and an object without an image ends the bar.
        if (!image) break;
        slots.push_back(image);
    }
    return slots;
}

std::string slot_shows(const UiImage& slot) {
    if (!slot.sprite || slot.color.a <= 0.0f) return {};
    return std::string(sprite_name(slot.sprite));
}

std::string describe_slots(const std::vector<UiImage*>& slots) {
    // One past the last filled slot, so trailing blanks are dropped and inner ones kept: A, blank,
    // B, blank gives `slots "A" "" "B"`. The parser reads "" as a blank, just like a bare dash.
    std::size_t last = 0;
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (!slot_shows(*slots[i]).empty()) last = i + 1;
    if (last == 0) return "an empty bar";
    std::string out = "slots";
    for (std::size_t i = 0; i < last; ++i) out += " " + in_quotes(slot_shows(*slots[i]));
    return out;
}

std::string script_name(const SceneObject& object) {
    return quoted_if_needed(object.name());
}

std::string slot_name(const UiImage& slot) {
    std::string shows = slot_shows(slot);
    // An empty slot gives no characters at all rather than a pair of quotes, which lets
    // script_target() test for it with empty().
    return shows.empty() ? std::string() : in_quotes(shows);
}

std::string script_target(const Scene& scene, const SceneObject& hit) {
    // The hit may be the slot's object or something below it. A hit on an empty slot falls through
    // to object names.
    for (UiImage* slot : bar_slots(scene)) {
        const SceneObject& o = slot->object();
        if ((&o == &hit || hit.is_descendant_of(o)) && !slot_name(*slot).empty())
            return "slot " + slot_name(*slot);
    }
    // A name is good only if find_object() leads back to this very object. If two shown objects
    // are called Icon, a hit on the second goes by the nearest ancestor that passes the test.
    for (const SceneObject* o = &hit; o; o = o->parent())
        if (find_object(scene, o->name()) == o) return script_name(*o);
    // Nothing on the way up can be reached by name, so the hit's own name is the last resort,
    // though it may find another object.
    return script_name(hit);
}

}  // namespace ge::play
