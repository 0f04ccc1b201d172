#pragma once
// The per-level tables and parameters a level fills in its constructor.

#include <functional>
#include <string>
#include <vector>

#include "levels/framework/hints.h"
#include "levels/framework/player_names.h"
#include "levels/framework/rows.h"

namespace ge {

struct LevelRules {
    // ---- the bar ----
    int slots = 8;            // slot_1 .. slot_N, their cells slot_N_parent
    int draggable_slots = 8;  // dragslot_N / drop_slot_N
    // Slot homes: the Slot_N_Child objects, or (prototype) each slot's position at start-up.
    bool homes_from_start = false;
    // The fill ends its handler at the end of a list shorter than the bar (the levels rely on
    // it); the prototype's fill just stops.
    bool fill_ends_handler = true;
    std::string static_view_prefix = "StaticView_Slot_";
    int static_view_slots = 0;             // StaticView_Slot_1..
    std::vector<std::string> view_only{};  // sprite names that dragging does not move
    // Said after an item's name when it is tapped to be looked at while another close-up is
    // open, or none.
    std::string look_after_close_line{};

    // ---- the tables ----
    std::vector<Stack> stacks{};
    std::vector<PickupRow> pickups{};
    std::vector<DropRow> drops{};  // tested in this order
    std::vector<RoomRow> rooms{};
    std::vector<CloseUpRow> close_ups{};
    std::vector<StaticViewRow> static_views{};  // what a tap on a slot opens
    std::vector<NamedAction> handlers{};        // sound handlers, panels
    std::vector<TapLine> tap_lines{};           // what taps on drawn things say
    std::vector<RefusalLine> refusal_lines{};   // what refused drops say where they land
    FinishRow finish{};
    std::vector<HintRow> hints{};  // earliest unsolved step first
    std::vector<NameRow> names{};  // what players call the objects that take focus

    // ---- sounds and hooks ----
    Named<AudioSource> pickup_sound{};  // played by every pickup
    Named<AudioSource> zoom_sound{};    // played on opening and closing, or none
    std::string close_up_line{};        // printed by every close-up tap ("click"), or none
    Steps on_zoom_open{};               // after the window is shown
    Steps on_zoom_close{};              // after the window is hidden
    // Played by every refused drop as it glides home and by every Refuse step.
    Named<AudioSource> refusal_sound{"Menu_Refusal_Sound"};
    // The icon of a message notice: default none and transparent.
    Action message_icon{};
    // Runs before a drag moves the slot; returns true when it handled the drag itself.
    std::function<bool(int slot)> on_drag;
    // Runs at the end of every drop handler, after its rows (while the fill has not ended it).
    SlotAction after_drop_rows{};
    // The line said when the item of slot `dragged` is refused on the item of slot `onto` in
    // the bar; none when empty.
    std::function<std::string(int dragged, int onto)> bar_refusal_line;
    // The pickup sound plays before the notice's fadeout is scheduled, not after.
    bool pickup_sound_before_fadeout = false;

    // ---- the clock ----
    // It stands still while the instruction panel is shown, so it starts when the panel is
    // first closed (none named: at start-up), and while any other panel listed here is shown.
    Named<SceneObject> instructions{};
    std::vector<Named<SceneObject>> clock_stands_behind{};  // help panels

    // ---- the frame step ----
    // The bar's clear rule, the notice's fade-away and the stacks run before the finish check
    // (so also after the finish), or after the clock.
    bool bar_before_finish_check = true;
    bool refill_on_gap_every_frame = false;  // `Null_Check` after the clear rule
    bool fill_every_physics_step = false;    // `add_Sprite` in every physics step until the finish
    Action before_finish_check{};            // level work that goes on after the finish
};

}  // namespace ge
