// The house level's hints: the loose items, the jar, the wooden box and the photo frame, the
// safe, the weight machine and the four drawers, the soap, the blade and the levers.

#include "levels/house/hints.h"

#include "levels/house/inventory_list.h"

namespace ge {

namespace {
// Dials turned to a code, then the check pressed.
std::vector<std::string> dial_in(const char* view, std::vector<std::string> dials,
                                 const char* check) {
    // The order is fixed: the view has to be open before its dials can be tapped, and the check
    // reads the dials as they stand. For the bee drawer the lines are "tap Drawer_3_Button", the
    // tapping of Drawer_3_B1 until it reads 2, that of Drawer_3_B2 until it reads 1, then "tap
    // Drawer_3_Check".
    std::vector<std::string> lines = {std::string("tap ") + view};
    // The dials were passed by value, so their strings can be moved out; the vector is not used
    // again after this loop.
    for (std::string& dial : dials) lines.push_back(std::move(dial));
    lines.push_back(std::string("tap ") + check);
    return in_room(lines);
}

// The dial's name appears twice, once as the thing tapped and once as the thing read.
// until_text("March_B1", "3") gives: tap March_B1 until text March_B1 "3". The tapping has no
// fixed count, so the line does not depend on the letter or digit the dial starts from, which
// matters for the paper drawer, whose letters are preset at each opening.
std::string until_text(const char* dial, const char* text) {
    return std::string("tap ") + dial + " until text " + dial + " \"" + text + "\"";
}

// The counterpart of until_text for the levers, whose position is told by their sprite and not by
// a caption. until_sprite("Lever_B1", "Lever_Down") gives: tap Lever_B1 until sprite Lever_B1
// "Lever_Down". Lever_Puzzle_Check compares the same five levers with its Lever_Down and Lever_Up
// sprites.
std::string until_sprite(const char* lever, const char* sprite) {
    return std::string("tap ") + lever + " until sprite " + lever + " \"" + sprite + "\"";
}

// What an opened drawer holds, taken out of it.
HintRow drawer_item(int n, const char* item, const char* what) {
    // The number becomes part of three scene names: n = 1 gives Drawer_1_Room_Open,
    // Drawer_1_Room_Item and Drawer_1_Button. The first is shown by the drawer's check when it is
    // solved and the second is hidden by the item's pickup row, so the two are shown together only
    // after the drawer has been opened and until its item is taken.
    const std::string drawer = "Drawer_" + std::to_string(n);
    // The action taps the drawer's button before the item, because closing the zoom window hides
    // the open drawer. When the view opens again, the solved check puts the open look back, and
    // the item can be tapped there. The pickup then locks that button, so this action works only
    // while the item is still in the drawer.
    return {.name = "Take the " + std::string(what),
            .shown = {drawer + "_Room_Open", drawer + "_Room_Item"},
            .nudge = "The open drawer holds something.",
            .answer = "Open the drawer again and take the " + std::string(what) + ".",
            .action = in_room({"tap " + drawer + "_Button", std::string("tap ") + item})};
}
}  // namespace

// The rows keep addresses of the level's progress flags, so the level must outlive the list and
// stay where it is; the level's constructor stores the list in its own rules. Items under holding,
// and in the drag and slot lines, go by sprite name as in the drop rows: hammer_icon, not
// hammer_Icon, which is the scene object named by the pickup row. The targets ph_1 to ph_5 are the
// placeholders of the five placements, in the order hammer, coin, sack, knife, lever.
std::vector<HintRow> house_hints(inventory_List& l) {
    // Codes and waits repeat values held in inventory_list.cpp and must change along with them.
    // The dials 6 2 9 4, 3 2 4 7, 2 1, the twelve letters, 3 1 3 0 and the lever positions are
    // those of the checks there, and the flags under needs in each lock's row are the clues of its
    // check. Each wait is a little longer than the delay it covers: 2.5 for the photo frame that
    // appears after 2.4, 1.5 for the soap clue after 1.3, and 0.3 for the finish after 0.2.
    return {
        {.name = "Start",
         .shown = {"Instruction_Panel"},
         .nudge = "The note on the screen is worth a read.",
         .answer = "Read the note, then press Start.",
         .action = {"press Instruction_Close"}},
        {.name = "Take the coin",
         .shown = {"Coin_Obj"},
         .nudge = "Something small lies on the window sill.",
         .answer = "Tap the coin on the sill above the safe.",
         .action = in_room({"tap Coin_Obj"})},
        {.name = "Take the paper",
         .shown = {"Paper_Obj"},
         .nudge = "Something lies on the floor by the door.",
         .answer = "Tap the paper by the door.",
         .action = in_room({"tap Paper_Obj"})},
        {.name = "Take the hammer",
         .shown = {"Hammar_Obj"},
         .nudge = "Something lies on the rug.",
         .answer = "Tap the hammer on the rug.",
         .action = in_room({"tap Hammar_Obj"})},
        {.name = "Move the jar",
         .unless = {&l.Knife_Sliced},
         .not_holding = {"knife_icon"},
         .hidden = {"Knife_Obj"},
         .nudge = "The jar on the chest can be moved.",
         .answer = "Tap the jar to slide it aside.",
         .action = in_room({"tap Jadi_Obj", "wait 1"})},
        {.name = "Take the knife",
         .shown = {"Knife_Obj"},
         .nudge = "The jar stood on something.",
         .answer = "Tap the knife the jar stood on.",
         .action = in_room({"tap Knife_Obj"})},
        {.name = "Open the wooden box",
         .holding = {"hammer_icon"},
         .nudge = "The wooden box is nailed shut.",
         .answer = "Open the wooden box and drag the hammer onto its nails.",
         .action = in_room({"tap Wood_Box_Obj", "drag \"hammer_icon\" to ph_1", "wait 2.5"})},
        {.name = "Wait for the lid",
         .not_holding = {"hammer_icon", "Photo_Frame_Icon"},
         .hidden = {"Hammar_Obj", "Photo_Frame_Obj", "Wood_Box_Room_Open", "Large_Safe_Room_Open"},
         .nudge = "The lid is coming off.",
         .answer = "Wait a moment: the box opens.",
         .action = {"wait 2.5"}},
        {.name = "Take the photo frame",
         .shown = {"Photo_Frame_Obj"},
         .nudge = "The open wooden box holds something.",
         .answer = "Open the wooden box again and take the photo frame.",
         .action = in_room({"tap Wood_Box_Obj", "tap Photo_Frame_Obj"})},
        {.name = "Unscrew the frame",
         .unless = {&l.Photo_Clue_Reveal},
         .holding = {"Photo_Frame_Icon", "coin_icon"},
         .nudge = "The back of the photo frame has a big screw.",
         .answer = "Tap the frame in your bar and turn its screw with the coin.",
         .action =
             in_room({"tap slot \"Photo_Frame_Icon\"", "drag \"coin_icon\" to ph_2", "wait 2.5"})},
        {.name = "Open the safe",
         .needs = {&l.Photo_Frame_Viewed},
         .holding = {"Photo_Frame_Icon"},
         .nudge = "The back of the photo shows the safe's code.",
         .answer = "Set the safe's dials to 6 2 9 4 and press Open.",
         .action = dial_in("Large_Safe_Button",
                           {until_text("Number_Safe_B1", "6"), until_text("Number_Safe_B2", "2"),
                            until_text("Number_Safe_B3", "9"), until_text("Number_Safe_B4", "4")},
                           "Large_Safe_Check")},
        {.name = "Take the sack",
         .shown = {"Large_Safe_Room_Open", "Large_Safe_Room_Sack"},
         .nudge = "The open safe holds something.",
         .answer = "Open the safe again and take the sack.",
         .action = in_room({"tap Large_Safe_Button", "tap Sack_Obj"})},
        {.name = "Weigh the sack",
         .holding = {"sack_icon"},
         .nudge = "The weight machine wants something to weigh.",
         .answer = "Open the weight machine and drag the sack onto it.",
         .action = in_room({"tap Weight_Machine_Button", "drag \"sack_icon\" to ph_3"})},
        {.name = "Open the weight drawer",
         .needs = {&l.Weight_Clue_Viewed},
         .hidden = {"Drawer_1_Room_Open"},
         .nudge = "The weight machine and a drawer carry the same yellow weight mark.",
         .answer = "Set the yellow dials of the weight drawer to the weight, 3 2 4 7, and "
                   "check.",
         .action = dial_in("Drawer_1_Button",
                           {until_text("Yellow_Button1", "3"), until_text("Yellow_Button2", "2"),
                            until_text("Yellow_Button3", "4"), until_text("Yellow_Button4", "7")},
                           "Drawer_1_Check")},
        drawer_item(1, "Tablet_Obj", "tablet"),
        {.name = "Count the bees",
         .unless = {&l.Honey_Bee_Clue_Viewed},
         .nudge = "The tablet asks about the picture on the right wall.",
         .answer = "Look at the honey-bee picture and count its bees and hives.",
         .action = in_room({"tap Honey_Bee_Button"})},
        {.name = "Open the bee drawer",
         .needs = {&l.Tablet_Viewed, &l.Honey_Bee_Clue_Viewed},
         .hidden = {"Drawer_3_Room_Open"},
         .nudge = "The drawer with the bee mark wants bees and hives.",
         .answer = "Set the bee drawer to 2 beside the bee and 1 beside the hive, and check.",
         .action = dial_in("Drawer_3_Button",
                           {until_text("Drawer_3_B1", "2"), until_text("Drawer_3_B2", "1")},
                           "Drawer_3_Check")},
        drawer_item(3, "Lever_Obj", "lever"),
        {.name = "Read the paper",
         .unless = {&l.Paper_Clue_Viewed},
         .holding = {"paper_Clue_Icon"},
         .nudge = "The paper in your bar has letters on it.",
         .answer = "Tap the paper in your bar to read its letters.",
         .action = in_room({"tap slot \"paper_Clue_Icon\""})},
        {.name = "Open the paper drawer",
         .needs = {&l.Paper_Clue_Viewed},
         .hidden = {"Drawer_2_Room_Open"},
         .nudge = "The drawer with the paper mark takes the paper's letters.",
         .answer = "Set the paper drawer's rows as the paper reads: blue circle F G Q J, red "
                   "triangle Q G J F, green square G F Q J; then check.",
         .action =
             dial_in("Drawer_2_Button",
                     {until_text("C_B1", "F"), until_text("C_B2", "G"), until_text("C_B3", "Q"),
                      until_text("C_B4", "J"), until_text("N_B1", "Q"), until_text("N_B2", "G"),
                      until_text("N_B3", "J"), until_text("N_B4", "F"), until_text("L_B1", "G"),
                      until_text("L_B2", "F"), until_text("L_B3", "Q"), until_text("L_B4", "J")},
                     "Drawer_2_Check")},
        drawer_item(2, "Soap_Obj", "soap"),
        {.name = "Cut the soap",
         .unless = {&l.Knife_Sliced},
         .holding = {"Soap_Icon", "knife_icon"},
         .nudge = "The soap in your bar hides something inside.",
         .answer = "Tap the soap in your bar and cut it with the knife.",
         .action = in_room({"tap slot \"Soap_Icon\"", "drag \"knife_icon\" to ph_4", "wait 1.5"})},
        {.name = "Open the calendar drawer",
         .needs = {&l.Soap_Clue_Viewed},
         .hidden = {"Drawer_4_Room_Open"},
         .nudge = "The note in the soap names the last days of two months.",
         .answer = "Set the calendar drawer to 31 under March and 30 under June, and check.",
         .action = dial_in("Drawer_4_Button",
                           {until_text("March_B1", "3"), until_text("March_B2", "1"),
                            until_text("June_B1", "3"), until_text("June_B2", "0")},
                           "Drawer_4_Check")},
        drawer_item(4, "Blade_Obj", "blade"),
        {.name = "Look at the blade",
         .unless = {&l.Blade_Clue_Viewed},
         .holding = {"blade_icon"},
         .nudge = "The blade in your bar has marks on it.",
         .answer = "Tap the blade in your bar to see how the levers should stand.",
         .action = in_room({"tap slot \"blade_icon\""})},
        {.name = "Fit the lever",
         .holding = {"Lever__Icon"},
         .nudge = "The lever box by the door is missing a lever.",
         .answer = "Open the lever box and drag the lever into its empty socket.",
         .action = in_room({"tap Lever_Button", "drag \"Lever__Icon\" to ph_5"})},
        {.name = "Set the levers",
         .needs = {&l.Blade_Clue_Viewed},
         .shown = {"Lever_B2"},
         .hidden = {"Next_Room_Button"},
         .nudge = "The blade shows how the levers by the door should stand.",
         .answer = "Set the levers down, down, up, up, up, as the blade shows, and pull.",
         .action =
             in_room({"tap Lever_Button", until_sprite("Lever_B1", "Lever_Down"),
                      until_sprite("Lever_B2", "Lever_Down"), until_sprite("Lever_B3", "Lever_Up"),
                      until_sprite("Lever_B4", "Lever_Up"), until_sprite("Lever_B5", "Lever_Up"),
                      "tap Lever_Check", "wait 0.3"})},
        {.name = "Walk out",
         .shown = {"Next_Room_Button"},
         .nudge = "The door is opening.",
         .answer = "Wait a moment: the door opens.",
         .action = {"wait 0.3"}},
    };
}

}  // namespace ge
