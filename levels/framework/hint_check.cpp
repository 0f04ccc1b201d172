// The hint rows checked when the scene loads: every name a condition or an action uses is in
// the scene, and every action reads as a play script that stays in its level.

#include "levels/framework/level_controller.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace ge {
namespace {

using Kind = play::Command::Kind;

// An operation a tap on some object of the scene runs.
bool bound_to_a_tap(const Scene& scene, const std::string& operation) {
    // A relay counts with either its click or its down bindings, since both come from a tap. Only
    // the operation's name is compared, not which component the binding would run it on.
    for (const SceneObject* o : scene.all_objects())
        for (const auto& c : o->components()) {
            if (auto* button = dynamic_cast<const Button*>(c.get()))
                for (const Binding& b : button->on_click)
                    if (b.operation == operation) return true;
            if (auto* relay = dynamic_cast<const PointerRelay*>(c.get()))
                for (auto event : {PointerRelay::Event::click, PointerRelay::Event::down})
                    for (const Binding& b : relay->bindings(event))
                        if (b.operation == operation) return true;
        }
    return false;
}

// What one line of an action names that the scene lacks; empty when all is there.
class ActionNames {
  public:
    // Keeps a reference, so the scene must outlive this object; check_wiring uses it only as a
    // local.
    explicit ActionNames(const Scene& scene) : scene_(scene) {}

    // Returns the bare reason; check_wiring puts the action line's number and source in front of
    // it. An empty string is the only sign of success, so each branch must return text when it
    // refuses a command.
    std::string missing_in(const play::Command& c) const {
        switch (c.kind) {
            // These are refused whatever they name. A `follow hints` here would start the hint
            // loop again from inside an action that the loop is playing.
            case Kind::scene:
            case Kind::screenshot:
            case Kind::follow_hints:
            case Kind::resume:
            case Kind::quit:
                return "a hint's action stays in its level: no `scene`, `screenshot`, `resume`, "
                       "`quit` or `follow hints`";
            case Kind::tap:
                return object(c.target) + until(c);
            case Kind::tap_slot:
                return sprite(c.target) + until(c);
            case Kind::press:
                return (bound_to_a_tap(scene_, c.target)
                            ? ""
                            : "no object whose tap runs " + quoted(c.target)) +
                       until(c);
            case Kind::drag_to:
            case Kind::drag_by: {
                // The source of a drag may be a sprite or an object, and one match is enough. The
                // destination is looked up only for drag_to and only once the source is found, so
                // a line with both ends wrong reports the source first.
                std::string from = has_sprite(c.target) || scene_.find(c.target)
                                       ? ""
                                       : "no sprite or object named " + quoted(c.target);
                return from.empty() && c.kind == Kind::drag_to ? object(c.to) : from;
            }
            case Kind::seek:
                return scene_.find(c.target) || bound_to_a_tap(scene_, c.target)
                           ? ""
                           : "no object or tapped operation named " + quoted(c.target);
            case Kind::wait_until:
            case Kind::expect:
                return condition(c.condition);
            // Other commands are let through without a name check.
            default:
                return {};
        }
    }

  private:
    static std::string quoted(const std::string& name) { return play::quoted_if_needed(name); }
    bool has_sprite(const std::string& name) const {
        return scene_.engine().content().has_sprite(name);
    }
    std::string object(const std::string& name) const {
        return scene_.find(name) ? "" : "no object named " + quoted(name);
    }
    std::string sprite(const std::string& name) const {
        // A name ending in * passes without a lookup: `Barrel*` is accepted even when no sprite
        // has exactly that name. Other names are looked up in the engine's content, not among the
        // sprites the scene shows.
        return has_sprite(name) || name.ends_with('*') ? "" : "no sprite named " + quoted(name);
    }
    std::string until(const play::Command& c) const { return c.until ? condition(*c.until) : ""; }
    std::string condition(const play::Condition& c) const {
        using C = play::Condition::Kind;
        switch (c.kind) {
            case C::shown:
            case C::hidden:
            case C::interactable:
            case C::text:
            case C::angle:
            case C::tint:
                return object(c.name);
            case C::sprite:
                // The object is checked before the sprite it should show, so a missing object
                // hides a missing sprite.
                return object(c.name).empty() ? sprite(c.text) : object(c.name);
            case C::slots:
                // An empty entry names no sprite and is skipped. The first missing sprite is the
                // one reported.
                for (const std::string& s : c.slots)
                    if (!s.empty() && !sprite(s).empty()) return sprite(s);
                return {};
            case C::scene:
                return "a hint's action stays in its level: no `scene` condition";
            default:
                return {};
        }
    }

