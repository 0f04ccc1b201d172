// What a player calls each thing of the park that takes the keyboard's focus: the items and
// where they go, the people, the signposts, the mailbox and the wooden box with their buttons.

#include "levels/park/names.h"

namespace ge {

// Pairs scene objects with the words a player gets for them, as a plain list that the park
// script's constructor stores in its rules. The object strings are keys and the name strings are
// for people, so only the second kind can be reworded freely. Odd spellings such as
// "One_Dollae_Icon", "Voilet_Book_On_Stall" and "zoom_Wondow_Exit_Button" have to stay as the
// scene has them. The first of these is also used by the script when it trades one dollar for two,
// so a change here alone would part the two.
std::vector<NameRow> park_names() {
    // One thing can need a row for each of its states. The map board is "out of reach" as
    // Park_Board_Reach until the ladder is placed and that object is hidden; Park_Button then
    // carries the plain name. The wooden box's buttons are named by position because their
    // pictures change with taps, so a colour in the name would soon be untrue. The two mailbox
    // buttons keep one flower each, tulip for Mail_Button_1 and daisy for Mail_Button_2, which is
    // how the hint's answer speaks of them. The two rows with `closes` set are the buttons that
    // dismiss a panel.
    return {
        // Items, in the bar.
        {.object = "Ladder_Icon", .name = "Ladder"},
        {.object = "Key_Icon", .name = "Key"},
        {.object = "Grease_Icon", .name = "Grease"},
        {.object = "Waste_Paper_Icon", .name = "Waste paper"},
        {.object = "Tap_Wheel_Icon", .name = "Tap wheel"},
        {.object = "Giant_Wheel_Icon", .name = "Giant wheel ticket"},
        {.object = "One_Dollae_Icon", .name = "One dollar"},
        {.object = "Two_Dollar_Icon", .name = "Two dollars"},
        {.object = "Three_Dollar_Icon", .name = "Three dollars"},
        // The signposts along the top.
        {.object = "Nav_Entrance", .name = "Go to the entrance"},
        {.object = "Nav_Book_Stall", .name = "Go to the book stall"},
        {.object = "Nav_Car", .name = "Go to the car"},
        {.object = "Nav_Fountain", .name = "Go to the fountain"},
        {.object = "Nav_Anil", .name = "Go to Anil's bench"},
        {.object = "Nav_Electrician", .name = "Go to the electrician"},
        {.object = "Nav_Giant_Wheel", .name = "Go to the giant wheel"},
        // The entrance.
        {.object = "Park_Gate", .name = "Park gate"},
        {.object = "Mail_Box", .name = "Mailbox"},
        {.object = "Park_Board_Reach", .name = "Park map board, out of reach"},
        {.object = "Park_Button", .name = "Park map board"},
        {.object = "Park_Board_Stand", .name = "Posts of the map board"},
        // The book stall.
        {.object = "Green_Book_On_Stall", .name = "Green book"},
        {.object = "Yellow_Book_On_Stall", .name = "Yellow book"},
        {.object = "Blue_Book_On_Stall", .name = "Blue book"},
        {.object = "Red_Book_On_Stall", .name = "Red book"},
        {.object = "Voilet_Book_On_Stall", .name = "Violet book"},
        {.object = "Bookseller", .name = "Bookseller"},
        {.object = "Dustbin_In_Room", .name = "Dustbin"},
        // The car.
        {.object = "Final_Outdoor", .name = "Exit sign"},
        {.object = "Car_Punture", .name = "Car with a flat tyre"},
        {.object = "Man_Dull", .name = "Driver"},
        // The fountain.
        {.object = "Fountain_Dry_Basin", .name = "Dry fountain"},
        {.object = "Valve_Pipe_Bare", .name = "Bare valve pipe"},
        {.object = "Valve_Pipe", .name = "Valve pipe"},
        {.object = "Tap_Button", .name = "Turn the tap wheel"},
        // Anil's bench.
        {.object = "Anil_Dummy", .name = "Anil"},
        {.object = "Key_Obj", .name = "Key on the bench"},
        {.object = "Wooden_Box", .name = "Wooden box"},
        // The electrician.
        {.object = "Electrician", .name = "Electrician"},
        {.object = "Electrician_Hut", .name = "Electrician's hut"},
        {.object = "Fuse_Box", .name = "Fuse box"},
        {.object = "Laddar_Dummy", .name = "Chained ladder"},
        {.object = "Chain_Lock", .name = "Chain and padlock"},
        // The giant wheel.
        {.object = "Giant_Wheel", .name = "Giant wheel"},
        {.object = "Giant_Wheel_Operate_Button", .name = "Control box of the giant wheel"},
        {.object = "Rides_Booth", .name = "Ticket booth"},
        // The wooden box's close-up.
        {.object = "Button_1", .name = "First colour button"},
        {.object = "Button_2", .name = "Second colour button"},
        {.object = "Button_3", .name = "Third colour button"},
        {.object = "Button_4", .name = "Fourth colour button"},
        {.object = "Button_5", .name = "Fifth colour button"},
        {.object = "Wooden_Box_Check_Button", .name = "Open the box"},
        {.object = "Grease_OBJ", .name = "Grease tin"},
        // The dustbin's close-up.
        {.object = "Waste_Paper_Obj", .name = "Waste paper in the dustbin"},
        // The mailbox's close-up.
        {.object = "Mail_Button_1", .name = "Tulip button"},
        {.object = "Mail_Button_2", .name = "Daisy button"},
        {.object = "Mail_Check_Button", .name = "Open the mailbox"},
        {.object = "Mail_Open", .name = "Open mailbox"},
        {.object = "Tap_Wheel_Obj", .name = "Tap wheel in the mailbox"},
        // Dollars offered, and the panels.
        {.object = "Paper_Blast", .name = "Collect the dollars"},
        {.object = "Dollar_1", .name = "Dollar note"},
        {.object = "Dollar_2", .name = "Second dollar note"},
        {.object = "Dollar_3", .name = "Third dollar note"},
        {.object = "zoom_Wondow_Exit_Button", .name = "Close the close-up", .closes = true},
        {.object = "Instruction_Close_Button", .name = "Start", .closes = true},
    };
}

}  // namespace ge
