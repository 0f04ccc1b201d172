#pragma once
// What every level controller carries beyond the bar, written once: the pickup notice and its
// fades, rooms, the zoom window and close-ups, the hover cursor, the escape clock, the frame
// step and the finish. A level derives from LevelController, fills `rules` with its tables in
// its constructor, and writes C++ only for what no row can say: its own checks in
// `level_frame_step` and its puzzles.

#include <string>
#include <string_view>
#include <vector>

#include "levels/framework/hint_giver.h"
#include "levels/framework/inventory_bar.h"
#include "platform/fields.h"
#include "platform/focus.h"

namespace ge {

// The frame step's fade-away, three seconds ahead. While the clock stands still (time scale 0)
// each one falls due at the same moment after the resume, and each restart of the 1 s fade
// takes a frame's step at once: after kEnough of them any notice, even at alpha 255, is worn to
// nothing, so more would change nothing the player sees and are not queued.
class FadeAwaySchedule {
  public:
    static constexpr int kEnough = 2000;  // 255 * (59/60)^2000 is far below 1/255
    bool wanted(double clock) {
        if (clock != clock_) {
            clock_ = clock;
            queued_ = 0;
        }
        if (queued_ >= kEnough) return false;
        ++queued_;
        return true;
    }
    void sync_state(StateIo& io) {
        io.value("clock", clock_, -1.0, 1e7);
        io.value("queued", queued_, 0, kEnough);
    }

  private:
    double clock_ = -1.0;
    int queued_ = 0;
};

class LevelController : public InventoryBar, public HintGiver, public FocusHelper {
  public:
    // What a field of this type is called in messages; each level has its own type name.
    static constexpr std::string_view kTypeName = "LevelController";
    void start() override;
    void update() override;  // the frame step
    void fixed_update() override;

    Field<ScrollBar> Scroll_Bar{this, "Scroll_Bar"};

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
    // A line of the room or close-up on screen, taken down when the player leaves it; pickup
    // notices and reward lines keep their few seconds across room and zoom changes.
    void say(const std::string& line) override;
    void announce(const std::string& line) override { post_message_notice(line); }
    void fadeout();  // notice up: alpha 255 over 0.1 s, unscaled
    void fadeIN();   // notice away: alpha 0 over 1 s, scaled
    void schedule_fade_away() {
        if (fade_aways_.wanted(engine().time())) invoke_later("fadeIN", 3.0);
    }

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
    // While a close-up is open only its window and the bar take drops.
    DropCover drop_cover() const override;
    void Zoom_Window();
    void Zoom_Window_Exit();
    // A close-up from a tap in a room: nothing while a window is open.
    void view_close_up(const Steps& show);
    void static_view(int n);
    // The players' name of the item slot N shows, from `rules.names`; empty when none.
    std::string item_name(int n) const;
    void OnPointerOver();
    void OnPointerExit();
    void OnPointerDown();

    // ---- escape clock and finish ----
    Field<TextLabel> Time_Text{this, "Time_Text"};
    Field<SceneObject> Time_Notification_Panel{this, "Time_Notification_Panel"};
    // The game clock at start-up, moved on by the time the clock stood still.
    float Start_Time = 0.0f;
    bool finished = false;

    void update_clock();
    // The instructions or a help panel is shown.
    bool clock_stands_still() const;
    void finish();  // the finish row
    // Every slot stops taking taps and drags.
    void lock_slots();

    // ---- hints ----
    // The first row of `rules.hints` that applies now; nullptr when none does or the level is
    // finished. Its action, read when the scene loaded, is `hint_action(*row)`.
    const HintRow* current_hint() const;
    const play::Script& hint_action(const HintRow& row) const;
    // A press of the hint button: the nudge, then the answer on the same step; counted.
    std::string ask_hint();
    int hints_used = 0;
    Current hint_for_script() const override;
    bool escaped() const override { return finished; }
    std::string state_fingerprint() const override;
    std::vector<WiringProblem> check_wiring(const Scene& scene) override;
    // The bar, the notice's fade-aways, the clock, the window and the hints; a level adds its
    // own counts and flags in `sync_level_state`.
    void sync_state(StateIo& io) final;

    // ---- keyboard focus (focus_names.cpp) ----
    std::string player_name(const SceneObject& object) const override;
    bool holdable(const SceneObject& object) const override;
    void drop_targets(std::vector<SceneObject*>& out) const override;
    bool closes(const SceneObject& object) const override;
    // The name rows' objects, wired from the scene; a row naming what the scene lacks is a
    // problem of the load.
    void check_names(const Scene& scene, std::vector<WiringProblem>& problems);

  protected:
    // The operations every level has, plus those generated from its rows. A level's own
    // operations() returns level_operations().with(its puzzle operations).
    Operations level_operations() const;
    void name_rows() override;
    // The level's own checks, after the clock, in every frame step until the finish.
    virtual void level_frame_step() {}
    virtual void sync_level_state(StateIo&) {}

  private:
    std::vector<play::Script> hint_actions_;  // one per hint row, read at load
    const HintRow* last_hint_ = nullptr;      // the step the last press was about
    FadeAwaySchedule fade_aways_;
    double started_at_ = 0.0;     // the game clock at start-up
    double stood_still_ = 0.0;    // seconds the clock stood still since
    double clock_seen_at_ = 0.0;  // the game clock at the last clock step
    std::vector<Graphic*> notice_graphics() const;
    std::vector<Graphic*> notice_group_;  // what fadeout and fadeIN fade, gathered at start-up
    void bar_frame_step();
    void reapply_room_placeholders();
    SceneObject* shown_room() const;  // the background on screen, or none
    // Takes the notice down when it shows a line said in `left`.
    void take_down_line_of(const SceneObject* left);
    bool line_spoken_ = false;          // the notice shows a line said in a room or close-up
    SceneObject* line_view_ = nullptr;  // ... this one (none: the level's only room)
};

// The notice's four graphics, in the order they fade: up to 255 over 0.1 s ignoring the time
// scale, or away to 0 over 1 s of scaled time.
enum class NoticeFade { up, away };
void fade_notice_group(const std::vector<Graphic*>& group, NoticeFade fade);
void fade_notice_group(UiImage& notif, UiImage& slots, TextLabel& status, UiImage& items,
                       NoticeFade fade);

// "Xm : Ys" for seconds elapsed, from the total rounded to whole seconds.
std::string clock_text(float elapsed_seconds);
// "1 hint", "2 hints": the finish panel's count of hints used.
std::string hints_used_text(int hints);

}  // namespace ge
