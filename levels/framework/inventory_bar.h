#pragma once
// The inventory bar, written once: the slot list and the slot images that mirror it, stacks
// and their count labels, dragging an item out of its slot and dropping it through the level's
// rows, and the steps rows run. The levels' controllers and the four-slot prototype build on it.

#include <string>
#include <string_view>
#include <vector>

#include "levels/framework/drop_targets.h"
#include "levels/framework/level_rules.h"
#include "levels/framework/named_fields.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace ge {

class InventoryBar : public Component {
  public:
    static constexpr int kSlots = 8;  // the bar of every level

    void declare_fields() override;
    void start() override;
    // The list, the glides and shakes under way, the drop being handled.
    void sync_state(StateIo& io) override;

    // ---- the list and the slots ----
    std::vector<UiImage*> Slots;
    std::vector<Named<UiImage>> slot;                 // slot_1 ..
    std::vector<Named<SceneObject>> slot_parent;      // slot_1_parent ..: each slot's cell
    std::vector<Named<SceneObject>> Slot_Child;       // Slot_1_Child ..: each slot's home
    Named<SceneObject> Ideal_Parent{"Ideal_Parent"};  // the drag container

    void pickup(UiImage* item);  // appends and hides; no refill
    void add_Sprite();           // the fill: ends the handler while the bar is not full
    void remove_Sprite();        // the clear rule
    void Null_Check();           // refill on gap
    bool holds(const UiImage* item) const;
    bool holds(std::string_view icon_name) const;
    // An item whose icon shows this sprite, as its slot does.
    bool holds_sprite(std::string_view sprite) const;
    void remove_from_slots(const UiImage* item);  // first occurrence, if any

    // ---- stacks ----
    Stack* stack(std::string_view tag);
    // Empty stacks leave the list; each stack's count shows over the first slot showing its
    // icon, and its other labels are blank.
    void upkeep_stacks();

    // ---- drag and drop ----
    void drag_slot(int n);
    void drop_slot(int n);
    bool is_view_only(std::string_view sprite) const;
    void send_home(int n);
    // What lies on top of the room when a drop is let go; a bar alone has no close-ups.
    virtual DropCover drop_cover() const { return {}; }

    // ---- steps ----
    void apply(const Steps& steps, int slot = 0);
    // A short line for the player; a bar without a notice has nowhere to show it.
    virtual void say(const std::string& line) { (void)line; }
    // A reward line, kept its few seconds like a pickup notice.
    virtual void announce(const std::string& line) { say(line); }
    // The refusal sound, a short shake of `shaken` (if any) and the line (if any).
    void refuse(SceneObject* shaken, const std::string& line);
    // A short sideways shake; the object ends where it stood.
    void shake(SceneObject& object);
    static constexpr double kShakeSeconds = 0.35;
    // The drawing of slot N shakes where it is drawn; the slot itself stays home.
    void shake_slot(int n);
    // The sideways offset of a shake with `left` seconds to go.
    static float shake_dx(double left);
    void print(const std::string& line) { engine().log().write(line); }
    // Operations that steps call or schedule but this component does not have.
    std::vector<std::string> unknown_operations() const;
    // Wires a name given to a row after the scene was loaded.
    template <class T>
    void wire(Named<T>& use) {
        use.ptr = component_of<T>(use.name.empty() ? nullptr : engine().scene()->find(use.name));
    }

    LevelRules rules;

  protected:
    Operations bar_operations() const;
    // Every name the rules use becomes a field; a controller adds the names of its own rows.
    virtual void name_rows();
    template <class T>
    void need(Named<T>& use) {
        names_.need(this, use);
    }
    void need(Steps& steps);

    // Moves the slot image back under its cell, in its place among the cell's children.
    void back_under_cell(int n);
    // A drop sent back: the slot is home at once, its drawing glides there from where it was
    // let go; a refused one (placed nowhere) shakes there first, with the refusal sound.
    void glide_home(int n);
    void advance_glides();
    void advance_shakes();
    // The fill ended the running handler: return at once.
    bool handler_ended() const { return engine().handler_ending(); }

  private:
    void use_up(int n, UiImage* icon, bool log_slot, bool refill);
    void drop_on_stack(const StackRow& row, int n);
    // A refused drop let go on a drawn thing says the first refusal line that fits there.
    void say_refusal(const std::string& icon, Vec2 released);
    // A gliding slot's cell is drawn over the other cells, so a drop let go over a cell to its
    // right shakes in sight; it goes back to its place when the glide ends.
    void raise_cell(int n);
    // The slot whose cell holds an item at `at`, other than slot `other_than`; 0 when none.
    int item_cell_at(Vec2 at, int other_than) const;
    void lower_cell(int n);
    Vec2 home(int n) const;

    NamedFields names_;
    std::vector<std::string> step_operations_;  // what Call and Later steps name
    std::vector<Vec2> start_positions_;
    std::vector<std::size_t> cell_index_;  // each slot image's place among its cell's children
    std::vector<std::size_t> cell_order_;  // each cell's place in the bar
    std::vector<double> glide_left_;       // seconds each slot's drawing still glides home
    std::vector<double> refused_left_;     // seconds each slot still shakes before its glide
    std::vector<Vec2> let_go_;             // where each gliding slot was let go, from home
    bool drop_taken_ = false;              // the drop being handled was placed somewhere
    struct Shaking {
        SceneObject* object = nullptr;
        Vec2 origin{};  // its local position before the shake
        double left = 0.0;
    };
    std::vector<Shaking> shakes_;
};

}  // namespace ge
