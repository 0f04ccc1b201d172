// The five dials: each tap shows the next entry of its cycle; what is off the cycle stays.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene_sprite.h"
#include "tests/widgets/widget_scene.h"
#include "widgets/number_safe.h"
#include "widgets/symbol_buttons.h"

namespace ge::testing {
namespace {

// A tappable dial object "Dial" carrying `parts`, with a caption child and a hidden palette.
std::string dial_scene(const std::string& parts) {
    // `parts` lands between the SceneSprite and the closing bracket, so it has to be one or more
    // whole components without a trailing comma. The dial carries both a UiImage and a SceneSprite
    // so that one scene serves widgets that change either.
    return R"({"name": "dial", "objects": [
      {"name": "Dial", "pos": [300, 300], "size": [120, 120], "components": [
        {"type": "UiImage", "sprite": "Memory_Button"},
        {"type": "SceneSprite", "sprite": "sym_b1"},
        )" +
           parts + R"(],
       "children": [
        {"name": "Hidden_Caption", "shown": false, "components": [{"type": "TextLabel", "text": "x"}]},
        {"name": "Caption", "components": [{"type": "TextLabel", "text": "0"}]}]},
      {"name": "Palette", "shown": false, "children": [
        {"name": "red", "components": [{"type": "UiImage", "sprite": "Color_Red"}]},
        {"name": "green", "components": [{"type": "UiImage", "sprite": "Color_Green"}]},
        {"name": "blue", "components": [{"type": "UiImage", "sprite": "Color_Blue"}]},
        {"name": "yellow", "components": [{"type": "UiImage", "sprite": "Color_Yellow"}]},
        {"name": "Voilet", "components": [{"type": "UiImage", "sprite": "Color_Violet"}]}]}]})";
}

// Gives the button component that calls `op` on the dial itself; the widget has to sit on the same
// object for the call to reach it.
std::string clicked(const std::string& op) {
    return R"({"type": "Button", "on_click": [{"target": "Dial", "op": ")" + op + R"("}]})";
}

using Show = std::function<void(WidgetScene&, const std::string&)>;
using Shown = std::function<std::string(WidgetScene&)>;

// The next six functions put an entry on the dial and read it back past the widget. They let the
// same tests run on dials that show a scene sprite, an image or a caption.
const Show show_scene_sprite = [](WidgetScene& s, const std::string& name) {
    s.component<SceneSprite>("Dial").sprite = s.sprite(name);
};
const Shown scene_sprite_shown = [](WidgetScene& s) {
    return std::string(sprite_name(s.component<SceneSprite>("Dial").sprite));
};
const Show show_image = [](WidgetScene& s, const std::string& name) {
    s.component<UiImage>("Dial").sprite = s.sprite(name);
};
const Shown image_shown = [](WidgetScene& s) {
    return std::string(sprite_name(s.component<UiImage>("Dial").sprite));
};
// Writes through the same caption() lookup that the reader below uses, so both touch the same
// label.
const Show show_caption = [](WidgetScene& s, const std::string& text) {
    caption(s.object("Dial"))->text = text;
};
const Shown caption_shown = [](WidgetScene& s) { return caption(s.object("Dial"))->text; };

struct Dial {
    std::string name;
    std::string parts;  // the widget and the button bound to it
    Show show;
    Shown shown;
    std::vector<std::string> cycle;
    std::vector<std::string> off_cycle;
};

// GoogleTest finds this by its name and the type's namespace. Without it a failing parameter would
// be printed as raw bytes.
void PrintTo(const Dial& dial, std::ostream* out) {
    *out << dial.name;
}

