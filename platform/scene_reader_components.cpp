// Reading the engine's own components from a scene file; game scripts are wired later.

#include <algorithm>
#include <cmath>

#include "platform/audio.h"
#include "platform/scene_reader.h"
#include "platform/scene_sprite.h"
#include "platform/ui.h"

namespace ge::scene_reading {

// The keys each engine component takes besides "type", "enabled" and "comment"; any other key
// is a misspelling and fails the load.
const std::map<std::string, std::set<std::string>, std::less<>>& engine_component_keys() {
    // Must be kept in step with read_component: a key read there but absent here fails the load as
    // unknown, and a component type absent here has its keys skipped by check_keys. Event names of
    // PointerRelay have to match kEventKeys as well.
    static const std::map<std::string, std::set<std::string>, std::less<>> keys = {
        {"UiImage", {"sprite", "color", "raycast"}},
        {"TextLabel", {"text", "color", "size", "raycast", "align"}},
        {"Button", {"interactable", "on_click"}},
        {"Backdrop", {"on_tap"}},
        {"PointerRelay",
         {"on_drag", "on_end_drag", "on_down", "on_up", "on_click", "on_enter", "on_over",
          "on_exit"}},
        {"ScrollBar", {"value"}},
        {"SceneSprite", {"sprite", "layer", "order", "color"}},
        {"RenderedMaterial", {"color"}},
        {"ParticleSystem", {"sprite", "color", "count", "radius", "particle_size", "playing"}},
        {"Animator", {"default_state", "states", "unscaled_time"}},
        {"AudioSource", {"clip", "output", "loop", "play_on_start"}},
        {"AudioMixer", {"group", "parameters"}},
    };
    return keys;
}

void SceneReader::check_keys(const json& c, const std::string& type, const std::string& key) {
    auto known = engine_component_keys().find(type);
    if (known == engine_component_keys().end()) return;  // a game script: checked when wired
    for (const auto& [k, v] : c.items())
        if (k != "type" && k != "enabled" && k != "comment" && !known->second.count(k))
            fail(key + "." + k, "unknown key");
}

// Makes one component, hands it to the object and fills it from the JSON. The chain of casts takes
// the first type that matches, and whatever matches none is treated as a game script. Bindings and
// script fields are put aside for SceneReader::read, since they may name objects that come later
// in the file.
void SceneReader::read_component(const json& c, SceneObject& object,
                                 const std::string& object_key) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return fail(object_key + ": component", "a component needs a \"type\"");
    const std::string type = c["type"];
    const std::string key = object_key + ": " + type;
    std::unique_ptr<Component> made = engine_.registry().create(type);
    if (!made) return fail(key, "unknown component type " + in_quotes(type));
    Component& component = *made;
    // The object owns the component from here on, even if reading its values fails. The reference
    // stays good because moving the pointer doesn't move the component.
    object.attach(std::move(made));
    read_value(c, "enabled", component.enabled, key);
    // Looks the keys up by the name the component itself reports, not by the text in the file.
    check_keys(c, std::string(component.type_name()), key);

