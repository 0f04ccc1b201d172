// The panels that `activeWindowCount` counts: opening one hides the room objects that would
// show through, closing the last one shows them again.

#include <algorithm>

#include "levels/castle_second/mainscript_castle_v2.h"

namespace ge {

// Fills the tables that Pause_Window_Call_ and Play_Window_Call_ walk. Each row keeps a pointer to
// its flag, so the flag is read when a panel opens or closes, not here.
void MainScript_Castle_V2::build_panels() {
    auto prop = [this](int room, const char* object, const bool* only_if = nullptr) {
        panel_props.push_back({room, object, only_if});
    };
    // Without their flags, closing a panel in room 1 would show fires that have not been lit yet.
    prop(1, "fire_1st_bg_1", &Torch_1);
    prop(1, "fire_1st_bg_2", &Torch_2);
    prop(1, "fire_1st_bg_3", &Torch_3);
    for (const char* o : {"Yellow_Sphere", "Blue_Sphere", "Green_Sphere", "Red_Sphere",
                          "Sphere_base_1", "Sphere_base_2", "Sphere_base_3", "Sphere_base_4"})
        prop(2, o);
    prop(3, "fire_3RD_bg_1", &Torch_4);
    prop(3, "Sample_Symbol", &Torch_4);
    prop(3, "fire_3RD_bg_2");
    prop(4, "Chest_Normal_View");
    prop(4, "TABLE_3D");
    prop(9, "Omakumdam_Fire");
    prop(11, "bg_11_RedStone_4");
    prop(11, "Bg_11_Fire_1");
    prop(11, "Bg_11_Fire_2");
    prop(11, "bg_11_RedStone_1", &Chakra_Gem_1_Placed);
    prop(11, "bg_11_RedStone_2", &Chakra_Gem_2_Placed);
    prop(11, "bg_11_RedStone_3", &Chakra_Gem_3_Placed);
    prop(11, "bg_11_yellowstone");

    flowers_hidden = {If(left_Flower_mela_Vanthachu, Hide("Left_Flower_Dummy")),
                      If(left_Flower_mela_Vanthachu, Hide("Left_Flower")),
                      If(Right_Flower_Mela_Vanthachu, Hide("Right_Flower_Dummy")),
                      If(Right_Flower_Mela_Vanthachu, Hide("Right_Flower"))};
    // A revealed stone has already hidden its flower's picture, so the stone flag is tested here
    // to keep the picture from coming back.
    dummies_back = {Run([this] {
        if (left_Flower_mela_Vanthachu && !Left_Stone_Reveal) Left_Flower_Dummy->set_active(true);
        if (Right_Flower_Mela_Vanthachu && !Right_Stone_Reveal)
            Right_Flower_Dummy->set_active(true);
    })};
    panel_hides = {Hide("Place_Holder_Parrent"), Hide("hole_1"), Hide("hole_2"), Hide("hole_3"),
                   Hide("hole_4")};
    panel_restores = {Show("hole_1"),
                      Show("hole_2"),
                      Show("hole_3"),
                      Show("hole_4"),
                      Run([this] { apply(dummies_back); }),
                      Show("Place_Holder_Parrent")};
}

// Bg_Active is indexed by the room number itself, so rows for rooms not on screen are left alone.
void MainScript_Castle_V2::Pause_Window_Call_() {
    activeWindowCount += 1;
    for (PanelProp& p : panel_props)
        if (Bg_Active[p.room] && (!p.only_if || *p.only_if)) p.object->set_active(false);
    // The chest close-up goes under a panel only if it is the one open.
    if (Bg_Active[4] && Zoom_Window_Call && Chest_Zoom->active_self()) {
        // The mark tells the closing call that a panel hid the close-up. A second panel finds the
        // close-up inactive already and leaves the mark set.
        Chest_Zoom->set_active(false);
        chest_zoom_under_panel = true;
    }
    apply(panel_hides);
    apply(flowers_hidden);
}

// The count never goes below none open.
void MainScript_Castle_V2::Play_Window_Call_() {
    // With two panels open, the first close gives 1 and returns below; the second gives 0 and
    // restores the room. A close with none open stays at 0 and runs the restore again.
    activeWindowCount = std::max(0, activeWindowCount - 1);
    print("active windows = " + std::to_string(activeWindowCount));
    if (activeWindowCount != 0) return;
    for (PanelProp& p : panel_props)
        if (Bg_Active[p.room] && (!p.only_if || *p.only_if)) p.object->set_active(true);
    // The mark is dropped on the next line whether or not the close-up came back, so it cannot
    // carry over to a later panel.
    if (chest_zoom_under_panel && Zoom_Window_Call) Chest_Zoom->set_active(true);
    chest_zoom_under_panel = false;
    apply(panel_restores);
}

}  // namespace ge
