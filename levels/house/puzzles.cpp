// The house level's start-up and what no row can say: the locks, the jar, the inspections
// whose view depends on progress, and the clue flags that closing the window forgets.

#include <algorithm>

#include "levels/house/inventory_list.h"
#include "platform/sprite.h"

namespace ge {

void inventory_List::start() {
    LevelController::start();
    Jadi_reveal = Photo_Clue_Reveal = Door_Open = false;
    Soap_Clue_Viewed = Paper_Clue_Viewed = Blade_Clue_Viewed = Photo_Frame_Viewed = false;
    Weight_Clue_Viewed = Tablet_Viewed = Honey_Bee_Clue_Viewed = false;
    apply(startup);
    Zoom_Window_Call = false;
    clear_clue_flags();
    Knife_Sliced = Remove_Blade_Bool = GR_Escape = false;
    Remove_Photo_Frame_Bool = Remove_Tablet_Bool = Remove_Soap_Bool = Remove_Sack_Bool = false;
    Lever_B2->sprite = Lever_Up;  // the placed lever stands up until the player moves it
    Bgm->play();
    if (UiImage* icon = Intract_Item->get<UiImage>()) icon->color = Color::clear();
}

void inventory_List::clear_clue_flags() {
    Weight_Clue_Active = Soap_Clue_Active = Lever_Clue_Active = false;
}

// A digit or letter dial reads its caption; a lever the picture it shows.
bool inventory_List::dial_reads(const Dial& dial) const {
    const SceneObject& o = dial.button->object();
    if (dial.lever) {
        const UiImage* shown = o.get<UiImage>();
        return shown && shown->sprite == dial.lever->value;
    }
    const TextLabel* label = caption(o);
    return label && label->text == dial.caption;
}

// Every dial in order, then the clues; any miss is only the wrong sound.
void inventory_List::check(const CodeCheck& code) {
    bool right = std::all_of(code.dials.begin(), code.dials.end(),
                             [this](const Dial& dial) { return dial_reads(dial); });
    right = right && std::all_of(code.clues.begin(), code.clues.end(),
                                 [](const bool* clue) { return *clue; });
    if (!right) {
        Wrong_Sound->play();
        return;
    }
    apply(code.opens);
    if (code.keeps.item && !code.keeps.taken_when_off->interactable)
        code.keeps.item->set_active(false);
    if (!code.item.sprite.empty()) hand_over(code.item);
}

// The clue item leaves the first slot that shows it; the next frame step closes the bar up.
void inventory_List::hand_over(const HandOver& item) {
    for (int n = 1; n <= rules.slots; ++n) {
        UiImage& image = *slot[n - 1];
        if (sprite_name(image.sprite) != item.sprite) continue;
        remove_from_slots(item.icon.get());
        image.sprite = nullptr;
        send_home(n);
        image.color = Color::clear();
        return;
    }
    print(item.missing);
}

void inventory_List::Jadi_Anim_Reveal() {
    Jadi->play(Jadi_reveal ? "Jadi_Anim_Back_Clip" : "Jadi_Anim_Clip");
    Jadi_reveal = !Jadi_reveal;
    apply(jar_sound);
}

// Before the cut the soap waits for the knife; after it, its clue shows at once.
void inventory_List::inspect_soap() {
    if (Knife_Sliced) {
        Soap_Large();
        return;
    }
    Soap_Anim_Controler->object().set_active(true);
    Soap_Clue_Active = true;
}

// Before the coin has unscrewed it, the frame's back waits for the coin.
void inventory_List::inspect_photo_frame() {
    if (Photo_Clue_Reveal)
        Photo_Frame_Clue->set_active(true);
    else
        apply(photo_frame_first_look);
}

void inventory_List::preset_drawer_2_letters() {
    for (auto& [button, letter] : drawer_2_letters)
        if (TextLabel* label = caption(button->object())) label->text = letter;
}

}  // namespace ge
