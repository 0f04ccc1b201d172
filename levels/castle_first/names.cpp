// What a player calls each thing of the first castle level that takes the keyboard's focus:
// the items and their places, the room arrows, the puzzles, the close-ups and their buttons.

#include "levels/castle_first/names.h"

namespace ge {

// Builds the table that pairs a scene object's name with the words a player gets for it, handed
// back by value as a new vector on each call. The function reads no level state, so a label stays
// the same however far the player has come. What changes in play is instead covered by separate
// objects: the telescope has one row below the locker, one inside it and one as an item. Rows are
// grouped by place, and the arrow labels spell out how the rooms join, so they must agree with
// where the arrows lead.
std::vector<NameRow> castle_first_names() {
    // The object strings are keys and no key appears twice, while labels may repeat: "Window" and
    // "Table" each name two things in different rooms. The compiler cannot check the keys, so odd
    // spellings such as Ship_Sheel_Button and zoom_Wondow_Exit_Button must stay as the scene has
    // them, and Fish_LOCK_ and Locker_Telescope match names bound in main_script.h. The arrows
    // form a ring of five rooms: BG_1_Left goes to the stair hall and BG_5_Right comes back to the
    // great hall, with upstairs reached only by the hatch. Only the last two rows set closes; the
    // others leave its default.
    return {
        // Items, in the bar as in the rooms.
        {.object = "Ladder_Icon", .name = "Ladder"},
        {.object = "Barrel_Icon", .name = "Barrel"},
        {.object = "Key_Icon", .name = "Key"},
        {.object = "Sword_Icon", .name = "Swords"},
        {.object = "Button_Icon", .name = "Symbol buttons"},
        {.object = "Telescope_Icon", .name = "Telescope"},
        {.object = "Star_Bg_Icon", .name = "Magic disc"},
        {.object = "Gem_Icon", .name = "Gem"},
        // The great hall.
        {.object = "Ladder_Obj", .name = "Ladder by the wall"},
        {.object = "Button_Obj_1", .name = "Button on the table"},
        {.object = "Sword_1_Obj", .name = "Sword in the great hall"},
        {.object = "Hall_Window_Left", .name = "Left window"},
        {.object = "Hall_Window_Right", .name = "Right window"},
        {.object = "Hall_Banner_Left", .name = "Red banner on the left"},
        {.object = "Hall_Banner_Blue", .name = "Blue banner"},
        {.object = "Hall_Banner_Right", .name = "Red banner on the right"},
        {.object = "Hall_Table", .name = "Table"},
        {.object = "BG_1_Left", .name = "Go left to the stair hall"},
        {.object = "BG_1_Right", .name = "Go right to the store room"},
        // The store room.
        {.object = "Barrel_Obj", .name = "Barrel by the wall"},
        {.object = "Sword_2_Obj", .name = "Sword in the store room"},
        {.object = "Key_Obj", .name = "Key on a nail"},
        {.object = "Store_Archway", .name = "Dark archway"},
        {.object = "Store_Crates", .name = "Crates"},
        {.object = "Store_Shelves", .name = "Shelves of pots"},
        {.object = "BG_2_Left", .name = "Go left to the great hall"},
        {.object = "BG_2_Right", .name = "Go right to the chain room"},
        // The chain room.
        {.object = "Chain", .name = "Chain"},
        {.object = "Chain_Reach", .name = "Hook at the foot of the chain"},
        {.object = "Symbol_B1", .name = "First symbol"},
        {.object = "Symbol_B2", .name = "Second symbol"},
        {.object = "Symbol_B3", .name = "Third symbol"},
        {.object = "Button_1_Socket", .name = "Left socket of the symbol panel"},
        {.object = "Button_2_Socket", .name = "Right socket of the symbol panel"},
        {.object = "Star_Bg_Obj", .name = "Magic disc on the panel"},
        {.object = "Chain_Room_Window", .name = "Window"},
        {.object = "Barrel_Hang_Obj", .name = "Barrel on the chain"},
        {.object = "Panel_Niche", .name = "Niche under the panel"},
        {.object = "Globe", .name = "Globe"},
        {.object = "BG_3_Left", .name = "Go left to the store room"},
        {.object = "BG_3_Right", .name = "Go right to the gate hall"},
        // The gate hall.
        {.object = "Great_Door", .name = "Great door"},
        {.object = "Door_Socket", .name = "Socket in the great door"},
        {.object = "Fish_Locker_Button", .name = "Fish locker"},
        {.object = "Telescope_Obj", .name = "Telescope below the locker"},
        {.object = "Sword_3_Obj", .name = "Sword in the gate hall"},
        {.object = "Gate_Hall_Table", .name = "Table"},
        {.object = "BG_4_Left", .name = "Go left to the chain room"},
        {.object = "BG_4_Right", .name = "Go right to the stair hall"},
        // The stair hall.
        {.object = "Hatch_Beam", .name = "Beam under the hatch"},
        {.object = "Stair_Hall_Window", .name = "Window"},
        {.object = "Stair_Hall_Steps", .name = "Stone steps"},
        {.object = "Stair_Hall_Crate", .name = "Crate"},
        {.object = "Upstair_Entry_Button", .name = "Climb up through the hatch"},
        {.object = "Button_Obj_2", .name = "Button on the floor"},
        {.object = "Sword_4_Obj", .name = "Sword in the stair hall"},
        {.object = "BG_5_Left", .name = "Go left to the gate hall"},
        {.object = "BG_5_Right", .name = "Go right to the great hall"},
        // Upstairs.
        {.object = "Wall_Mural_Tap", .name = "Wall painting"},
        {.object = "Ship_Sheel_Button", .name = "Ship's wheel"},
        {.object = "Shield_On_Wall", .name = "Shield on the wall"},
        {.object = "Sword_Ring_1", .name = "First ring of the sword rack"},
        {.object = "Sword_Ring_2", .name = "Second ring of the sword rack"},
        {.object = "Sword_Ring_3", .name = "Third ring of the sword rack"},
        {.object = "Sword_Ring_4", .name = "Fourth ring of the sword rack"},
        {.object = "Blue_Shield_Button", .name = "Turn the blue sword"},
        {.object = "Red_Shield_Button", .name = "Turn the red sword"},
        {.object = "Yellow_Shield_Button", .name = "Turn the yellow sword"},
        {.object = "Pink_Shield_Button", .name = "Turn the pink sword"},
        {.object = "BG_Upstair_Down", .name = "Go down to the stair hall"},
        // Close-ups and panels.
        {.object = "Fish_LOCK_", .name = "Padlock of the fish locker"},
        {.object = "Locker_Telescope", .name = "Telescope in the locker"},
        {.object = "Telescope_Sky", .name = "Sky in the telescope"},
        {.object = "Telescope_Button", .name = "Focus the telescope"},
        {.object = "Disc_Face", .name = "Face of the magic disc"},
        {.object = "Gem_Obj", .name = "Gem in the magic disc"},
        {.object = "zoom_Wondow_Exit_Button", .name = "Close the close-up", .closes = true},
        {.object = "Instruction_Close_Button", .name = "Start", .closes = true},
    };
}

}  // namespace ge