    if (auto* image = dynamic_cast<UiImage*>(&component)) {
        image->sprite = read_sprite(c, "sprite", key, object.size);
        read_color(c, "color", image->color, key);
        read_value(c, "raycast", image->raycast_target, key);
    } else if (auto* label = dynamic_cast<TextLabel*>(&component)) {
        read_text(c, *label, key);
        read_color(c, "color", label->color, key);
        read_value(c, "raycast", label->raycast_target, key);
        std::string align = "centre";
        read_value(c, "align", align, key);
        // Both spellings of the middle are accepted, and a missing "align" counts as "centre".
        if (align == "left")
            label->align = TextLabel::Align::left;
        else if (align == "right")
            label->align = TextLabel::Align::right;
        else if (align == "centre" || align == "center")
            label->align = TextLabel::Align::centre;
        else
            fail(key + ".align", "expects \"left\", \"centre\" or \"right\"");
    } else if (auto* button = dynamic_cast<Button*>(&component)) {
        read_value(c, "interactable", button->interactable, key);
        defer_bindings(c, "on_click", button->on_click, key);
    } else if (auto* backdrop = dynamic_cast<Backdrop*>(&component)) {
        defer_bindings(c, "on_tap", backdrop->on_tap, key);
    } else if (auto* relay = dynamic_cast<PointerRelay*>(&component)) {
        // The enum value indexes kEventKeys, so the two must stay in the same order, with count
        // last.
        for (int e = 0; e < static_cast<int>(PointerRelay::Event::count); ++e) {
            auto event = static_cast<PointerRelay::Event>(e);
            defer_bindings(c, PointerRelay::kEventKeys[e], relay->bindings(event), key);
        }
    } else if (auto* bar = dynamic_cast<ScrollBar*>(&component)) {
        read_value(c, "value", bar->value, key);
    } else if (auto* sprite = dynamic_cast<SceneSprite*>(&component)) {
        sprite->sprite = read_sprite(c, "sprite", key, object.size);
        read_value(c, "layer", sprite->layer, key);
        // Unlike an object's layer, this is checked even when the key is left out, so the
        // component's default layer must exist in the scene too.
        check_layer(sprite->layer, key + ".layer");
        read_value(c, "order", sprite->order, key);
        read_color(c, "color", sprite->color, key);
    } else if (auto* material = dynamic_cast<RenderedMaterial*>(&component)) {
        read_color(c, "color", material->color, key);
    } else if (auto* particles = dynamic_cast<ParticleSystem*>(&component)) {
        read_color(c, "color", particles->color, key);
        read_ranged(c, "count", particles->count, 0,
                    static_cast<int>(kLimits.particles_per_system.value), key);
        read_value(c, "radius", particles->radius, key);
        read_ranged(c, "particle_size", particles->particle_size, 0.0f, 10000.0f, key);
        read_value(c, "playing", particles->playing, key);
        // Read before the sprite because it gives the size for the raster check: a particle_size
        // of 32 is checked as a 32 x 32 square.
        const float side = particles->particle_size;
        particles->sprite = read_sprite(c, "sprite", key, {side, side});
        particles_ += particles->count;
        // Reports just the system that crosses the limit. With a limit of 1000 and systems of 600,
        // 300 and 200, the totals are 600, 900 and 1100, so the third one fails; a fourth finds
        // the earlier total already over and adds no second report.
        if (kLimits.particles.exceeded_by(particles_) &&
            !kLimits.particles.exceeded_by(particles_ - particles->count))
            fail(key + ".count",
                 "particles in the scene beyond the limit of " + kLimits.particles.text());
    } else if (auto* animator = dynamic_cast<Animator*>(&component)) {
        read_animator(c, *animator, key);
    } else if (auto* source = dynamic_cast<AudioSource*>(&component)) {
        read_value(c, "clip", source->clip, key);
        // A missing sound is a warning, a sound with a problem is a load error, and a source
        // without a clip is accepted: the tests for an empty name keep it out of both.
        if (!source->clip.empty() && !engine_.content().has_sound(source->clip))
            warn(key + ".clip", "no sound named " + in_quotes(source->clip));
        else if (const std::string& problem = engine_.content().clip_problem(source->clip);
                 !source->clip.empty() && !problem.empty())
            fail(key + ".clip", "clip " + in_quotes(source->clip) + ": " + problem);
        read_value(c, "output", source->output, key);
        read_value(c, "loop", source->loop, key);
        read_value(c, "play_on_start", source->play_on_start, key);
    } else if (auto* mixer = dynamic_cast<AudioMixer*>(&component)) {
        read_value(c, "group", mixer->group, key);
        if (const json* parameters = JsonReader::optional(c, "parameters");
            parameters && json_.object(*parameters, key + ".parameters"))
            for (const auto& [name, db] : parameters->items()) {
                float decibels = 0;
                // A value that isn't a usable number is reported under its own name and not
                // stored; the remaining parameters are still read.
                if (json_.number(db, key + ".parameters." + name, decibels))
                    mixer->parameters[name] = decibels;
            }
    } else {
        // The JSON is copied because an included document is local to include() and is gone by the
        // time the fields are resolved. The component pointer stays valid, as the object owns the
        // component.
        scripts_.push_back({&component, c, key});
    }
}