// Has to stay below the show and shown objects: variables in one source file are initialised from
// top to bottom, and the rows copy them. Later tests pick rows by index, 0 for Symbol_Buttons and
// 3 for Number_Safe, so a new row belongs at the end.
const std::vector<Dial> kDials = {
    {"Symbol_Buttons",
     clicked("Symbol_Change") +
         R"(, {"type": "Symbol_Buttons", "fields": {"rend": "Dial", "SYMBOL_BUTTON": "Dial"}})",
     show_scene_sprite,
     scene_sprite_shown,
     {"sym_b1", "sym_b2", "sym_b3", "sym_b4", "sym_b5"},
     {"Color_Red", "Lever_Up"}},
    {"Color_Swap_Script",
     clicked("swap_Color") + R"(, {"type": "Color_Swap_Script", "fields": {"but": "Dial"}})",
     show_image,
     image_shown,
     {"Color_Blue", "Color_Red", "Color_Green", "Color_Yellow", "Color_Violet"},
     {"sym_b1", "Memory_Button"}},
    {"Lever_Switch_Script",
     clicked("Lever_Switch") + R"(, {"type": "Lever_Switch_Script",
        "fields": {"Lever_Switch_B": "Dial"},
        "values": {"Lever_Up": "Lever_Up", "Lever_Down": "Lever_Down"}})",
     show_image,
     image_shown,
     {"Lever_Down", "Lever_Up"},
     {"lev low", "Color_Red"}},
    {"Number_Safe",
     clicked("Num_Switch") + R"(, {"type": "Number_Safe", "fields": {"but": "Dial"}})",
     show_caption,
     caption_shown,
     {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
     {"seven", "", "3.5", "4a"}},
    {"Paper_Clue_Script",
     clicked("Text_Switch") + R"(, {"type": "Paper_Clue_Script", "fields": {"button": "Dial"}})",
     show_caption,
     caption_shown,
     {"G", "H", "Q", "J", "B", "F"},
     {"g", "A", "GH", ""}},
};

class CyclingButton : public ::testing::TestWithParam<Dial> {};

TEST_P(CyclingButton, EachTapShowsTheNextEntryOfTheCycle) {
    const Dial& dial = GetParam();
    WidgetScene scene(dial_scene(dial.parts));
    ASSERT_TRUE(scene.loaded());
    // Sets each entry directly instead of relying on the tap before it, so one wrong step fails
    // once and does not shift the rest. The modulo makes the last entry lead to the first: with
    // five entries, (4 + 1) % 5 is 0.
    for (std::size_t i = 0; i < dial.cycle.size(); ++i) {
        dial.show(scene, dial.cycle[i]);
        scene.tap("Dial");
        EXPECT_EQ(dial.shown(scene), dial.cycle[(i + 1) % dial.cycle.size()])
            << "after " << dial.cycle[i];
    }
}

// Nothing is set between the taps here, so each one starts from what the widget itself left
// behind. Starting at the second entry makes the wrap fall inside the run rather than at its end.
TEST_P(CyclingButton, AFullRoundOfTapsReturnsToTheStart) {
    const Dial& dial = GetParam();
    WidgetScene scene(dial_scene(dial.parts));
    ASSERT_TRUE(scene.loaded());
    dial.show(scene, dial.cycle[1]);
    for (std::size_t i = 0; i < dial.cycle.size(); ++i) scene.tap("Dial");
    EXPECT_EQ(dial.shown(scene), dial.cycle[1]);
}

// The entries include near misses: "3.5" and "4a" start with a digit, "GH" starts with a letter of
// the cycle and "g" differs just in case. A widget that matched a prefix or ignored case would
// move on from them.
TEST_P(CyclingButton, WhatIsOffTheCycleNeverChanges) {
    const Dial& dial = GetParam();
    WidgetScene scene(dial_scene(dial.parts));
    ASSERT_TRUE(scene.loaded());
    for (const std::string& off : dial.off_cycle) {
        dial.show(scene, off);
        // Two taps, so a first tap that changes hidden state and a second that shows it would also
        // be caught.
        scene.tap("Dial");
        scene.tap("Dial");
        EXPECT_EQ(dial.shown(scene), off);
    }
}

// The dial's name becomes part of the test name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Dials, CyclingButton, ::testing::ValuesIn(kDials),
                         [](const auto& info) { return info.param.name; });

// The first tap starts from sym_b1, which is on the cycle, and the second from Color_Red, which is
// not. Both have to be logged, so the count is 2.
TEST(SymbolButtons, LogsClickOnEveryTapEvenOffTheCycle) {
    WidgetScene scene(dial_scene(kDials[0].parts));
    ASSERT_TRUE(scene.loaded());
    scene.tap("Dial");
    show_scene_sprite(scene, "Color_Red");
    scene.tap("Dial");
    EXPECT_EQ(scene.log_count("click"), 2);
}

