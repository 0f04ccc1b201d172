#pragma once
// The second castle level, the tower: twelve rooms, diamonds, flower stones, wood and red gems
// held as stacks, a torch that lights three fires, a chest with a symbol lock, a wheel that
// opens the way underground, a sack, an eagle and its map, sphere and wood flags, two window
// grids over two basins, a pot of ingredients, the chakra gems and the final door. Its tables
// are in tables.cpp; the code here is what no row can say.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "levels/framework/level_controller.h"
#include "platform/scene_sprite.h"

namespace ge {

class MainScript_Castle_V2 : public LevelController {
  public:
    static constexpr std::string_view kTypeName = "MainScript_Castle_V2";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    MainScript_Castle_V2();
    void start() override;

    // ---- counts ----
    int activeWindowCount = 0;  // panels open; the level opens with one
    int Diamond_Count = 0;
    int Flower_Stone_Count = 0;
    int Wood_Count = 0;
    int Red_Gem_Count = 0;

    // ---- progress ----
    bool Torch_1 = false, Torch_2 = false, Torch_3 = false;
    bool Torch_4 = false;  // the torch still lies in room 3
    bool Diamond_1_Placed = false, Diamond_2_Placed = false;
    bool Barrel_Breaked = false;
    bool Left_Flower_Stone_Placed = false, Right_Flower_Stone_Placed = false;
    bool Lemon_Droped = false, Potion_Droped = false, Garlic_Droped = false;
    bool Wood_1_Placed = false, Wood_2_Placed = false, Wood_3_Placed = false, Wood_4_Placed = false;
    bool Gem_1_Reveal = false, Gem_2_Reveal = false, Gem_3_Reveal = false;
    bool Chakra_Gem_1_Placed = false, Chakra_Gem_2_Placed = false, Chakra_Gem_3_Placed = false;
    bool Map_Viewed = false;
    bool Wheel_Reveal = false;
    bool Seed_Placed = false;
    bool Sack_Breaked = false;
    std::array<bool, 12> Bg_Active{};  // Bg_1_Active .. Bg_11_Active; room 12 has none
    bool left_Flower_mela_Vanthachu = false, Right_Flower_Mela_Vanthachu = false;
    bool Diamond_1_Picked = false;
    bool seed_Picked = false;
    bool Main_Gem_Material_Change = false;
    bool Right_Pot_Placed = false, Left_Pot_Placed = false;
    bool Left_Stone_Reveal = false, Right_Stone_Reveal = false;

    // ---- read by the level's own code ----
    Setting<const Sprite*> Sym_3{this, "Sym_3"}, Sym_4{this, "Sym_4"}, Sym_5{this, "Sym_5"};
    Setting<const Sprite*> Wood_Last_Sprite{this, "Wood_Last_Sprite"};
    Setting<const Sprite*> Eagle_Last_Sprite{this, "Eagle_Last_Sprite"};
    Setting<const Sprite*> Chest_Open_Sprite{this, "Chest_Open_Sprite"};  // the room's chest, open
    Field<UiImage> Chest_Normal_View{this, "Chest_Normal_View"};
    FieldArray<SceneSprite, 3> Chest_Symbol_Rend{this, "Chest_Symbol_Rend_"};
    FieldArray<Button, 9> Left_Window_B{this, "Left_Window_B"};
    FieldArray<Button, 9> Right_Window_B{this, "Right_Window_B"};
    Field<RenderedMaterial> Chakra_Main_Gem{this, "Chakra_Main_Gem"};
    Field<SceneObject> Chest_Zoom{this, "Chest_Zoom"};
    Field<UiImage> Barrel_Break{this, "Barrel_Break"};
    Field<SceneObject> Left_Flower_Dummy{this, "Left_Flower_Dummy"};
    Field<SceneObject> Right_Flower_Dummy{this, "Right_Flower_Dummy"};
    Field<UiImage> Seed_Bowl_Obj{this, "Seed_Bowl_Obj"};
    Field<UiImage> Seed_Bowl_Fade{this, "Seed_Bowl_Fade"};
    Field<SceneSprite> wood_Debris{this, "wood_Debris"};
    Field<SceneSprite> Eagele{this, "Eagele"};
    Field<SceneSprite> Grain{this, "Grain"};
    Field<SceneObject> Torch_Light_Fst_Room{this, "Torch_Light_Fst_Room"};
    Field<SceneObject> torch_Light_Inventory{this, "torch_Light_Inventory"};
    Field<ParticleSystem> chakra_Particle{this, "chakra_Particle"};
    Field<AudioSource> Telescope_Audio{this, "Telescope_Audio"};
    Field<AudioSource> Click_1{this, "Click_1"};
    Field<AudioSource> Wrong__Audio{this, "Wrong__Audio"};
    Field<UiImage> Main_Gem_Icon{this, "Main_Gem_Icon"};
    Field<Button> CloseBut{this, "CloseBut"};
    Field<Button> Instruction_But{this, "Instruction_But"};