    const Scene& scene_;
};

// Besides reporting, this sets the pointer that current_hint reads later. On failure the pointer
// is null, and a hint row with such a name in `shown` or `hidden` never applies. The two messages
// tell a missing object from one that lacks the wanted component.
template <class T>
std::string wire_from(const Scene& scene, Named<T>& use) {
    SceneObject* o = scene.find(use.name);
    use.ptr = component_of<T>(o);
    if (use.ptr) return {};
    if (!o) return "no object named " + play::quoted_if_needed(use.name);
    return play::quoted_if_needed(use.name) + " has no " + std::string(component_type_name<T>());
}

// An item a hint names by its sprite: one of the scene's icons shows it.
std::string icon_sprite(const Scene& scene, const std::string& sprite) {
    // Compares the sprite each image has at the moment of the check, by name, as holds_sprite does
    // later for the items in the bar.
    for (SceneObject* o : scene.all_objects())
        if (const UiImage* image = o->get<UiImage>();
            image && image->sprite && image->sprite->name == sprite)
            return {};
    return "no icon shows the sprite " + play::quoted_if_needed(sprite);
}

// A hint's drag of an item goes onto one of that item's drop targets: its placeholder or one of
// its areas. An item no target takes (only looked at, or used wherever it is let go) goes
// anywhere.
std::string off_target(const std::vector<DropRow>& drops, const play::Command& c) {
    // `any` records that some target takes this item, `on` that the destination is one of them.
    // With a target at ph_1 for the item, a drag to ph_2 leaves any true and on false and is
    // reported; with no target for the item, any stays false and every destination passes.
    if (c.kind != Kind::drag_to) return {};
    bool any = false;
    bool on = false;
    for_each_drop_target(drops, [&](const DropTarget& t) {
        if (t.icon != c.target) return;
        // An unnamed placeholder is no target by itself; a row may rely on its areas alone.
        if (!t.placeholder->name.empty()) any = true;
        on = on || t.placeholder->name == c.to;
        for (const auto& area : *t.areas) {
            any = true;
            on = on || area.name == c.to;
        }
    });
    return !any || on ? ""
                      : play::quoted_if_needed(c.to) + " is no drop target for " +
                            play::in_quotes(c.target);
}

}  // namespace

// Wires the objects of the hint rows, parses their actions and then checks the name rows. Problems
// are collected rather than stopping at the first, so one run shows everything that is wrong. The
// pointers and scripts stored here are what current_hint and hint_action use afterwards.
std::vector<WiringProblem> LevelController::check_wiring(const Scene& scene) {
    std::vector<WiringProblem> problems;
    // Cleared first so that a second check does not append to the scripts of the first, which
    // would break the match between row and script index.
    hint_actions_.clear();
    const ActionNames names(scene);
    for (std::size_t i = 0; i < rules.hints.size(); ++i) {
        HintRow& row = rules.hints[i];
        const std::string key = "hints[" + std::to_string(i) + "]";
        const std::string what = std::string(type_name()) + " hint " + play::in_quotes(row.name);
        auto problem = [&](const std::string& message) {
            problems.push_back({key, what + ": " + message});
        };
        if (row.name.empty() || row.nudge.empty() || row.answer.empty() || row.action.empty())
            problem("needs a name, a nudge, an answer and an action");
        // Only earlier rows are compared, so a pair is reported once, on the later row. Three rows
        // of one name give three problems: one on the second and two on the third.
        for (std::size_t j = 0; j < i; ++j)
            if (rules.hints[j].name == row.name) problem("a second row of the same name");
        // Takes any list of Named uses; wire_from picks the component type from the list's element
        // type.
        auto wire_all = [&](auto& list, const char* field) {
            for (auto& use : list)
                if (std::string why = wire_from(scene, use); !why.empty())
                    problem(std::string(field) + ": " + why);
        };
        // The lists are paired by address, so they are read in place and not copied.
        for (const auto& [list, field] :
             {std::pair{&row.holding, "holding"}, std::pair{&row.not_holding, "not_holding"}})
            for (const std::string& sprite : *list)
                if (std::string why = icon_sprite(scene, sprite); !why.empty())
                    problem(std::string(field) + ": " + why);
        wire_all(row.shown, "shown");
        wire_all(row.hidden, "hidden");

        std::string text;
        // Each entry becomes one line of the script, so a line number in a message is the entry's
        // place in `action` counted from one, as long as no entry holds a line break itself.
        for (const std::string& line : row.action) text += line + "\n";
        play::ParseResult parsed = play::parse_script(text, what);
        // Parse errors do not end the check: commands that did parse are still looked up below.
        for (const play::ParseError& error : parsed.errors)
            problem("action line " + std::to_string(error.line) + ": " + error.message);
        for (const play::Command& line : parsed.script.commands) {
            std::string why = names.missing_in(line);
            // Asked only when all names exist, so a misspelt destination is reported as missing
            // and not a second time as no drop target.
            if (why.empty()) why = off_target(rules.drops, line);
            if (!why.empty())
                problem("action line " + std::to_string(line.line) + " (" + line.source +
                        "): " + why);
        }
        // Pushed for every row, even one with problems, because hint_action finds a script by its
        // row's index. Skipping a row would shift the scripts of all later rows. The move comes
        // last since the loop above still reads the commands.
        hint_actions_.push_back(std::move(parsed.script));
    }
    // Also sets the object pointers of the name rows, which player_name and closes compare
    // against.
    check_names(scene, problems);
    return problems;
}

}  // namespace ge
