// The house level's start-up and what no row can say: the locks, the jar, the inspections
// whose view depends on progress, and the clue flags that closing the window forgets.

#include <algorithm>

#include "levels/house/inventory_list.h"
#include "platform/sprite.h"

namespace ge {

namespace {
constexpr const char* kClueMissing = "The code fits, but something is still missing.";
}  // namespace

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
    mirror_lever_box();
    Bgm->play();
    if (UiImage* icon = Intract_Item->get<UiImage>()) icon->color = Color::clear();
}

// The soap in the bar looks cut once the knife has cut it: its sprite stays the one the rows
// know, and a cut look lies over whichever slot shows it.
void inventory_List::level_frame_step() {
    for (std::size_t i = 0; i < Soap_Cut_Look_.size(); ++i)
        Soap_Cut_Look_[i]->set_active(Knife_Sliced && sprite_name(slot[i]->sprite) == "Soap_Icon");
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

// Every dial in order, then the clues. A miss plays the wrong sound and shakes the lock, and
// says whether the code itself was wrong or only its clue has not been found yet.
void inventory_List::check(CodeCheck& code) {
    const bool code_fits = std::all_of(code.dials.begin(), code.dials.end(),
                                       [this](const Dial& dial) { return dial_reads(dial); });
    const bool clues_found =
        std::all_of(code.clues.begin(), code.clues.end(), [](const bool* clue) { return *clue; });
    if (!code_fits || !clues_found) {
        Wrong_Sound->play();
        shake(*code.lock);
        say(code_fits ? kClueMissing : code.wrong);
        return;
    }
    code.solved = true;
    show_open(code);
    apply(code.opens);
    if (!code.item.sprite.empty()) hand_over(code.item);
}

// The opened lock with what it holds, unless that has been taken already.
void inventory_List::show_open(const CodeCheck& code) {
    apply(code.open_look);
    if (code.keeps.item && !code.keeps.taken_when_off->interactable)
        code.keeps.item->set_active(false);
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

// The jar stands open after its opening move only: the tray's closing move leaves
// `Jadi_reveal` set, and the jar's next tap then opens it again instead of closing it twice.
bool inventory_List::jar_stands_open() const {
    return Jadi->current_state() == "Jadi_Anim_Clip";
}

void inventory_List::Jadi_Anim_Reveal() {
    const bool open = jar_stands_open();
    Jadi->play(open ? "Jadi_Anim_Back_Clip" : "Jadi_Anim_Clip");
    Jadi_reveal = !open;
    apply(jar_sound);
}

// The tray puts an open jar back and leaves it marked open.
void inventory_List::Jadi_Anim_Back() {
    if (Jadi_reveal && jar_stands_open()) Jadi->play("Jadi_Anim_Back_Clip");
}

void inventory_List::Soap_Large() {
    if (Soap_Clue_Active) apply(soap_large);
}

// Before the cut the soap waits for the knife; after it, its clue shows at once.
void inventory_List::inspect_soap() {
    if (Knife_Sliced) {
        apply(soap_large);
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

int inventory_List::slot_under(std::string_view icon, std::string_view used_on) const {
    const auto dragged = std::find_if(slot.begin(), slot.end(), [&](const Named<UiImage>& s) {
        return sprite_name(s->sprite) == icon;
    });
    if (dragged == slot.end()) return 0;
    const Vec2 at = (*dragged)->object().position();
    for (int m = 1; m <= rules.slots; ++m)
        if (slot_parent[m - 1]->rect().contains(at) && sprite_name(slot[m - 1]->sprite) == used_on)
            return m;
    return 0;
}

void inventory_List::mirror_lever_box() {
    for (auto& [room, close_up] : lever_box_mirror) {
        room->set_active(close_up->active_self());
        UiImage* picture = room->get<UiImage>();
        const UiImage* shown = close_up->get<UiImage>();
        if (picture && shown && shown->sprite) picture->sprite = shown->sprite;
    }
}

void inventory_List::preset_drawer_2_letters() {
    for (auto& [button, letter] : drawer_2_letters)
        if (TextLabel* label = caption(button->object())) label->text = letter;
}

}  // namespace ge
