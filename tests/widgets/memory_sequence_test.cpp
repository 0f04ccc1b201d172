// The memory sequence, played by tapping its six buttons: each tap runs the button's press
// handler and then its order guard, as the scene binds them.

#include <gtest/gtest.h>

#include <string>

#include "platform/animator.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/memory_script.h"

namespace ge::testing {
namespace {

std::string button(int n) {
    const std::string b = "B" + std::to_string(n);
    const std::string x = std::to_string(100 + 120 * n);
    std::string clicks = R"({"target": "Memory", "op": "button_)" + std::to_string(n) + R"("})";
    // Button 2 is bound to its press handler alone; the other five also call their order guard.
    // The order of the two entries matters, since the handler has to run before the guard looks at
    // the result.
    if (n != 2) clicks += R"(, {"target": "Memory", "op": ")" + b + R"(_Reset"})";
    return R"({"name": ")" + b + R"(", "pos": [)" + x + R"(, 300], "size": [100, 100],
      "components": [{"type": "UiImage", "sprite": "Memory_Button"},
        {"type": "Button", "on_click": [)" +
           clicks + R"(]},
        {"type": "Animator", "states": {"but_)" +
           std::to_string(n) + R"(_Click": {"length": 0.1},
                                        "but_)" +
           std::to_string(n) + R"(_release": {"length": 0.1}}}]},)";
}

// The gem and its particles start hidden, so their being shown can stand for the solution. The
// "fields" entries tie each animator reference of the script to the button of the same number.
std::string memory_scene() {
    std::string s = R"({"name": "memory", "objects": [)";
    for (int n = 1; n <= 6; ++n) s += button(n);
    s += R"(
      {"name": "star", "components": [{"type": "UiImage", "sprite": "Memory_Star", "raycast": false}]},
      {"name": "GEM", "shown": false, "components": [{"type": "UiImage", "sprite": "Memory_Gem"}]},
      {"name": "Gem_Pickup_Particle", "shown": false,
       "components": [{"type": "ParticleSystem", "sprite": "Sparkle"}]},
      {"name": "Wrong", "components": [{"type": "AudioSource", "clip": "wrong"}]},
      {"name": "Magic_aUDIO", "components": [{"type": "AudioSource", "clip": "magic"}]},
      {"name": "Memory", "components": [{"type": "Memory__Script", "fields": {
        "B1_Anim": "B1", "B2_Anim": "B2", "B3_Anim": "B3",
        "B4_Anim": "B4", "B5_Anim": "B5", "B6_Anim": "B6"}}]}]})";
    return s;
}

class MemoryPuzzle : public WidgetScene {
  public:
    MemoryPuzzle() : WidgetScene(memory_scene()) {}

    // Spaces are skipped, so a sequence can be grouped for reading: "66 123456" is eight taps.
    void press(const std::string& buttons) {
        for (char c : buttons)
            if (c != ' ') tap(std::string("B") + c);
    }
    // One letter per button: '-' up, 'R' down and lit red, 'D' down and unlit, '!' up but red.
    std::string buttons() {
        std::string out;
        for (int n = 1; n <= 6; ++n) {
            const std::string b = "B" + std::to_string(n);
            // Up or down is read from the animator: down means the button's click state is the
            // current one, and any other state counts as up.
            const bool down =
                component<Animator>(b).current_state() == "but_" + std::to_string(n) + "_Click";
            // An exact comparison with pure red, so a button of any other colour counts as unlit.
            const bool red = component<UiImage>(b).color == Color{1, 0, 0, 1};
            out += down ? (red ? 'R' : 'D') : (red ? '!' : '-');
        }
        return out;
    }
    bool solved() { return object("GEM").active_self(); }
};

// The presses to make, the picture buttons() has to give afterwards, how often the wrong sound has
// played, and whether the gem is shown.
struct Sequence {
    const char* presses;
    const char* buttons;
    int wrong;
    bool solved;
};

void PrintTo(const Sequence& s, std::ostream* out) {
    *out << "presses " << s.presses;
}

class MemorySequence : public ::testing::TestWithParam<Sequence> {};

TEST_P(MemorySequence, LeavesTheButtonsAsAPlayerSeesThem) {
    const Sequence& s = GetParam();
    MemoryPuzzle puzzle;
    ASSERT_TRUE(puzzle.loaded());
    puzzle.press(s.presses);
    EXPECT_EQ(puzzle.buttons(), s.buttons);
    EXPECT_EQ(puzzle.sounds("wrong"), s.wrong);
    EXPECT_EQ(puzzle.solved(), s.solved);
}

