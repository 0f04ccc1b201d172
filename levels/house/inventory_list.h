#pragma once
// The house level: one room with a wooden box, a jar, a large safe, a weight machine, four
// drawers with codes, a honey-bee picture and a lever mechanism, whose close-ups open in the
// zoom window. Ten items: five are used on placeholders inside close-ups, five are clues looked
// at from the bar and handed back when the code they tell opens its lock. The tables are in
// inventory_list.cpp; puzzles.cpp holds what no row can say.

#include <string>
#include <vector>

#include "levels/framework/level_controller.h"
#include "platform/animator.h"

namespace ge {

class inventory_List : public LevelController {
  public:
    static constexpr std::string_view kTypeName = "inventory_List";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    inventory_List();
    void start() override;

    // ---- progress ----
    bool Jadi_reveal = false;
    bool Photo_Clue_Reveal = false;
    bool Door_Open = false;
    bool Photo_Frame_Viewed = false;
    bool Weight_Clue_Viewed = false;
    bool Tablet_Viewed = false;
    bool Honey_Bee_Clue_Viewed = false;
    bool Paper_Clue_Viewed = false;
    bool Blade_Clue_Viewed = false;
    bool Soap_Clue_Viewed = false;
    bool Weight_Clue_Active = false;
    bool Soap_Clue_Active = false;
    bool Lever_Clue_Active = false;
    bool Knife_Sliced = false;  // the soap has been cut

    // ---- records, never read by the level ----
    bool Remove_Photo_Frame_Bool = false;
    bool Remove_Tablet_Bool = false;
    bool Remove_Soap_Bool = false;
    bool Remove_Sack_Bool = false;
    bool Remove_Blade_Bool = false;
    bool GR_Escape = false;

    // ---- what the code reads ----
    Setting<const Sprite*> Lever_Up{this, "Lever_Up"};
    Setting<const Sprite*> Lever_Down{this, "Lever_Down"};
    Field<UiImage> Lever_B2{this, "Lever_B2"};
    Field<SceneObject> Weight_Machine{this, "Weight_Machine"};  // its caption shows the weight
    Field<SceneObject> Photo_Frame_Clue{this, "Photo_Frame_Clue"};
    Field<Animator> Jadi{this, "Jadi"};
    Field<Animator> Wooden_Box_Anim_Controler{this, "Wooden_Box_Anim_Controler"};
    Field<Animator> Photo_Frame_Anim_Controler{this, "Photo_Frame_Anim_Controler"};
    Field<Animator> Soap_Anim_Controler{this, "Soap_Anim_Controler"};
    Field<AudioSource> Bgm{this, "Bgm"};
    Field<AudioSource> nail_pull_sound{this, "nail_pull_sound"};
    Field<AudioSource> Wrong_Sound{this, "Wrong_Sound"};
    Field<UiImage> Speech_Icon{this, "Speech_Icon"};  // the notice's icon for a line said
    FieldArray<SceneObject, 8> Soap_Cut_Look_{this, "Soap_Cut_Look_"};  // over a slot's cut soap

    // ---- close-ups, puzzles, jar ----
    void Jadi_Anim_Reveal();
    void Jadi_Anim_Back();
    // The cut soap's clue, called 1.3 s after the cut: only while the cut soap is still on
    // screen, so a window closed in between, or another close-up, stays as it is.
    void Soap_Large();
    // A tap on slot n showing an item that has no close-up of its own.
    void used_item_tap(int n);

  protected:
    void level_frame_step() override;
    void sync_level_state(StateIo& io) override;
    void name_rows() override;

  private:
    // One dial a check reads: a caption that must match, or a lever that must show a picture.
    struct Dial {
        Named<Button> button{};
        std::string caption{};                          // digit and letter dials
        const Setting<const Sprite*>* lever = nullptr;  // levers
    };
    // The item a solved lock takes back out of the bar.
    struct HandOver {
        std::string sprite{};   // "Photo_Frame_Icon"
        Named<UiImage> icon{};  // "Photo_Frame_Icn"
        std::string missing{};  // printed when no slot of 1 to 7 shows it
    };
    // The item an opened drawer holds. Taking it switches the drawer's room button off; a
    // check solved again after that shows the drawer open but empty.
    struct Keeps {
        Named<SceneObject> item{};
        Named<Button> taken_when_off{};
    };
    // A lock judged when its check button is pressed.
    struct CodeCheck {
        std::string handler{};  // "Large_Safe_Puzzle_Check"
        std::string view{};     // the close-up that shows it, "Large_Safe"; none for the levers
        std::vector<Dial> dials{};
        std::vector<const bool*> clues{};        // flags the player must have earned
        Named<SceneObject> lock{};               // what shakes when the check refuses
        std::string wrong = "It doesn't open.";  // said to a wrong code
        // What an opened lock looks like, in its close-up and in the room; shown again each
        // time its close-up opens.
        Steps open_look{};
        Steps opens{};    // the rest of a success: sounds, switches
        Keeps keeps{};    // none when `item` is empty
        HandOver item{};  // none when `sprite` is empty
        bool solved = false;
    };
    std::vector<CodeCheck> checks;
    // The room's lever box shows the levers of its close-up: each room image takes the picture
    // and the shown state of its close-up object whenever the window closes.
    std::vector<std::pair<Named<SceneObject>, Named<SceneObject>>> lever_box_mirror;
    // Drawer 2's letters, written each time its close-up opens.
    std::vector<std::pair<Named<Button>, std::string>> drawer_2_letters;
    Steps startup;
    Steps drag_sound;
    Steps jar_sound;
    Steps photo_frame_first_look;  // the frame's back before it has been unscrewed
    Steps soap_large;              // the cut soap's clue

    bool dial_reads(const Dial& dial) const;
    bool jar_stands_open() const;
    void check(CodeCheck& code);
    void show_open(const CodeCheck& code);
    void mirror_lever_box();
    // The slot whose cell an item showing `icon` was let go over, when that slot shows
    // `used_on`; else 0.
    int slot_under(std::string_view icon, std::string_view used_on) const;
    int bar_target_ = 0;  // that slot, for the drop being handled
    // The uses in the bar: the icon dropped, the sprite it is dropped on.
    std::vector<std::pair<std::string, std::string>> bar_uses_;
    std::string bar_refusal(int dragged, int onto) const;
    void hand_over(const HandOver& item);
    void inspect_soap();
    void inspect_photo_frame();
    void preset_drawer_2_letters();
    void clear_clue_flags();
};

}  // namespace ge
