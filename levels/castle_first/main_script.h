#pragma once
// The first castle level: six rooms, swords and buttons held as stacks, a barrel that brings
// light, a ladder to the upper floor, a sword wall, a fish locker, a telescope, a symbol panel,
// a magic disc and the gem that opens the door.

#include <array>

#include "levels/framework/level_controller.h"
#include "platform/animator.h"
#include "platform/scene_sprite.h"
#include "widgets/symbol_buttons.h"

namespace ge {

class Main_Script : public LevelController {
  public:
    static constexpr std::string_view kTypeName = "Main_Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    Main_Script();
    void start() override;
    void update() override;

    // ---- symbol puzzle ----
    Field<Symbol_Buttons> sym{this, "sym"};
    FieldArray<SceneSprite, 3> SYMBOL_Rend{this, "SYMBOL_", "_Rend"};

    // ---- stack labels and counts ----
    FieldArray<TextLabel, 6> Sl__Count{this, "Sl__", "_Count"};  // sword count over slots 1..6
    Field<TextLabel> Slot_1_Button_Count{this, "Slot_1_Button_Count"};
    Field<TextLabel> Slot_2_Button_Count{this, "Slot_2_Button_Count"};
    int Sword_Count = 0;
    int Button_Count_Int = 0;

    // ---- item icon images ----
    Field<UiImage> Barrel_Icon{this, "Barrel_Icon"};
    Field<UiImage> Ladder_Icon{this, "Ladder_Icon"};
    Field<UiImage> Telescope_Icon{this, "Telescope_Icon"};
    Field<UiImage> Key_Icon{this, "Key_Icon"};
    Field<UiImage> Button_Icon{this, "Button_Icon"};
    Field<UiImage> Gem_Icon{this, "Gem_Icon"};
    Field<UiImage> Star_Bg_Icon{this, "Star_Bg_Icon"};
    Field<UiImage> Sword_Icon{this, "Sword_Icon"};

    // ---- placeholders ----
    Field<SceneObject> ph_1{this, "ph_1"};  // barrel, on the chain
    Field<SceneObject> ph_2{this, "ph_2"};  // ladder, under the hatch
    Field<SceneObject> ph_3{this, "ph_3"};  // key, inside the fish locker close-up
    Field<SceneObject> Sword_PlaceHolder_1{this, "Sword_PlaceHolder_1"};
    Field<SceneObject> Sword_PlaceHolder_2{this, "Sword_PlaceHolder_2"};
    Field<SceneObject> Sword_PlaceHolder_3{this, "Sword_PlaceHolder_3"};
    Field<SceneObject> Sword_PlaceHolder_4{this, "Sword_PlaceHolder_4"};
    Field<SceneObject> Button_1_PlaceHolder{this, "Button_1_PlaceHolder"};
    Field<SceneObject> Button_2_PlaceHolder{this, "Button_2_PlaceHolder"};
    Field<SceneObject> Gem_Placeholder{this, "Gem_Placeholder"};

    // ---- rooms and panels ----
    Field<SceneObject> BG_1{this, "BG_1"};
    Field<SceneObject> BG_2{this, "BG_2"};
    Field<SceneObject> BG_3{this, "BG_3"};
    Field<SceneObject> BG_4{this, "BG_4"};
    Field<SceneObject> BG_5{this, "BG_5"};
    Field<SceneObject> BG_Upstair{this, "BG_Upstair"};
    Field<SceneObject> Final_Outdoor{this, "Final_Outdoor"};
    Field<SceneObject> InstructiON{this, "InstructiON"};
    Field<SceneObject> Great_Escape{this, "Great_Escape"};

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

    // ---- close-ups ----
    Field<UiImage> Shield_Clue{this, "Shield_Clue"};
    Field<UiImage> Fish_Locker_ZOOM{this, "Fish_Locker_ZOOM"};
    Field<UiImage> Fish_LOCK_{this, "Fish_LOCK_"};
    Field<SceneObject> Star_Bg{this, "Star_Bg"};  // the magic disc close-up

    // ---- buttons ----
    Field<Button> Ship_Sheel_Button{this, "Ship_Sheel_Button"};
    Field<Button> Upstair_Entry_Button{this, "Upstair_Entry_Button"};
    Field<Button> Telescope_Button{this, "Telescope_Button"};
    Field<Button> Symbol_B1{this, "Symbol_B1"};
    Field<Button> Symbol_B2{this, "Symbol_B2"};
    Field<Button> Symbol_B3{this, "Symbol_B3"};
    Field<Button> Blue_Shield_Button{this, "Blue_Shield_Button"};
    Field<Button> Red_Shield_Button{this, "Red_Shield_Button"};
    Field<Button> Yellow_Shield_Button{this, "Yellow_Shield_Button"};
    Field<Button> Pink_Shield_Button{this, "Pink_Shield_Button"};

