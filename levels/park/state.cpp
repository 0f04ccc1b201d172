// The park's counts and progress flags, kept in a checkpoint.

#include "levels/park/park_main_script.h"

namespace ge {

void Park_Main_Script::sync_level_state(StateIo& io) {
    io.value("Flower_Order", Flower_Order, 0, 100);
    io.value("Dollar_Order", Dollar_Order, 0, 100);
    io.value("Tap_Wheel_Picked", Tap_Wheel_Picked);
    io.value("Grease_Applied", Grease_Applied);
    io.value("Laddar_Locked", Laddar_Locked);
    io.value("Tap_Opened", Tap_Opened);
    io.value("Giant_Wheel_Operated", Giant_Wheel_Operated);
    // dollars_offered_ is kept beside Dollar_Order because Dollar_Management compares the two:
    // restored as 1 against 2, it offers the second note next, while a count reset to 0 would
    // offer the first again.
    io.value("dollars_offered", dollars_offered_, 0, 100);
    io.value("anil_here", anil_here_);
    io.value("mail_opened", mail_opened_);
}

}  // namespace ge
