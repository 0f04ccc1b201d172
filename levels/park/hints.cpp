// The park level's hints: a dollar note on offer and the driver's pay first, then the
// mailbox, the dustbin, Anil's box, Anil, the electrician's ladder, and the three repairs that
// each pay a dollar.

#include "levels/park/hints.h"

#include "levels/park/park_main_script.h"

namespace ge {

namespace {
// A dollar note on offer lies over everything: it is taken first.
HintRow dollar_note(const char* note) {
    // The leading std::string makes the joins work, since two plain character pointers cannot be
    // added. The scene name goes into three fields: dollar_note("Dollar_2") gives a row named
    // "Take the note Dollar_2", shown while "Dollar_2" is, with the action "tap Dollar_2". The
    // object's name in the row's own name keeps the three dollar rows distinct, while the nudge
    // and the answer stay the same for each note. A misspelt argument would therefore spoil the
    // condition and the action together.
    return {.name = std::string("Take the note ") + note,
            .shown = {note},
            .nudge = "A dollar note is waiting for you.",
            .answer = "Tap the dollar note to take it.",
            .action = {std::string("tap ") + note}};
}

// A repair pays its dollar two seconds later.
constexpr const char* kDollarComes = "wait 2.1";
}  // namespace

// The rows keep addresses of the level's flags, and the `when` tests hold a reference to it, so
// the level must outlive them; nothing is read while the list is built. Waits are set against the
// script's delays: 1.1 outlasts the one second before the key shows, 2.1 the two seconds before
// Dollar_Management. In the mailbox action the last seven flower taps, 1 2 2 1 2 1 1, are the
// answer's tulip, daisy, daisy, tulip, daisy, tulip, tulip; three daisy taps come before them. The
// board's `when` and the last row's are opposites, so those two never both hold.
std::vector<HintRow> park_hints(Park_Main_Script& l) {
    return {
        {.name = "Close the note",
         .shown = {"Instruction"},
         .nudge = "The note on the screen is worth a read.",
         .answer = "Read the note, then close it.",
         .action = {"press Close_Instruction_Panel"}},
        dollar_note("Dollar_1"),
        dollar_note("Dollar_2"),
        dollar_note("Dollar_3"),
        {.name = "Pay the driver",
         .holding = {"three-dollar icon"},
         .nudge = "Someone by the car needs three dollars.",
         .answer = "Drag your three dollars onto the driver by the car.",
         .action = drop_action("three-dollar icon", "Driver_PH")},
        {.name = "Ride out",
         .hidden = {"Man_Dull"},
         .nudge = "The driver is happy: watch the car.",
         .answer = "Wait a moment: the car takes you out of the park.",
         .action = {"wait 4"}},
        {.name = "Open the mailbox",
         .unless = {&l.Tap_Wheel_Picked},
         .hidden = {"Mail_Box_Open_Look"},
         .nudge = "The flower bed by the mailbox tells its order.",
         .answer = "In the mailbox press tulip, daisy, daisy, tulip, daisy, tulip, tulip, as "
                   "the flower bed reads, then press check.",
         .action =
             in_room({"seek Mail_Box", "tap Mail_Box", "tap Mail_Button_2", "tap Mail_Button_2",
                      "tap Mail_Button_2", "tap Mail_Button_1", "tap Mail_Button_2",
                      "tap Mail_Button_2", "tap Mail_Button_1", "tap Mail_Button_2",
                      "tap Mail_Button_1", "tap Mail_Button_1", "tap Mail_Check_Button"})},
        {.name = "Take the pipe valve",
         .unless = {&l.Tap_Wheel_Picked},
         .shown = {"Mail_Box_Open_Look"},
         .nudge = "The open mailbox holds something.",
         .answer = "Open the mailbox and take the pipe valve inside.",
         .action = in_room({"seek Mail_Box", "tap Mail_Box", "tap Tap_Wheel_Obj"})},
        {.name = "Take the waste paper",
         .shown = {"Waste_Paper_Obj"},
         .nudge = "Look into the dustbin at the book stall.",
         .answer = "Tap the dustbin at the book stall and take the waste paper.",
         .action = in_room({"seek Dustbin_In_Room", "tap Dustbin_In_Room", "tap Waste_Paper_Obj"})},
        {.name = "Open Anil's box",
         .shown = {"Grease_OBJ"},
         .hidden = {"Wooden_Box_Open_Look"},
         .nudge = "The books at the stall match the buttons on Anil's wooden box.",
         .answer = "Set the box's buttons to the books' order: yellow star, red heart, violet "
                   "diamond, green triangle, blue circle; then press check.",
         .action = in_room(
             {"seek Wooden_Box", "tap Wooden_Box", "tap Button_1 until sprite Button_1 \"yellow\"",
              "tap Button_2 until sprite Button_2 \"red\"",
              "tap Button_3 until sprite Button_3 \"Voilet\"",
              "tap Button_4 until sprite Button_4 \"green\"",
              "tap Button_5 until sprite Button_5 \"blue\"", "tap Wooden_Box_Check_Button"})},
        {.name = "Take the grease",
         .shown = {"Grease_OBJ", "Wooden_Box_Open_Look"},
         .nudge = "Anil's open box holds something.",
         .answer = "Open Anil's box and take the grease inside.",
         .action = in_room({"seek Wooden_Box", "tap Wooden_Box", "tap Grease_OBJ"})},
        {.name = "Send Anil away",
         .holding = {"Waste_Paper"},
         .nudge = "Anil hates litter.",
         .answer = "Drag the waste paper onto Anil on his bench.",
         .action = in_room({"seek Anil_PH", "drag \"Waste_Paper\" to Anil_PH", "wait 1.1"})},
        {.name = "Look where Anil sat",
         .needs = {&l.Laddar_Locked},
         .not_holding = {"key"},
         .hidden = {"Anil_Dummy", "Key_Obj"},
         .nudge = "Anil has gone: watch his bench.",
         .answer = "Wait a moment: something shows where Anil sat.",
         .action = {"wait 1.1"}},
        {.name = "Take the key",
         .shown = {"Key_Obj"},
         .nudge = "Anil was sitting on something.",
         .answer = "Tap the key on Anil's bench to take it.",
         .action = take_action("Key_Obj")},
        {.name = "Unlock the ladder",
         .holding = {"key"},
         .nudge = "The electrician's ladder is chained up.",
         .answer = "Drag the key onto the padlock of the ladder's chain.",
         .action = drop_action("key", "Key_PH")},
        {.name = "Take the ladder",
         .unless = {&l.Laddar_Locked},
         .shown = {"Ladder_Obj"},
         .nudge = "The electrician's ladder is free now.",
         .answer = "Tap the ladder by the electrician's pole to take it.",
         .action = take_action("Laddar_Button")},
        {.name = "Set the ladder at the board",
         .holding = {"Ladder_Icon 2"},
         .nudge = "The crooked board at the entrance hangs too high.",
         .answer = "Drag the ladder onto the board at the entrance.",
         .action = drop_action("Ladder_Icon 2", "Laddar_PH")},
        {.name = "Mend the board",
         .shown = {"Laddar_Obj_Entrance"},
         .when = [&l] { return l.Park_Button->interactable; },
         .nudge = "The board at the entrance can be reached now.",
         .answer = "Climb the ladder and tap the crooked board to set it straight.",
         .action = in_room({"seek Park_Button", "tap Park_Button", kDollarComes})},
        {.name = "Grease the wheel",
         .holding = {"Grease"},
         .nudge = "The giant wheel is stuck.",
         .answer = "Drag the grease onto the giant wheel.",
         .action = drop_action("Grease", "Giant_PH")},
        {.name = "Start the wheel",
         .needs = {&l.Grease_Applied},
         .unless = {&l.Giant_Wheel_Operated},
         .nudge = "The greased giant wheel is ready.",
         .answer = "Press the giant wheel's start button.",
         .action = in_room(
             {"seek Giant_Wheel_Operate_Button", "tap Giant_Wheel_Operate_Button", kDollarComes})},
        {.name = "Fit the valve",
         .holding = {"wheel"},
         .nudge = "The fountain's pipe has nothing to turn.",
         .answer = "Drag the pipe valve onto the bare pipe by the fountain.",
         .action = drop_action("wheel", "Tap_Valve_PH")},
        {.name = "Open the tap",
         .unless = {&l.Tap_Opened},
         .shown = {"Tap_Valve_On_Fountain"},
         .nudge = "The fountain is dry, but its valve is on.",
         .answer = "Turn the valve on the fountain's pipe.",
         .action = in_room({"seek Tap_Button", "tap Tap_Button", kDollarComes})},
        {.name = "Wait for the last dollar",
         .needs = {&l.Giant_Wheel_Operated, &l.Tap_Opened},
         .not_holding = {"three-dollar icon"},
         .shown = {"Laddar_Obj_Entrance"},
         .when = [&l] { return !l.Park_Button->interactable; },
         .nudge = "Every repair pays a dollar.",
         .answer = "Wait a moment: your last dollar is on its way.",
         .action = {kDollarComes}},
    };
}

}  // namespace ge
