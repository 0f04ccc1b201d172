#pragma once
// The park level: seven places, a driver who needs three dollars for his car, three repairs
// that each pay a dollar, a mailbox opened by a sequence of two flower buttons, a wooden box
// opened by five colour buttons, and Anil, who sits on the key. Its tables are in
// park_main_script.cpp; the code in puzzles.cpp is what no row can say.

#include <array>

#include "levels/framework/level_controller.h"
#include "platform/animator.h"
#include "platform/scene_sprite.h"
#include "widgets/color_swap_script.h"

namespace ge {

class Park_Main_Script : public LevelController {
  public:
    static constexpr std::string_view kTypeName = "Park_Main_Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    Park_Main_Script();
    void start() override;

    // ---- puzzles and dollars ----
    Field<Color_Swap_Script> CSS{this, "CSS"};  // its palette names the box's colours
    int Flower_Order = 0;                       // correct mail presses so far; 7 opens the box
    int Dollar_Order = 0;                       // repairs paid so far

    // ---- progress ----
    bool Tap_Wheel_Picked = false;
    bool Grease_Applied = false;
    bool Laddar_Locked = false;
    bool Tap_Opened = false;
    bool Giant_Wheel_Operated = false;

    // ---- read by the code ----
    Field<UiImage> Empty_Icon{this, "Empty_Icon"};
    Field<UiImage> Ladder_Icon{this, "Ladder_Icon"};
    Field<UiImage> Two_Dollar_Icon{this, "Two_Dollar_Icon"};
    Field<UiImage> Three_Dollar_Icon{this, "Three_Dollar_Icon"};
    Field<SceneObject> Ladder_Obj{this, "Ladder_Obj"};
    Field<SceneObject> Mail_Open{this, "Mail_Open"};
    Field<SceneObject> Chain_Lock{this, "Chain_Lock"};
    Field<SceneObject> Transparency_Bg{this, "Transparency_Bg"};
    Field<SceneObject> PaperBlast_Anim{this, "PaperBlast_Anim"};
    Field<SceneObject> Wooden_Boz_Zoom_Open{this, "Wooden_Boz_Zoom_Open"};
    FieldArray<SceneObject, 3> Dollar_{this, "Dollar_"};              // the notes as offered
    FieldArray<Button, 5> Button_{this, "Button_"};                   // the box's colour buttons
    FieldArray<UiImage, 5> Wooden_Box_Dot_{this, "Wooden_Box_Dot_"};  // their room look
    FieldArray<SceneObject, 7> Mail_Pressed_{this, "Mail_Pressed_"};  // flowers pressed so far
    Field<SceneObject> Mail_Pressed_Row{this, "Mail_Pressed_Row"};
    Field<Button> Laddar_Button{this, "Laddar_Button"};
    Field<Button> Park_Button{this, "Park_Button"};
    Field<Button> Giant_Wheel_Operate_Button{this, "Giant_Wheel_Operate_Button"};
    Field<Animator> Giant_Wheel_Anim{this, "Giant_Wheel_Anim"};
    Field<SceneSprite> Fountain_Water{this, "Fountain_Anim"};  // its drawing layer per room
    Field<AudioSource> Pickup_Audio{this, "Pickup_Audio"};
    Field<AudioSource> Wrong__Audio{this, "Wrong__Audio"};

    void Laddar_Pick_Up();
    void Giant_Wheel_Jerk();
    void Dollar_Management();
    void mail_b1();
    void mail_b2();
    void Mail_Puzzle_Check();
    void Wooden_Box_Puzzle_Check();
    void Red_Book_View();

  protected:
    void level_frame_step() override;
    void sync_level_state(StateIo& io) override;
    void name_rows() override;

  private:
    Step fountain_layer(const char* layer, int order);
    Step count_dollar();
    const char* electrician_line() const;
    // A note taken: the backdrop stays, and the notice names the note on top, while another
    // note is still on offer.
    Step dollar_taken();
    void name_note_on_top();
    // The mailbox's row of flowers shows the correct presses so far and shakes when a wrong
    // press clears it.
    void show_flowers_pressed();
    void flower_pressed();
    // The room's box shows the colours set in its close-up.
    void match_box_dots();

    int dollars_offered_ = 0;   // Dollar_Management offers the next dollar not yet offered
    bool anil_here_ = true;     // until the waste paper sends him away
    bool mail_opened_ = false;  // the mailbox stays open once solved
    std::array<Steps, 3> dollar_offers_;
    Steps red_book_;
    Steps mail_opens_, mail_refuses_;
    Steps box_opens_, box_refuses_;
};

}  // namespace ge