// In "213456" the 2 is wrong, the 1 is accepted, the 3 is wrong and clears it, and 4, 5 and 6 are
// wrong against an empty run: five sounds. In "41" and "21" the wrong press comes first, so the 1
// after it starts a new run and stays lit. In "1233" the second 3 releases the first without a
// sound.
INSTANTIATE_TEST_SUITE_P(
    Presses, MemorySequence,
    ::testing::Values(Sequence{"123456", "RRRRRR", 0, true}, Sequence{"12345", "RRRRR-", 0, false},
                      // Out of turn: wrong, and every button comes up, the one pressed too.
                      Sequence{"13", "------", 1, false}, Sequence{"1235", "------", 1, false},
                      Sequence{"124", "------", 1, false}, Sequence{"12346", "------", 1, false},
                      Sequence{"41", "R-----", 1, false}, Sequence{"66 123456", "RRRRRR", 2, true},
                      // No out-of-turn press counts towards the solution.
                      Sequence{"213456", "------", 5, false}, Sequence{"21", "R-----", 1, false},
                      // A down button pressed again is released and white.
                      Sequence{"11", "------", 0, false}, Sequence{"61 1", "------", 1, false},
                      // Releasing the last of a run leaves the run below it down.
                      Sequence{"1233", "RR----", 0, false},
                      Sequence{"123455", "RRRR--", 0, false}));

// Also holds that the solved state is final: the taps and the hint call afterwards may not change
// a button or add a sound.
TEST(MemorySequenceSolved, ShowsTheGemHidesTheStarAndLocksEveryButton) {
    MemoryPuzzle puzzle;
    ASSERT_TRUE(puzzle.loaded());
    puzzle.press("123456");
    EXPECT_FALSE(puzzle.object("star").active_self());
    EXPECT_TRUE(puzzle.object("GEM").active_self());
    EXPECT_TRUE(puzzle.object("Gem_Pickup_Particle").active_self());
    EXPECT_EQ(puzzle.sounds("magic"), 1);
    for (int n = 1; n <= 6; ++n)
        EXPECT_FALSE(puzzle.component<Button>("B" + std::to_string(n)).interactable);

    puzzle.press("6 1 3");
    // Called on the script directly, not through a button, so the buttons being locked does not
    // stop it; the script has to ignore it by itself.
    puzzle.engine().call(puzzle.component<Memory__Script>("Memory"), "Click_b1");  // the hint
    // Longer than the one second after which the hint's delayed call would run, so a late effect
    // would show in the checks below.
    puzzle.wait(1.5);
    EXPECT_EQ(puzzle.buttons(), "RRRRRR");
    EXPECT_EQ(puzzle.sounds("wrong"), 0);
    EXPECT_EQ(puzzle.sounds("magic"), 1);
}

// The button shows as 'D' and not 'R', since this call puts it down without lighting it. The waits
// bracket the delay: still down at 0.9 seconds, up at 1.1.
TEST(MemorySequenceClickB1, HoldsButtonOneDownForOneSecondUnlit) {
    MemoryPuzzle puzzle;
    ASSERT_TRUE(puzzle.loaded());
    puzzle.engine().call(puzzle.component<Memory__Script>("Memory"), "Click_b1");
    EXPECT_EQ(puzzle.buttons(), "D-----");
    puzzle.wait(0.9);
    EXPECT_EQ(puzzle.buttons(), "D-----");
    puzzle.wait(0.2);
    EXPECT_EQ(puzzle.buttons(), "------");
}

// Released in the meantime, the delayed press handler finds button 1 up and presses it in turn.
TEST(MemorySequenceClickB1, ReleasedMeanwhileTheDelayedCallPressesItAgain) {
    MemoryPuzzle puzzle;
    ASSERT_TRUE(puzzle.loaded());
    auto& memory = puzzle.component<Memory__Script>("Memory");
    puzzle.engine().call(memory, "Click_b1");
    puzzle.engine().call(memory, "Click_b1");
    // The second call finds the button down and releases it, so it is up well before the delay has
    // passed.
    EXPECT_EQ(puzzle.buttons(), "------");
    puzzle.wait(1.1);
    // Red this time, unlike after Click_b1 itself: the delayed call is an ordinary press, and
    // button 1 is the right first one.
    EXPECT_EQ(puzzle.buttons(), "R-----");
}

}  // namespace
}  // namespace ge::testing
