#pragma once
// A tiny level for the play-script tests: three rooms with switches, an item, a covered chest,
// a three-slot bar, a dial, a counter and a delayed hint, driven by one probe script.

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/ui.h"
#include "play_script/play_script.h"

namespace tiny {

class Probe_Script : public ge::Component {
  public:
    static constexpr std::string_view kTypeName = "Probe_Script";
    std::string_view type_name() const override { return kTypeName; }
    const ge::Operations& operations() const override;

    ge::FieldArray<ge::UiImage, 3> slot{this, "slot_"};
    ge::FieldArray<ge::SceneObject, 3> room{this, "Room_"};
    ge::Field<ge::SceneObject> Barrel_Obj{this, "Barrel_Obj"};
    ge::Field<ge::SceneObject> Dial{this, "Dial"};
    ge::Field<ge::TextLabel> Counter{this, "Counter_Label"};
    ge::Field<ge::SceneObject> Hint{this, "Hint"};
    ge::Setting<int> Count{this, "Count"};

    void Take_Barrel();
    void Turn();
    void Count_Up();
    void Dropped();
    void Reveal_Later();
    void Reveal();
    void Goto_Room_1() { show_room(0); }
    void Goto_Room_2() { show_room(1); }
    void Goto_Room_3() { show_room(2); }

  private:
    void show_room(int index);
};

// The probe's scene; rooms 2 and 3 start hidden.
extern const char* const kSceneJson;

// A game on the tiny scene, one frame stepped so that start-ups have run.
struct Game {
    Game();
    ge::ContentLibrary content;
    ge::ComponentRegistry registry;
    ge::Engine engine{content, registry};
    ge::play::Runner runner{engine};

    // Parses and plays a script named walk.play.
    ge::play::RunResult play(const std::string& text);
    // Checks one condition as written after `expect`.
    ge::play::Runner::Outcome check(const std::string& condition);
};

}  // namespace tiny
