// The first castle level's frame step: the bar, the notice, the clock, the symbol panel and the
// stack count labels; and its finish.

#include <string>
#include <utility>

#include "levels/castle_first/main_script.h"

namespace ge {

void Main_Script::start() {
    LevelController::start();
    Sword_Count = 0;
}

void Main_Script::update() {
    remove_Sprite();
    schedule_fade_away();
    // A stack's icon leaves the bar as soon as its count is zero. Testing it each frame spares the
    // code that lowers a count from doing so.
    if (Sword_Count == 0) remove_from_slots(Sword_Icon.get());
    if (Button_Count_Int == 0) remove_from_slots(Button_Icon.get());
    // After the finish only the bar's upkeep above still runs; the clock, the symbol check and the
    // labels are left alone from here on.
    if (finished) return;
    update_clock();

    if (Star_Bg_Collected)
        for (auto* button : {&Symbol_B1, &Symbol_B2, &Symbol_B3}) (*button)->interactable = false;
    // Clearing goes before writing: an emptied slot loses its number first, then count_labels()
    // puts the count over the slot that shows the stack now.
    Clear_Count();
    Clear_Button_Count();
    symbol_check();
    count_labels();
}

// What each symbol button shows, against the order the telescope reveals. A hidden button
// shows nothing.
bool Main_Script::symbols_match() const {
    // Left to right the panel must show symbol_4, symbol_3, symbol_2. Sprites are compared by
    // pointer, so a lookalike from another Sprite does not match.
    const std::pair<const Field<Button>*, const Sprite*> wanted[] = {
        {&Symbol_B1, sym->symbol_4.value},
        {&Symbol_B2, sym->symbol_3.value},
        {&Symbol_B3, sym->symbol_2.value},
    };
    for (const auto& [button, symbol] : wanted) {
        const SceneObject& o = (*button)->object();
        const SceneSprite* shown = o.active_self() ? o.find_in_children<SceneSprite>() : nullptr;
        if (!shown || shown->sprite != symbol) return false;
    }
    return true;
}

void Main_Script::symbol_check() {
    // While the solved disc waits, the lines below run again every frame, which changes nothing.
    // Star_Bg_Collected ends that; without it a disc already taken would be shown again.
    if (!symbols_match() || !Telescop_Symbol_Reveal || Star_Bg_Visible || Star_Bg_Collected) return;
    Symbol_Solved = true;
    show(Star_Bg_Obj);
    show(Star_BG_Particle);
    show(Globe_Particle);
}

void Main_Script::Clear_Count() {
    for (int i = 0; i < 6; ++i)
        if (!slot[i]->sprite) Sl__Count[i]->text.clear();
}

void Main_Script::Clear_Button_Count() {
    if (Button_1_Placed && Button_2_Placed) {
        remove_from_slots(Button_Icon.get());
        Slot_1_Button_Count->object().set_active(false);
        Slot_2_Button_Count->object().set_active(false);
    }
    if (!slot[0]->sprite) Slot_1_Button_Count->text.clear();
    if (!slot[1]->sprite) Slot_2_Button_Count->text.clear();
}

// The count goes over the first slot showing the stack; other labels keep what they had.
void Main_Script::count_labels() {
    if (holds(Sword_Icon.get())) {
        // Stays -1 when no slot shows the icon. With the swords in slot[2], the search stops at 2
        // and only Sl__Count[2] gets the number.
        int shown_in = -1;
        for (int i = 0; i < 6 && shown_in < 0; ++i)
            if (sprite_name(slot[i]->sprite) == "Sword_Icon") shown_in = i;
        if (shown_in >= 0) {
            Sl__Count[shown_in]->text = std::to_string(Sword_Count);
        } else {
            // The stack is held but no slot shows it, so no label may keep a number.
            for (auto& label : Sl__Count) label->text.clear();
        }
    }
    if (holds(Button_Icon.get())) {
        if (sprite_name(slot[0]->sprite) == "Button_Icon")
            Slot_1_Button_Count->text = std::to_string(Button_Count_Int);
        else if (sprite_name(slot[1]->sprite) == "Button_Icon")
            Slot_2_Button_Count->text = std::to_string(Button_Count_Int);
    }
}

void Main_Script::Great_Escape_Function() {
    // From the next frame on, update() returns before the clock.
    finished = true;
    play(Door_Open_Audio);
    show(Great_Escape);
    show(Final_Outdoor);
    freeze_clock_into_best_time(*Your_Best_Time);
    show(Time_Notification_Panel);
    hide(Notification_);
    lock_slot_buttons();
    switch_off_slot_relays(2);
    engine().set_time_scale(0.0f);
}

}  // namespace ge