// Text and size are each read into a local and stored only after passing their limits, so a
// refused value leaves the label's own in place.
void SceneReader::read_text(const json& c, TextLabel& label, const std::string& key) {
    std::string text;
    read_value(c, "text", text, key);
    // Counts line breaks plus one: "a\nb" is two lines, and an empty text counts as one.
    const auto lines = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n') + 1);
    // The length is in bytes, so a character that takes two bytes in UTF-8 counts twice. The line
    // limit isn't tested once the length has failed.
    if (within(kLimits.text_length, static_cast<std::int64_t>(text.size()), key + ".text",
               std::to_string(text.size()) + " bytes of text") &&
        within(kLimits.text_lines, lines, key + ".text", std::to_string(lines) + " lines"))
        label.text = std::move(text);
    float size = label.font_size;
    // The upper bound of 1e9 keeps the value within what the cast to a 64-bit integer can hold.
    // Rounding up stops a fraction from slipping past the limit: 72.5 counts as 73. With no "size"
    // in the file the label's default goes through the same check.
    if (read_ranged(c, "size", size, 0.0f, 1e9f, key) &&
        within(kLimits.text_size, static_cast<std::int64_t>(std::ceil(size)), key + ".size",
               "text size " + std::to_string(static_cast<long long>(std::ceil(size)))))
        label.font_size = size;
}

void SceneReader::read_animator(const json& c, Animator& animator, const std::string& key) {
    read_value(c, "default_state", animator.default_state, key);
    read_value(c, "unscaled_time", animator.unscaled_time, key);
    auto states = c.find("states");
    if (states == c.end()) return;
    if (!json_.object(*states, key + ".states")) return;
    for (const auto& [name, s] : states->items()) {
        const std::string skey = key + ".states." + name;
        AnimationState state;
        // A bad state is skipped so that the ones after it are still checked.
        if (!json_.object(s, skey)) continue;
        read_value(s, "length", state.length, skey);
        read_value(s, "loop", state.loop, skey);
        if (auto tracks = s.find("tracks"); tracks != s.end() && tracks->is_array()) {
            for (const auto& t : *tracks) read_track(t, state, skey + ".tracks");
        }
        animator.states[name] = std::move(state);
    }
    // Has to follow the loop, as has_state can find a state only once it has been stored.
    if (!animator.default_state.empty() && !animator.has_state(animator.default_state))
        fail(key + ".default_state", "no state " + in_quotes(animator.default_state));
}

// The track is built in a local and added to the state on the last line, so an early return leaves
// no half-read track behind.
void SceneReader::read_track(const json& t, AnimationState& state, const std::string& key) {
    AnimationTrack track;
    if (!json_.object(t, key)) return;
    read_value(t, "target", track.target, key);
    std::string property;
    read_value(t, "property", property, key);
    static const std::map<std::string, AnimationTrack::Property> properties = {
        {"position", AnimationTrack::Property::position},
        {"rotation", AnimationTrack::Property::rotation},
        {"alpha", AnimationTrack::Property::alpha},
        {"shown", AnimationTrack::Property::shown}};
    auto p = properties.find(property);
    // A track without "property" ends up here too, since the name has no default.
    if (p == properties.end())
        return fail(key + ".property", "expects position, rotation, alpha or shown");
    track.property = p->second;
    auto keys = t.find("keys");
    if (keys == t.end() || !keys->is_array())
        return fail(key + ".keys", "expects [[time, value], ...]");
    for (const auto& k : *keys) {
        Keyframe frame;
        // The time must fit a float although it is stored as a double.
        if (!k.is_array() || k.size() != 2 || !json_number_fits<float>(k[0]))
            return fail(key + ".keys", "expects [[time, value], ...]");
        frame.time = k[0].get<double>();
        // A number fills the first slot alone and a pair fills both: [2, [10, 20]] gives time 2
        // with values 10 and 20, and [2, 0.5] sets just value[0] to 0.5.
        if (json_number_fits<float>(k[1])) {
            frame.value[0] = k[1].get<float>();
        } else if (is_pair(k[1])) {
            Vec2 v = pair_of(k[1], {});
            frame.value[0] = v.x;
            frame.value[1] = v.y;
        } else {
            return fail(key + ".keys", "a key value is a number or [x, y]");
        }
        track.keys.push_back(frame);
    }
    state.tracks.push_back(std::move(track));
}

}  // namespace ge::scene_reading
