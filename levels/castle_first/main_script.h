#pragma once
// The first castle level: six rooms, swords and buttons held as stacks, a barrel that brings
// light, a ladder to the upper floor, a sword wall, a fish locker, a telescope, a symbol panel,
// a magic disc and the gem that opens the door. Its tables are in main_script.cpp; the code
// here is what no row can say.

#include <array>

#include "levels/framework/level_controller.h"
#include "platform/scene_sprite.h"
#include "widgets/symbol_buttons.h"

namespace ge {

class Main_Script : public LevelController {
  public:
    static constexpr std::string_view kTypeName = "Main_Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    Main_Script();

    // ---- symbol puzzle ----
    Field<Symbol_Buttons> sym{this, "sym"};
    FieldArray<Button, 3> Symbol_B{this, "Symbol_B"};  // Symbol_B1 .. Symbol_B3
    FieldArray<SceneSprite, 3> SYMBOL_Rend{this, "SYMBOL_", "_Rend"};

    // ---- counts ----
    int Sword_Count = 0;
    int Button_Count_Int = 0;

    // ---- progress ----
    bool Star_Bg_Visible = false;  // read by the symbol check; nothing sets it
    bool Star_Bg_Collected = false;
    bool Light_Reveal = false;
    bool Telescop_Symbol_Reveal = false;
    bool Pink_Sword_Placed = false;
    bool Yellow_Sword_Placed = false;
    bool Blue_Sword_Placed = false;
    bool Red_Sword_Placed = false;
    bool Button_1_Placed = false;
    bool Button_2_Placed = false;
    bool KEY_Placed = false;
    bool Shield_Clue_Viewed = false;
    bool Symbol_Solved = false;
    bool Barrel_Placed = false;
    bool Ladder_Placed = false;
    bool Wall_Opened = false;  // the stone walls upstairs have slid apart
    bool Key_Faded = false;    // the key and the lock have gone from the locker
    bool Telescope_Taken = false;

    // ---- read by the puzzles ----
    Field<UiImage> Key_Open_Anim{this, "Key_Open_Anim"};
    Field<UiImage> Fish_LOCK_{this, "Fish_LOCK_"};
    Field<Animator> Barrel_Hang_Anim{this, "Barrel_Hang_Anim"};
    Field<AudioSource> Telescope_Audio{this, "Telescope_Audio"};
    Field<SceneObject> Locker_Telescope{this, "Locker_Telescope"};  // in the opened locker
    Field<SceneObject> Fish_Locker_Zoom_Open{this, "Fish_Locker_Zoom_Open"};
    Field<UiImage> Speech_Icon{this, "Speech_Icon"};        // the notice's icon for a line said
    Field<UiImage> Telescope_Icon{this, "Telescope_Icon"};  // its picture when it is put away

    void Sword_Angle_Check();
    void Key_Anim_Fadein();
    void Telescope_Sound();
    void Chain_Click_Anim();
    void Clear_Count() { upkeep_stacks(); }
    void Clear_Button_Count() { upkeep_stacks(); }

  protected:
    void level_frame_step() override;
    void sync_level_state(StateIo& io) override;
    void name_rows() override;

  private:
    // A disc let go this close to its slot's centre was only tapped or barely moved.
    static constexpr float kDiscStaysWithin = 90.0f;
    // One sword of the wall: its turning handler, the sword, the angle that opens the wall and
    // its placed flag.
    struct WallSword {
        std::string turn_handler;
        Named<SceneObject> sword;
        double angle;
        const bool* placed;
    };
    std::array<WallSword, 4> wall;  // in the order the check tests them
    Steps wall_opens;
    Steps wall_stays_shut;
    Steps disc_appears;
    Steps telescope_view;
    Steps buttons_done;  // both buttons placed: their count labels go

    void turn(SceneObject& sword);
    bool symbols_match() const;
};

}  // namespace ge