// Dial A wires symbol_1 to Color_Red and B wires nothing, yet after loading both hold sym_b1
// there: start-up overwrites what the scene set.
TEST(SymbolButtons, StartUpLoadsTheSameFiveSymbolsInEveryDialWhateverTheSceneWired) {
    WidgetScene scene(R"({"name": "two", "objects": [
      {"name": "A", "components": [{"type": "SceneSprite"},
        {"type": "Symbol_Buttons", "fields": {"rend": "A"}, "values": {"symbol_1": "Color_Red"}}]},
      {"name": "B", "components": [{"type": "SceneSprite"},
        {"type": "Symbol_Buttons", "fields": {"rend": "B"}}]}]})");
    ASSERT_TRUE(scene.loaded());
    auto& a = scene.component<Symbol_Buttons>("A");
    auto& b = scene.component<Symbol_Buttons>("B");
    // Arrays of pointers to the five separate members, so the loop can go through them by index.
    const Setting<const Sprite*>* as[] = {&a.symbol_1, &a.symbol_2, &a.symbol_3, &a.symbol_4,
                                          &a.symbol_5};
    const Setting<const Sprite*>* bs[] = {&b.symbol_1, &b.symbol_2, &b.symbol_3, &b.symbol_4,
                                          &b.symbol_5};
    for (int i = 0; i < 5; ++i) {
        const Sprite* loaded = scene.sprite("sym_b" + std::to_string(i + 1));
        // Compares pointers, not names: both dials have to hold the very sprite object that the
        // scene hands out for that name.
        EXPECT_EQ(as[i]->value, loaded);
        EXPECT_EQ(bs[i]->value, loaded);
        // Without this the comparisons above could pass on sprites that were never found.
        EXPECT_FALSE(loaded->missing);
    }
}

// A caption read as a whole number: 9 or more becomes 0, anything else counts up by one.
TEST(NumberSafe, CountsTheCaptionValueUpAndWrapsFromNineOrMore) {
    struct Case {
        const char* shown;
        const char* next;
    };
    // "12" tests that the wrap is "9 or more" and not "equal to 9". "-1" gives "0" by counting up,
    // not by wrapping, and "-5" gives "-4", so negative values are read with their sign.
    const Case cases[] = {{"9", "0"}, {"12", "0"}, {"-1", "0"}, {"-5", "-4"}, {"0", "1"}};
    WidgetScene scene(dial_scene(kDials[3].parts));
    ASSERT_TRUE(scene.loaded());
    for (const Case& c : cases) {
        // The scene is shared by all the cases, so the caption is set before each tap to drop the
        // result of the case before.
        show_caption(scene, c.shown);
        scene.tap("Dial");
        EXPECT_EQ(caption_shown(scene), c.next) << "from " << c.shown;
        // The widget's stored number has to agree with the caption it has just written.
        EXPECT_EQ(std::to_string(scene.component<Number_Safe>("Dial").num.value), c.next);
    }
}

// The tap on "4" stores 5. The tap on "four" then has to leave both that 5 and the caption alone,
// rather than falling back to 0.
TEST(NumberSafe, ACaptionThatIsNoWholeNumberLeavesTheValueAsItWas) {
    WidgetScene scene(dial_scene(kDials[3].parts));
    ASSERT_TRUE(scene.loaded());
    show_caption(scene, "4");
    scene.tap("Dial");
    show_caption(scene, "four");
    scene.tap("Dial");
    EXPECT_EQ(scene.component<Number_Safe>("Dial").num.value, 5);
    EXPECT_EQ(caption_shown(scene), "four");
}

// The caption is the first shown text label: the hidden one before it is passed over.
TEST(NumberSafe, RewritesTheShownCaptionOnly) {
    WidgetScene scene(dial_scene(kDials[3].parts));
    ASSERT_TRUE(scene.loaded());
    // The dial starts at "0", so one tap shows "1" in the visible label, while the hidden one
    // keeps its "x".
    scene.tap("Dial");
    EXPECT_EQ(scene.component<TextLabel>("Caption").text, "1");
    EXPECT_EQ(scene.component<TextLabel>("Hidden_Caption").text, "x");
}

}  // namespace
}  // namespace ge::testing
