// The steps rows run, and the names they use turned into scene fields.

#include "levels/framework/inventory_bar.h"

namespace ge {

// Steps run in list order, and a guard that does not hold skips only its own step. Guards are read
// when their step is reached, so a Set earlier in the list can enable an If that follows it. An
// only_slot of 0 means the step has no slot guard.
void InventoryBar::apply(const Steps& steps, int slot_number) {
    for (const Step& s : steps) {
        if (s.only_if && !*s.only_if) continue;
        if (s.only_slot && s.only_slot != slot_number) continue;
        switch (s.kind) {
            case Step::Kind::show:
                s.object->set_active(true);
                break;
            case Step::Kind::hide:
                s.object->set_active(false);
                break;
            case Step::Kind::play:
                s.sound->play();
                break;
            case Step::Kind::animate:
                s.animator->play(s.words);
                break;
            case Step::Kind::set:
                *s.flag = true;
                break;
            case Step::Kind::log:
                print(s.words);
                break;
            case Step::Kind::text:
                s.label->text = s.words;
                break;
            // Only the named operation waits for the delay; the next step in the list runs at
            // once.
            case Step::Kind::later:
                invoke_later(s.words, s.delay);
                break;
            case Step::Kind::call:
                // A name that is not in the table is logged and the list goes on.
                if (const Operation* op = operations().find(s.words))
                    op->call(*this, {});
                else
                    print("no operation " + s.words + " on " + std::string(type_name()));
                break;
            case Step::Kind::lock:
                s.button->interactable = false;
                break;
            case Step::Kind::unlist:
                remove_from_slots(s.icon.get());
                break;
            case Step::Kind::say:
                say(s.words);
                break;
            case Step::Kind::announce:
                announce(s.words);
                break;
            case Step::Kind::refuse:
                refuse(s.object.get(), s.words);
                break;
            case Step::Kind::run:
                if (s.hook) s.hook();
                break;
        }
        // Asked after every step, because an operation or hook just run may have ended the
        // handler. The remaining steps are then dropped, and a caller such as switch_room asks
        // again before its own next line.
        if (handler_ended()) return;
    }
}

void InventoryBar::need(Steps& steps) {
    for (Step& s : steps) {
        need(s.object);
        need(s.sound);
        need(s.animator);
        need(s.label);
        need(s.button);
        need(s.icon);
        // These two kinds name an operation instead of a scene object, so the name is kept for
        // unknown_operations() to look up.
        if (s.kind == Step::Kind::call || s.kind == Step::Kind::later)
            step_operations_.push_back(s.words);
    }
}

// A name comes back once for each step that uses it, so duplicates are possible.
std::vector<std::string> InventoryBar::unknown_operations() const {
    std::vector<std::string> unknown;
    for (const std::string& name : step_operations_)
        if (!operations().find(name)) unknown.push_back(name);
    return unknown;
}

// Loops go by reference, since wiring has to reach the stored row and not a copy of it.
void InventoryBar::name_rows() {
    for (auto& n : slot) need(n);
    for (auto& n : slot_parent) need(n);
    for (auto& n : Slot_Child) need(n);
    need(Ideal_Parent);
    need(rules.refusal_sound);
    for (Stack& s : rules.stacks) {
        need(s.icon);
        for (auto& label : s.labels) need(label);
    }
    for (RefusalLine& r : rules.refusal_lines) need(r.area);
    for_each_drop_name(rules.drops, {.object = [this](Named<SceneObject>& o) { need(o); },
                                     .image = [this](Named<UiImage>& i) { need(i); },
                                     .steps = [this](Steps& s) { need(s); }});
}

}  // namespace ge
