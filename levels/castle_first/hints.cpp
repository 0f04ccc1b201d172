// The first castle level's hints: the light, the fish locker, the telescope, the symbol panel,
// the magic disc and the gem, the way out. The ladder and the sword wall are not on it.

#include "levels/castle_first/hints.h"

#include "levels/castle_first/main_script.h"

namespace ge {

namespace {
// A step in a room: first the zoom window goes, whatever it shows.
std::vector<std::string> in_room(std::vector<std::string> lines) {
    // The exit goes in front because the later lines act on the room, and opening the window hides
    // drop targets such as Gem_Placeholder and Button_1_PlaceHolder. The list for the key, seek
    // then tap, comes back as exit, seek, tap. `lines` is the function's own copy, so the caller's
    // list is not changed.
    lines.insert(lines.begin(), "try press Zoom_Window_Exit");
    return lines;
}
}  // namespace

// The rows follow an item from room to bar to target: the key has one row for Key_Obj being shown
// and one for Key_Icon being held, and both name KEY_Placed under `unless`. Rows keep the
// addresses of the level's flags, so they follow later changes and the level must outlive them.
// Both sockets take the same Button_Icon, so only their own placed flags tell those rows apart.
// The sprites in "Set the symbols" run b4, b3, b2, in step with symbol_4, symbol_3, symbol_2 in
// symbols_match(); change the two together.
std::vector<HintRow> castle_first_hints(Main_Script& l) {
    return {
        {.name = "Close the note",
         .shown = {"InstructiON"},
         .nudge = "The note on the screen is worth a read.",
         .answer = "Read the note, then close it with its button.",
         .action = {"press Close_Instruction_Panel"}},
        {.name = "Take the barrel",
         .unless = {&l.Barrel_Placed},
         .shown = {"Barrel_Obj"},
         .nudge = "Something heavy stands in the store room.",
         .answer = "Tap the barrel by the store room wall to take it.",
         .action = in_room({"seek Barrel_Obj", "tap Barrel_Obj"})},
        {.name = "Hang the barrel",
         .unless = {&l.Barrel_Placed},
         .holding = {"Barrel_Icon"},
         .nudge = "The chain in the dark room wants more weight.",
         .answer = "Drag the barrel from your bar onto the hook at the foot of the chain.",
         .action = in_room({"seek ph_1", "drag \"Barrel_Icon\" to ph_1"})},
        {.name = "Take the key",
         .unless = {&l.KEY_Placed},
         .shown = {"Key_Obj"},
         .nudge = "Something small hangs on a nail in the store room.",
         .answer = "Tap the key on the nail by the shelves to take it.",
         .action = in_room({"seek Key_Obj", "tap Key_Obj"})},
        {.name = "Unlock the fish locker",
         .unless = {&l.KEY_Placed},
         .holding = {"Key_Icon"},
         .nudge = "The fish locker in the gate hall has a lock.",
         .answer = "Tap the fish locker in the gate hall, then drag the key onto its lock.",
         .action = in_room(
             {"seek Fish_Locker_View", "press Fish_Locker_View", "drag \"Key_Icon\" to ph_3"})},
        {.name = "Take the telescope",
         .shown = {"Telescope_Obj"},
         .nudge = "Something has come out of the fish locker.",
         .answer = "Tap the telescope below the fish locker to take it.",
         .action = in_room({"seek Telescope_Obj", "tap Telescope_Obj"})},
        {.name = "Look through the telescope",
         .unless = {&l.Telescop_Symbol_Reveal},
         .holding = {"Telescope_Icon"},
         .nudge = "The telescope in your bar can be looked through.",
         .answer = "Tap the telescope in your bar, then press Focus to clear the clouds.",
         .action = in_room({"tap slot \"telescope_Icon\"", "press Telescope_Reveal"})},
        {.name = "Take the great hall button",
         .shown = {"Button_Obj_1"},
         .nudge = "A loose button lies in the great hall.",
         .answer = "Tap the button on the great hall table to take it.",
         .action = in_room({"seek Button_Obj_1", "tap Button_Obj_1"})},
        {.name = "Take the stair hall button",
         .shown = {"Button_Obj_2"},
         .nudge = "A loose button lies in the stair hall.",
         .answer = "Tap the button on the steps of the stair hall to take it.",
         .action = in_room({"seek Button_Obj_2", "tap Button_Obj_2"})},
        {.name = "Fill the middle socket",
         .unless = {&l.Button_1_Placed},
         .holding = {"Button_Icon"},
         .nudge = "The symbol panel by the chain has empty sockets.",
         .answer = "Drag a button from your bar onto the empty middle socket of the symbol panel.",
         .action = in_room(
             {"seek Button_1_PlaceHolder", "drag \"Button_Icon\" to Button_1_PlaceHolder"})},
        {.name = "Fill the right socket",
         .unless = {&l.Button_2_Placed},
         .holding = {"Button_Icon"},
         .nudge = "The symbol panel by the chain has an empty socket.",
         .answer = "Drag the button from your bar onto the empty right socket of the symbol panel.",
         .action = in_room(
             {"seek Button_2_PlaceHolder", "drag \"Button_Icon\" to Button_2_PlaceHolder"})},
        {.name = "Set the symbols",
         .needs = {&l.Telescop_Symbol_Reveal},
         .unless = {&l.Star_Bg_Collected},
         .hidden = {"Star_Bg_Obj"},
         .nudge = "The symbol panel should show what the telescope found in the stars.",
         .answer = "Tap the panel's buttons until they read, left to right: the crossed box, the "
                   "diamond on two legs, the forked branch.",
         .action = in_room({"seek Symbol_B1", "tap Symbol_B1 until sprite Symbol_B1 \"sym_b4\"",
                            "tap Symbol_B2 until sprite Symbol_B2 \"sym_b3\"",
                            "tap Symbol_B3 until sprite Symbol_B3 \"sym_b2\"", "wait 0.2"})},
        {.name = "Take the magic disc",
         .shown = {"Star_Bg_Obj"},
         .nudge = "Something has appeared in the niche below the symbol panel.",
         .answer = "Tap the magic disc in the niche below the panel to take it.",
         .action = in_room({"seek Star_Bg_Obj", "tap Star_Bg_Obj"})},
        {.name = "Take the gem",
         .holding = {"Star_Bg_Icon"},
         .nudge = "The magic disc in your bar hides something.",
         .answer = "Tap the disc in your bar, then tap the gem inside it.",
         .action = in_room({"tap slot \"Star_Bg_Icon\"", "tap Gem_Obj"})},
        {.name = "Set the gem in the door",
         .needs = {&l.Light_Reveal},
         .holding = {"Gem_Icon"},
         .nudge = "The great door in the gate hall has an empty socket.",
         .answer = "Drag the gem from your bar onto the socket of the great door.",
         .action = in_room({"seek Gem_Placeholder", "drag \"Gem_Icon\" to Gem_Placeholder"})},
    };
}

}  // namespace ge
