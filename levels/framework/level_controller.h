#pragma once
// The mechanics every level controller carries, written once: the inventory bar, drag and drop
// through placement rows, the pickup notice and its fades, rooms, the zoom window and close-ups,
// the hover cursor, the escape clock and the finish steps. A level derives from LevelController,
// fills `rules` with its tables in its constructor, and writes its own frame step and finish
// from the pieces below.

#include <string>
#include <string_view>
#include <vector>

#include "levels/framework/rows.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

// The per-level tables and parameters.
struct LevelRules {
    int draggable_slots = 4;  // dragslot_1.. / drop_slot_1..
    std::string static_view_prefix = "StaticView_Slot_";
    int static_view_slots = 0;           // StaticView_Slot_1..
    std::vector<std::string> view_only;  // sprite names that dragging does not move

    std::vector<PickupRow> pickups;
    std::vector<DropRow> drops;  // tested in this order
    std::vector<RoomRow> rooms;
    std::vector<Field<SceneObject>*> backgrounds;   // every room's background
    std::vector<Field<SceneObject>*> placeholders;  // every placeholder a room switch sets
    std::vector<StaticViewRow> static_views;        // what a tap on a slot opens
    std::vector<NamedAction> handlers;              // sound handlers, viewers, panels, puzzles

    Field<AudioSource>* pickup_sound = nullptr;  // played by every pickup
    Field<AudioSource>* zoom_sound = nullptr;    // played on opening and closing, or none
    Action on_zoom_open;                         // after the window is shown
    Action on_zoom_close;                        // after the window is hidden
    // The icon of a message notice: default none and transparent.
    Action message_icon;
    // Runs before a drag moves the slot; returns true when it handled the drag itself.
    std::function<bool(int slot)> on_drag;
    // Runs at the end of every drop handler, after its rows (while the fill has not ended it).
    SlotAction after_drop_rows;
    // The pickup sound plays before the notice's fadeout is scheduled, not after.
    bool pickup_sound_before_fadeout = false;
};

class LevelController : public Component {
  public:
    static constexpr int kSlots = 8;

    void start() override;

    // ---- inventory bar ----
    std::vector<UiImage*> Slots;
    FieldArray<UiImage, kSlots> slot{this, "slot_"};
    FieldArray<SceneObject, kSlots> slot_parent{this, "slot_", "_parent"};
    FieldArray<SceneObject, kSlots> Slot_Child{this, "Slot_", "_Child"};
    Field<SceneObject> Ideal_Parent{this, "Ideal_Parent"};
    Field<ScrollBar> Scroll_Bar{this, "Scroll_Bar"};

    void pickup(UiImage* item);  // appends and hides; no refill
    void add_Sprite();           // the fill: ends the handler while fewer than eight are held
    void remove_Sprite();        // the clear rule
    void Null_Check();           // refill on gap
    bool holds(const UiImage* item) const;
    void remove_from_slots(const UiImage* item);  // first occurrence, if any

    // ---- drag and drop ----
    void drag_slot(int n);
    void drop_slot(int n);
    void static_view(int n);
    bool is_view_only(std::string_view sprite) const;
    void send_home(int n);

    // ---- pickup notice ----
    Field<SceneObject> Intract_Item{this, "Intract_Item"};
    Field<SceneObject> Intract_Text{this, "Intract_Text"};
    Field<SceneObject> Notification_{this, "Notification_"};
    Field<UiImage> notif{this, "notif"};
    Field<UiImage> Slots___{this, "Slots___"};
    Field<UiImage> Items{this, "Items"};
    Field<TextLabel> STATUS{this, "STATUS"};

    // `before_fade` runs between the message and the scheduled fadeout (the house level's sound).
    void post_item_notice(const Sprite* icon, const std::string& message,
                          const Action& before_fade = {}, bool show_panel = true);
    void post_message_notice(const std::string& message);
    void fadeout();  // notice up: alpha 255 over 0.1 s, unscaled
    void fadeIN();   // notice away: alpha 0 over 1 s, scaled
    void schedule_fade_away() { invoke_later("fadeIN", 3.0); }

    // ---- items ----
    void run_pickup(const PickupRow& row);
    void take_stack_item(Stack& stack, SceneObject& room_object);

    // ---- rooms, zoom window, cursor ----
    Field<SceneObject> Zoom_Window_Image{this, "Zoom_Window_Image"};
    bool Zoom_Window_Call = false;
    Setting<const Sprite*> mouse_texture{this, "mouse_texture"};
    Setting<int> cursor_Mode{this, "cursor_Mode"};
    Setting<Vec2> hotSpot{this, "hotSpot"};

    void switch_room(const RoomRow& row);
    void Zoom_Window();
    void Zoom_Window_Exit();
    // The close-up viewer pattern: optional "click", nothing while a window is open.
    void view_close_up(const Action& show, bool print_click);
    void OnPointerOver();
    void OnPointerExit();
    void OnPointerDown();

    // ---- escape clock and finish ----
    Field<TextLabel> Time_Text{this, "Time_Text"};
    Field<TextLabel> Your_Best_Time{this, "Your_Best_Time"};
    Field<SceneObject> Time_Notification_Panel{this, "Time_Notification_Panel"};
    float Start_Time = 0.0f;
    bool finished = false;

    void update_clock();
    // Yellow clock, and the best-time line repeating it.
    void freeze_clock_into_best_time(TextLabel& best_time_line);
    // The first button on or below each slot image stops taking clicks.
    void lock_slot_buttons();
    // The first pointer relay on or below slot images 1..count is switched off.
    void switch_off_slot_relays(int count);

    // ---- helpers for level code ----
    static void show(Field<SceneObject>& o) { o->set_active(true); }
    static void hide(Field<SceneObject>& o) { o->set_active(false); }
    void play(Field<AudioSource>& source) { source->play(); }
    void print(const std::string& line) { engine().log().write(line); }

    LevelRules rules;

  protected:
    // The operations every level has, plus those generated from its rows. A level's own
    // operations() returns level_operations().with(its puzzle operations).
    Operations level_operations() const;
};

// The notice's four graphics, in the order they fade: up to 255 over 0.1 s ignoring the time
// scale, or away to 0 over 1 s of scaled time.
enum class NoticeFade { up, away };
void fade_notice_group(UiImage& notif, UiImage& slots, TextLabel& status, UiImage& items,
                       NoticeFade fade);

// "Xm : Ys" for seconds elapsed: minutes truncated, seconds rounded half up.
std::string clock_text(float elapsed_seconds);

}  // namespace ge