    // ---- room props ----
    Field<SceneObject> Ladder_Obj{this, "Ladder_Obj"};
    Field<SceneObject> Barrel_Obj{this, "Barrel_Obj"};
    Field<SceneObject> Blue_Sword{this, "Blue_Sword"};
    Field<SceneObject> Red_Sword{this, "Red_Sword"};
    Field<SceneObject> Yellow_Sword{this, "Yellow_Sword"};
    Field<SceneObject> Pink_Sword{this, "Pink_Sword"};
    Field<SceneObject> Barrel_Hang_Obj{this, "Barrel_Hang_Obj"};
    Field<SceneObject> Dark_Overlay{this, "Dark_Overlay"};
    Field<SceneObject> Light_Overlay{this, "Light_Overlay"};
    Field<SceneObject> Yellow_Light{this, "Yellow_Light"};
    Field<SceneObject> Ladder_Place_On_Bg{this, "Ladder_Place_On_Bg"};
    Field<SceneObject> Telescope_Obj{this, "Telescope_Obj"};
    Field<SceneObject> Key_Obj{this, "Key_Obj"};
    Field<SceneObject> Button_Obj_1{this, "Button_Obj_1"};
    Field<SceneObject> Button_Obj_2{this, "Button_Obj_2"};
    Field<SceneObject> Gem_Obj{this, "Gem_Obj"};
    Field<SceneObject> Star_Bg_Obj{this, "Star_Bg_Obj"};  // the magic disc in the room
    Field<SceneObject> Sword_1_Obj{this, "Sword_1_Obj"};
    Field<SceneObject> Sword_2_Obj{this, "Sword_2_Obj"};
    Field<SceneObject> Sword_3_Obj{this, "Sword_3_Obj"};
    Field<SceneObject> Sword_4_Obj{this, "Sword_4_Obj"};
    Field<SceneObject> Gem_On_Door{this, "Gem_On_Door"};

    // ---- animators ----
    Field<Animator> Left_Wall_Anim{this, "Left_Wall_Anim"};
    Field<Animator> Right_Wall_Anim{this, "Right_Wall_Anim"};
    Field<Animator> Ship_Wheel{this, "Ship_Wheel"};
    Field<Animator> Barrel_Hang_Anim{this, "Barrel_Hang_Anim"};
    Field<Animator> Telescope_Anim{this, "Telescope_Anim"};
    Field<Animator> Key_Open_Anim{this, "Key_Open_Anim"};

    // ---- particle groups ----
    Field<SceneObject> Gem_Particle{this, "Gem_Particle"};
    Field<SceneObject> Star_BG_Particle{this, "Star_BG_Particle"};
    Field<SceneObject> Globe_Particle{this, "Globe_Particle"};

    // ---- sounds the logic plays ----
    Field<AudioSource> Click_1{this, "Click_1"};
    Field<AudioSource> Wrong__Audio{this, "Wrong__Audio"};
    Field<AudioSource> Pickup_Audio{this, "Pickup_Audio"};
    Field<AudioSource> Barrel_Hang_Audio{this, "Barrel_Hang_Audio"};
    Field<AudioSource> Drop_Audio{this, "Drop_Audio"};
    Field<AudioSource> Key_Audio{this, "Key_Audio"};
    Field<AudioSource> Dungion_Open{this, "Dungion_Open"};
    Field<AudioSource> Door_Open_Audio{this, "Door_Open_Audio"};
    Field<AudioSource> Telescope_Audio{this, "Telescope_Audio"};

    // ---- puzzles ----
    void Sword_Angle_Check();
    void Shield_Clue_View();
    void Fish_Locker_View();
    void Key_Anim_Fadein();
    void Telescope_Reveal();
    void Telescope_Sound();
    void Chain_Click_Anim();

    // ---- stack labels, finish ----
    void Clear_Count();
    void Clear_Button_Count();
    void Great_Escape_Function();

  private:
    // One sword of the wall: its turning handler, the angle that opens the wall, its placed
    // flag and the shield button that turns it.
    struct WallSword {
        std::string turn_handler;
        Field<SceneObject>* sword;
        double angle;
        bool* placed;
        Field<Button>* shield_button;
    };
    std::array<WallSword, 4> wall;  // in the order the check tests them

    void turn(SceneObject& sword);
    bool symbols_match() const;
    void symbol_check();
    void count_labels();
    void show_telescope_view();

    Stack swords_;
    Stack buttons_;
};

}  // namespace ge
