// What a player calls each thing of the house that takes the keyboard's focus: the items and
// where they go, the furniture, the safe's, drawers' and levers' dials and buttons.

#include "levels/house/names.h"

namespace ge {

// Builds the whole table on each call and returns it by value. The key is the scene object's name,
// not the sprite it shows, so odd spellings such as "Hammar_Obj", "Photo_Frame_Icn" and "Soap_Icn"
// have to stay as they are; the compiler can't catch a key that matches nothing. Each of the ten
// items has two rows, one for the object lying in the room or a close-up and one for its icon in
// the bar: "Tablet_Obj" reads "Tablet in the drawer", and once it is in the bar "Tablet_Icon"
// reads just "Tablet". A renamed item needs both rows changed.
std::vector<NameRow> house_names() {
    // The spoken names are all different, so two things on screen together can be told apart; a
    // new row should keep that. Dials, letters and levers are named by place, not by what they
    // show, because their captions and pictures change in play: "C_B3" stays "Third letter by the
    // blue circle" whatever letter it has. The bar's cells are likewise numbered by position,
    // since their items change. A room object and its close-up part have separate rows, as with
    // "Weight_Machine_Button" for the scale and "Weight_Machine" for its platform. Only the last
    // two rows set `closes`; the others leave it at its default.
    return {
        // Items, in the bar.
        {.object = "Coin", .name = "Coin"},
        {.object = "paper_Clue_Icon", .name = "Paper clue"},
        {.object = "hammer_Icon", .name = "Hammer"},
        {.object = "knife", .name = "Knife"},
        {.object = "Photo_Frame_Icn", .name = "Photo frame"},
        {.object = "Sack_Icon", .name = "Sack"},
        {.object = "Tablet_Icon", .name = "Tablet"},
        {.object = "Lever_Icon", .name = "Lever"},
        {.object = "Soap_Icn", .name = "Soap"},
        {.object = "Blade_Icon", .name = "Blade"},
        // The bar's cells, where an item goes onto another.
        {.object = "slot_1_parent", .name = "Onto the first item of the bar"},
        {.object = "slot_2_parent", .name = "Onto the second item of the bar"},
        {.object = "slot_3_parent", .name = "Onto the third item of the bar"},
        {.object = "slot_4_parent", .name = "Onto the fourth item of the bar"},
        {.object = "slot_5_parent", .name = "Onto the fifth item of the bar"},
        {.object = "slot_6_parent", .name = "Onto the sixth item of the bar"},
        {.object = "slot_7_parent", .name = "Onto the seventh item of the bar"},
        {.object = "slot_8_parent", .name = "Onto the eighth item of the bar"},
        // The room.
        {.object = "Front_Door", .name = "Front door"},
        {.object = "Next_Room_Button", .name = "Go outside"},
        {.object = "Lever_Button", .name = "Lever box"},
        {.object = "Honey_Bee_Button", .name = "Honey bee picture"},
        {.object = "Drawer_1_Button", .name = "First drawer"},
        {.object = "Drawer_2_Button", .name = "Second drawer"},
        {.object = "Drawer_3_Button", .name = "Third drawer"},
        {.object = "Drawer_4_Button", .name = "Fourth drawer"},
        {.object = "Jadi_Obj", .name = "Jar"},
        {.object = "Jadi_Tray", .name = "Tray of the jar"},
        {.object = "Knife_Obj", .name = "Knife by the jar"},
        {.object = "Large_Safe_Button", .name = "Large safe"},
        {.object = "Coin_Obj", .name = "Coin on the floor"},
        {.object = "Weight_Machine_Button", .name = "Weighing scale"},
        {.object = "Wood_Box_Obj", .name = "Wooden box"},
        {.object = "Hammar_Obj", .name = "Hammer on the floor"},
        {.object = "Paper_Obj", .name = "Piece of paper"},
        {.object = "Credits_Button", .name = "Credits"},
        // The wooden box's close-up.
        {.object = "Wood_Over", .name = "Nailed lid of the box"},
        {.object = "Photo_Frame_Obj", .name = "Photo frame in the box"},
        // The photo frame's close-up.
        {.object = "ph_2", .name = "Screw on the back of the frame"},
        // The safe.
        {.object = "Number_Safe_B1", .name = "First dial of the safe"},
        {.object = "Number_Safe_B2", .name = "Second dial of the safe"},
        {.object = "Number_Safe_B3", .name = "Third dial of the safe"},
        {.object = "Number_Safe_B4", .name = "Fourth dial of the safe"},
        {.object = "Large_Safe_Check", .name = "Open the safe"},
        {.object = "Sack_Obj", .name = "Sack in the safe"},
        // The weighing scale's close-up.
        {.object = "Weight_Machine", .name = "Platform of the scale"},
        // The first drawer.
        {.object = "Yellow_Button1", .name = "First yellow dial"},
        {.object = "Yellow_Button2", .name = "Second yellow dial"},
        {.object = "Yellow_Button3", .name = "Third yellow dial"},
        {.object = "Yellow_Button4", .name = "Fourth yellow dial"},
        {.object = "Drawer_1_Check", .name = "Open the first drawer"},
        {.object = "Tablet_Obj", .name = "Tablet in the drawer"},
        // The second drawer: a row by the blue circle, the red triangle, the green square.
        {.object = "C_B1", .name = "First letter by the blue circle"},
        {.object = "C_B2", .name = "Second letter by the blue circle"},
        {.object = "C_B3", .name = "Third letter by the blue circle"},
        {.object = "C_B4", .name = "Fourth letter by the blue circle"},
        {.object = "N_B1", .name = "First letter by the red triangle"},
        {.object = "N_B2", .name = "Second letter by the red triangle"},
        {.object = "N_B3", .name = "Third letter by the red triangle"},
        {.object = "N_B4", .name = "Fourth letter by the red triangle"},
        {.object = "L_B1", .name = "First letter by the green square"},
        {.object = "L_B2", .name = "Second letter by the green square"},
        {.object = "L_B3", .name = "Third letter by the green square"},
        {.object = "L_B4", .name = "Fourth letter by the green square"},
        {.object = "Drawer_2_Check", .name = "Open the second drawer"},
        {.object = "Soap_Obj", .name = "Soap in the drawer"},
        // The third drawer.
        {.object = "Drawer_3_B1", .name = "Dial beside the bee"},
        {.object = "Drawer_3_B2", .name = "Dial beside the hive"},
        {.object = "Drawer_3_Check", .name = "Open the third drawer"},
        {.object = "Lever_Obj", .name = "Lever in the drawer"},
        // The fourth drawer.
        {.object = "March_B1", .name = "First dial under March"},
        {.object = "March_B2", .name = "Second dial under March"},
        {.object = "June_B1", .name = "First dial under June"},
        {.object = "June_B2", .name = "Second dial under June"},
        {.object = "Drawer_4_Check", .name = "Open the fourth drawer"},
        {.object = "Blade_Obj", .name = "Blade in the drawer"},
        // The soap's close-up.
        {.object = "Soap_Half_Left", .name = "Left half of the soap"},
        {.object = "Soap_Half_Right", .name = "Right half of the soap"},
        {.object = "Soap_Note", .name = "Calendar note from the soap"},
        // The tablet's close-up.
        {.object = "Tablet_Bee_Box", .name = "Box under the bee"},
        {.object = "Tablet_Hive_Box", .name = "Box under the hive"},
        // The lever box.
        {.object = "Lever_B1", .name = "First lever"},
        {.object = "Lever_B2", .name = "Second lever"},
        {.object = "Lever_B3", .name = "Third lever"},
        {.object = "Lever_B4", .name = "Fourth lever"},
        {.object = "Lever_B5", .name = "Fifth lever"},
        {.object = "Lever_Panel", .name = "Cover over the second lever"},
        {.object = "Lever_Check", .name = "Pull the levers"},
        // Panels.
        {.object = "Zoom_Window_Close", .name = "Close the close-up", .closes = true},
        {.object = "Instruction_Close_Button", .name = "Start", .closes = true},
    };
}

}  // namespace ge
