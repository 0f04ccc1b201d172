// The first castle level's tables: pickups, rooms, placements and close-ups.

#include "levels/castle_first/main_script.h"

namespace ge {

Main_Script::Main_Script() {
    swords_ = {"Swords", &Sword_Count, &Sword_Icon, 4};
    buttons_ = {"Symbol_Button", &Button_Count_Int, &Button_Icon, 2};

    // The sword wall's solution, in the order the check tests it.
    wall = {{
        {"Blue_Sword_Rotation", &Blue_Sword, 315, &Blue_Sword_Placed, &Blue_Shield_Button},
        {"Red_Sword_Rotation", &Red_Sword, 135, &Red_Sword_Placed, &Red_Shield_Button},
        {"Yellow_Sword_Rotation", &Yellow_Sword, 45, &Yellow_Sword_Placed, &Yellow_Shield_Button},
        {"Pink_Sword_Rotation", &Pink_Sword, 225, &Pink_Sword_Placed, &Pink_Shield_Button},
    }};

    rules.draggable_slots = 4;
    rules.static_view_slots = 4;
    rules.view_only = {"telescope_Icon", "Star_Bg_Icon"};
    rules.pickup_sound = &Pickup_Audio;
    rules.zoom_sound = &Click_1;

    // Handler, room object, notice icon, message; then the stack, or what runs before the notice.
    rules.pickups = {
        {"Sword_1_Pickup", &Sword_1_Obj, &Sword_Icon, "Sword Picked Up", &swords_},
        {"Sword_2_Pickup", &Sword_2_Obj, &Sword_Icon, "Sword Picked Up", &swords_},
        {"Sword_3_Pickup", &Sword_3_Obj, &Sword_Icon, "Sword Picked Up", &swords_},
        {"Sword_4_Pickup", &Sword_4_Obj, &Sword_Icon, "Sword Picked Up", &swords_},
        {"Button_1_Pickup", &Button_Obj_1, &Button_Icon, "Button Picked Up", &buttons_},
        {"Button_2_Pickup", &Button_Obj_2, &Button_Icon, "Button Picked Up", &buttons_},
        {"Ladder_Pick_Up", &Ladder_Obj, &Ladder_Icon, "Ladder Picked Up"},
        {"Barrel_Pick_Up", &Barrel_Obj, &Barrel_Icon, "Barrel Picked Up"},
        {"Telescope_PickUp", &Telescope_Obj, &Telescope_Icon, "Telescope Picked Up"},
        {"Key_Pick_Up", &Key_Obj, &Key_Icon, "key Picked Up"},
        {"Gem_Pick_Up", &Gem_Obj, &Gem_Icon, "Gem Picked Up", nullptr,
         [this] {
             remove_from_slots(Star_Bg_Icon.get());
             Zoom_Window_Exit();
         }},
        {"Star_Bg_Pick_Up", &Star_Bg_Obj, &Star_Bg_Icon, "Magic Disc Picked Up", nullptr,
         [this] {
             Star_Bg_Collected = true;
             remove_from_slots(Telescope_Icon.get());
         }},
    };

    // Every switch shows its background and its placeholders and hides the rest.
    rules.backgrounds = {&BG_1, &BG_2, &BG_3, &BG_4, &BG_5, &BG_Upstair};
    rules.placeholders = {&ph_1,
                          &ph_2,
                          &ph_3,
                          &Sword_PlaceHolder_1,
                          &Sword_PlaceHolder_2,
                          &Sword_PlaceHolder_3,
                          &Sword_PlaceHolder_4,
                          &Button_1_PlaceHolder,
                          &Button_2_PlaceHolder,
                          &Gem_Placeholder};
    auto globe_off = [this] { hide(Globe_Particle); };
    rules.rooms = {
        {"Goto_1st_BG", &BG_1, {}, globe_off},
        {"Goto_2nd_BG", &BG_2, {}, globe_off},
        {"Goto_3rd_BG",
         &BG_3,
         {&ph_1, &Button_1_PlaceHolder, &Button_2_PlaceHolder},
         [this] {
             if (Symbol_Solved) show(Globe_Particle);
         }},
        {"Goto_4th_BG", &BG_4, {&Gem_Placeholder}, globe_off},
        {"Goto_5th_BG", &BG_5, {&ph_2}, globe_off},
        {"Goto_Upstair_BG",
         &BG_Upstair,
         {&Sword_PlaceHolder_1, &Sword_PlaceHolder_2, &Sword_PlaceHolder_3, &Sword_PlaceHolder_4},
         globe_off},
    };

    // The zoom window covers the room: its placeholders go, the symbols drop below the UI.
    rules.on_zoom_open = [this] {
        for (auto* placeholder :
             {&Sword_PlaceHolder_1, &Sword_PlaceHolder_2, &Sword_PlaceHolder_3,
              &Sword_PlaceHolder_4, &Button_1_PlaceHolder, &Button_2_PlaceHolder})
            hide(*placeholder);
        for (auto& symbol : SYMBOL_Rend) {
            symbol->layer = "_BG";
            symbol->order = 0;
        }
        hide(Globe_Particle);
        hide(Gem_Placeholder);
    };
    rules.on_zoom_close = [this] {
        Shield_Clue->object().set_active(false);
        Fish_Locker_ZOOM->object().set_active(false);
        Telescope_Anim->object().set_active(false);
        hide(Star_Bg);
        for (auto& symbol : SYMBOL_Rend) symbol->layer = "MG";
    };

    rules.drops = {
        PlacementRow{"Barrel_Icon", &ph_1, 100, nullptr,
                     [this](int slot) {
                         show(Barrel_Hang_Obj);
                         Barrel_Hang_Anim->play("Barrel_Hang_Anim");
                         play(Barrel_Hang_Audio);
                         Barrel_Placed = true;
                         if (slot == 1) Sl__Count[1]->text.clear();  // Sl__2_Count
                         Light_Reveal = true;
                         hide(Dark_Overlay);
                         show(Light_Overlay);
                     },
                     "Barrel_placed", "Barrel_Not_Placed", &Barrel_Icon},
        PlacementRow{"Key_Icon", &ph_3, 100, nullptr,
                     [this](int) {
                         Key_Open_Anim->object().set_active(true);
                         Key_Open_Anim->play("Key_Animation");
                         play(Key_Audio);
                         KEY_Placed = true;
                         invoke_later("Key_Anim_Fadein", 3.0);
                         show(Telescope_Obj);
                         hide(ph_3);
                     },
                     "Key_placed", "key_Not_Placed", &Key_Icon},
        // The telescope never leaves its slot: releasing it opens its view.
        ActionRow{"telescope_Icon",
                  [this](int) {
                      print("click");
                      if (!Zoom_Window_Call) {
                          Zoom_Window();
                          show_telescope_view();
                      }
                  }},
        PlacementRow{"Ladder_Icon 2", &ph_2, 100, [this] { return Light_Reveal; },
                     [this](int) {
                         show(Ladder_Place_On_Bg);
                         show(Yellow_Light);
                         Upstair_Entry_Button->object().set_active(true);
                         play(Drop_Audio);
                     },
                     "ladder_placed", "laddar_Not_Placed", &Ladder_Icon},
        StackRow{"Sword_Icon",
                 &swords_,
                 {
                     {&Sword_PlaceHolder_1, 100, &Blue_Sword_Placed,
                      [this] {
                          show(Blue_Sword);
                          play(Barrel_Hang_Audio);
                      }},
                     {&Sword_PlaceHolder_2, 100, &Red_Sword_Placed,
                      [this] {
                          show(Red_Sword);
                          play(Barrel_Hang_Audio);
                      }},
                     {&Sword_PlaceHolder_3, 100, &Yellow_Sword_Placed,
                      [this] {
                          show(Yellow_Sword);
                          play(Barrel_Hang_Audio);
                      }},
                     {&Sword_PlaceHolder_4, 100, &Pink_Sword_Placed,
                      [this] {
                          show(Pink_Sword);
                          play(Barrel_Hang_Audio);
                      }},
                 }},
        StackRow{"Button_Icon",
                 &buttons_,
                 {
                     {&Button_1_PlaceHolder, 50, &Button_1_Placed,
                      [this] {
                          Symbol_B2->object().set_active(true);
                          play(Drop_Audio);
                      }},
                     {&Button_2_PlaceHolder, 100, &Button_2_Placed,
                      [this] {
                          Symbol_B3->object().set_active(true);
                          play(Drop_Audio);
                      }},
                 }},
        PlacementRow{"Gem_Icon", &Gem_Placeholder, 100, [this] { return Light_Reveal; },
                     [this](int) {
                         show(Gem_Particle);
                         show(Gem_On_Door);
                         Great_Escape_Function();
                     },
                     "gem_placed", "gem_Not_Placed", &Gem_Icon},
    };

    rules.static_views = {
        {"telescope_Icon", [this] { show_telescope_view(); }},
        {"Star_Bg_Icon", [this] { show(Star_Bg); }},
    };

    rules.handlers = {
        {"Close_Instruction_Panel", [this] { hide(InstructiON); }},
        {"Pickup_Sound", [this] { play(Pickup_Audio); }},
        {"Click_Sound", [this] { play(Click_1); }},
    };
    for (WallSword& sword : wall)
        rules.handlers.push_back({sword.turn_handler, [this, &sword] { turn(**sword.sword); }});
}

const Operations& Main_Script::operations() const {
    static const Operations table = level_operations().with(operations_of({
        {"Sword_Angle_Check", op(&Main_Script::Sword_Angle_Check)},
        {"Shield_Clue_View", op(&Main_Script::Shield_Clue_View)},
        {"Fish_Locker_View", op(&Main_Script::Fish_Locker_View)},
        {"Key_Anim_Fadein", op(&Main_Script::Key_Anim_Fadein)},
        {"Telescope_Reveal", op(&Main_Script::Telescope_Reveal)},
        {"Telescope_Sound", op(&Main_Script::Telescope_Sound)},
        {"Chain_Click_Anim", op(&Main_Script::Chain_Click_Anim)},
        {"Clear_Count", op(&Main_Script::Clear_Count)},
        {"Clear_Button_Count", op(&Main_Script::Clear_Button_Count)},
        {"Great_Escape_Function", op(&Main_Script::Great_Escape_Function)},
    }));
    return table;
}

void Main_Script::show_telescope_view() {
    Telescope_Anim->object().set_active(true);
}

}  // namespace ge