    // ---- puzzles and panels ----
    void Chest_View();
    void Chest_Check();
    void Pickup_Main_Gem();
    void Pause_Window_Call_();
    void Play_Window_Call_();
    void Apply_ALL_Counts();
    void Clear_ALL_Counts();

  protected:
    void level_frame_step() override;
    void sync_level_state(StateIo& io) override;
    void name_rows() override;

  private:
    // One sphere: its press, the sphere, its four flags and the animator and state of each
    // quarter turn.
    struct Sphere {
        std::string press{};
        Named<SceneObject> sphere{};
        std::array<Named<SceneObject>, 4> flags{};
        std::array<Named<Animator>, 4> animators{};
        std::array<std::string, 4> states{};
    };
    // One colour of wood flags: its press and its four flags.
    struct WoodFlags {
        std::string press{};
        std::array<Named<SceneObject>, 4> flags{};
    };
    // A window grid: its buttons, the ones that must be black, and what its stone needs.
    struct WindowGrid {
        FieldArray<Button, 9>* buttons;
        std::array<bool, 9> black;
        const bool* pot_placed;
        const bool* flower_floated;
        bool* stone_revealed;
        Steps reveal;
    };
    // A room object that panels hide and show again: while its room is shown, and, where it
    // has one, while its flag is set.
    struct PanelProp {
        int room;
        Named<SceneObject> object;
        const bool* only_if;
    };
    // A reveal of the frame step: once its conditions hold, its steps run once.
    struct Reveal {
        std::vector<Named<SceneObject>> on_screen{};  // must be active in hierarchy
        std::vector<const bool*> needs{};
        bool* done = nullptr;
        Steps steps{};
    };

    std::vector<Sphere> spheres;
    std::vector<WoodFlags> wood_flags;
    std::vector<WindowGrid> grids;
    std::vector<PanelProp> panel_props;
    std::vector<Reveal> reveals;

    // A lock with no button of its own: it opens when it is right, and the right setting left
    // alone a moment with something still missing says so, only while it is on screen. A wrong
    // setting is never refused: more presses may still make it right.
    struct QuietLock {
        Named<SceneObject> seen{};         // the lock; answered only while it is shown
        bool every_control = true;         // answered only once each control has been moved
        unsigned all_controls = 0;         // one bit per control
        std::function<bool()> set{};       // the controls show the answer
        std::vector<const bool*> needs{};  // what else the answer needs
        const bool* solved = nullptr;
        Steps missing{};
        Steps wrong{};       // left alone at a setting that is not the answer (none: no answer)
        unsigned moved = 0;  // controls moved so far
        double last_move = 0.0;
        bool waiting = false;  // moved since the last answer
    };
    enum QuietLockIndex { kSpheres, kBanners, kLeftWindow, kRightWindow };
    std::vector<QuietLock> quiet_locks;
    Steps chest_refused;     // wrong symbols
    Steps chest_not_yet;     // the right symbols, a fire still cold
    Steps chest_empty;       // its diamond taken
    Steps main_gem_not_yet;  // tapped before it turned yellow
    Steps stones_placed;
    Steps main_gem_turns;
    Steps main_gem_taken;
    Steps chest_opens;
    Steps debris_once;         // the debris, drawn as the broken barrel, takes its place
    Steps chest_panel_hidden;  // hide what a panel covers and nothing of the room restores
    Steps panel_hides;
    Steps panel_restores;
    Steps flowers_hidden;  // the floated flowers go while a window is over them
    Steps dummies_back;    // their pictures come back while their stones are still to come
    bool chest_zoom_under_panel = false;
    bool torch_let_go = false;    // a torch drop is being handled
    bool torch_lit_fire = false;  // ... and it lit a fire

    void build_rooms();
    void build_drops();
    void build_puzzles();
    void build_panels();
    void build_answers();
    bool press_sphere(const Sphere& s);  // true when the press moved it
    bool press_wood_flags(const WoodFlags& w);
    bool press_window(Button& b);
    void moved(QuietLockIndex lock, int control);
    void answer_quiet_locks();
    void lock_panel_buttons();
    bool torch_drag(int slot);
    bool grid_solved(const WindowGrid& grid) const;
    void remove_later(const char* object, double seconds);
};

}  // namespace ge
