#pragma once
// The memory sequence: six toggle buttons to be pressed down in the order 1 to 6. A press in
// turn lights red; a press out of turn sounds wrong and brings every button up again. Each
// button's click runs its press handler and then its order guard. Once solved, nothing reacts.

#include <array>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/fields.h"
#include "platform/ui.h"

namespace ge {

class Memory__Script : public Component {
  public:
    static constexpr std::string_view kTypeName = "Memory__Script";
    std::string_view type_name() const override { return kTypeName; }
    const Operations& operations() const override;

    static constexpr int kButtons = 6;

    FieldArray<Button, kButtons> B{this, "B"};                  // B1 .. B6
    FieldArray<Animator, kButtons> B_Anim{this, "B", "_Anim"};  // B1_Anim .. B6_Anim
    Field<SceneObject> star{this, "star"};
    Field<SceneObject> GEM{this, "GEM"};
    Field<SceneObject> Gem_Pickup_Particle{this, "Gem_Pickup_Particle"};
    Field<AudioSource> Wrong{this, "Wrong"};
    Field<AudioSource> Magic_aUDIO{this, "Magic_aUDIO"};

    // Press handlers button_1 .. button_6.
    template <int N>
    void button() {
        press_handler(N);
    }
    // Order guards: B1_Reset, and B3_Reset .. B6_Reset.
    void B1_Reset();
    template <int N>
    void B_Reset() {
        run_guard(N);
    }
    void Click_b1();

    // Whether button n (1 to 6) is down: b1_Clicked .. b6_Clicked.
    bool clicked(int n) const { return clicked_[n - 1]; }
    void sync_state(StateIo& io) override {
        io.value("clicked", clicked_);
        io.value("solved", solved_);
    }

  private:
    void press_handler(int n);
    void run_guard(int n);
    void press(int n);
    void release(int n);
    void tint(int n, Color color);
    bool all_down(int from, int to) const;
    bool all_up(int from, int to) const;
    int run_from_first() const;
    void solve();

    std::array<bool, kButtons> clicked_{};
    bool solved_ = false;
};

}  // namespace ge
