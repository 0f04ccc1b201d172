// The symbol panel: read from its three dials every frame, solved with the telescope's order.

#include "tests/castle_first/castle_level.h"

namespace ge::testing {
namespace {

using SymbolPanel = CastleLevel;

// Brings the panel to a chosen state: place_buttons brings out dials 2 and 3, use_telescope
// reveals the order, and set_symbol turns one dial. Tests run a frame afterwards, since the panel
// is judged on the frame and not on the click.
class SymbolPanelCases : public CastleLevel {
  protected:
    // Clicks a dial until it shows the symbol (at most one round of five).
    void set_symbol(int button, const char* symbol) {
        // A dial is two objects: Symbol_B1 to Symbol_B3 carry the widget that is clicked, and
        // SYMBOL_1_Rend to SYMBOL_3_Rend hold the sprite that tells which symbol is showing.
        SceneObject& dial = object("Symbol_B" + std::to_string(button));
        auto* widget = dial.get<Symbol_Buttons>();
        auto* shown_sprite =
            object("SYMBOL_" + std::to_string(button) + "_Rend").get<SceneSprite>();
        // A dial already showing the symbol gets no click at all. The handler is called on the
        // widget itself, not through a tap.
        for (int i = 0; i < 5 && sprite_name(shown_sprite->sprite) != symbol; ++i)
            engine().call(*widget, "Symbol_Change");
        // A failed ASSERT leaves only this helper; the calling test carries on with the dial
        // wrongly set.
        ASSERT_EQ(sprite_name(shown_sprite->sprite), symbol);
    }
    // Both buttons are taken whatever the number. With 0 placed dials 2 and 3 stay hidden, with 1
    // dial 2 is out, and with 2 both are.
    void place_buttons(int how_many) {
        take({"Button_1_Pickup", "Button_2_Pickup"});
        run("Goto_3rd_BG");
        if (how_many > 0) drag_slot_to(1, "Button_1_PlaceHolder");
        if (how_many > 1) drag_slot_to(1, "Button_2_PlaceHolder");
        frames(1);
    }
    void use_telescope() {
        run("Key_Pick_Up");
        take_item("Telescope_PickUp", "Telescope_Icon");
        // The telescope's slot depends on what was taken before, so it is searched for. The
        // sprite's name begins with a small t, unlike the icon name given to take_item, and the
        // comparison minds the case.
        int n = 1;
        while (slot_sprite(n) != "telescope_Icon") ++n;
        run("StaticView_Slot_" + std::to_string(n));
        ASSERT_TRUE(shown("Telescope_Anim"));
        run("Telescope_Reveal");
        run("Zoom_Window_Exit");
    }
};

// The disc comes out only with B1, B2, B3 showing sym_b4, sym_b3, sym_b2, the telescope used
// and the disc not yet taken.
TEST_F(SymbolPanelCases, TheDiscComesOutOnlyWhenEveryConditionHolds) {
    struct Case {
        const char* b1;
        const char* b2;
        const char* b3;
        bool telescope;
        bool disc;
    };
    // The first row meets every condition. The next three each spoil one dial, and the last has
    // all dials right but no telescope, so each failure has a single cause.
    const Case cases[] = {
        {"sym_b4", "sym_b3", "sym_b2", true, true},   {"sym_b3", "sym_b3", "sym_b2", true, false},
        {"sym_b4", "sym_b4", "sym_b2", true, false},  {"sym_b4", "sym_b3", "sym_b1", true, false},
        {"sym_b4", "sym_b3", "sym_b2", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.b1 << " " << c.b2 << " " << c.b3 << " telescope " << c.telescope);
        SetUp();
        place_buttons(2);
        if (c.telescope) use_telescope();
        set_symbol(1, c.b1);
        set_symbol(2, c.b2);
        set_symbol(3, c.b3);
        frames(1);
        EXPECT_EQ(main().Symbol_Solved, c.disc);
        EXPECT_EQ(shown("Star_Bg_Obj"), c.disc);
        EXPECT_EQ(shown("Star_BG_Particle"), c.disc);
        EXPECT_EQ(shown("Globe_Particle"), c.disc);
    }
}

// A dial that is still hidden counts as a wrong symbol, whatever its display holds.
TEST_F(SymbolPanelCases, HiddenDialsCountAsWrong) {
    // With 0 placed dials 2 and 3 are both hidden; with 1 only dial 3 is.
    for (int placed = 0; placed <= 1; ++placed) {
        SCOPED_TRACE(placed);
        SetUp();
        place_buttons(placed);
        use_telescope();
        // The sprites are written straight to the displays, as hidden dials are not turned. The
        // numbers cross over because the solution does: display 2 wants symbol 3 and display 3
        // wants symbol 2.
        object("SYMBOL_2_Rend").get<SceneSprite>()->sprite = main().sym->symbol_3.value;
        object("SYMBOL_3_Rend").get<SceneSprite>()->sprite = main().sym->symbol_2.value;
        set_symbol(1, "sym_b4");
        frames(2);
        EXPECT_FALSE(main().Symbol_Solved);
        EXPECT_FALSE(shown("Star_Bg_Obj"));
    }
}

TEST_F(SymbolPanelCases, SymbolsSetBeforeTheTelescopeBringTheDiscTheFrameAfterTheReveal) {
    place_buttons(2);
    set_symbol(1, "sym_b4");
    set_symbol(2, "sym_b3");
    set_symbol(3, "sym_b2");
    // Several frames pass with the right symbols showing, so only the missing telescope can be
    // holding the disc back.
    frames(5);
    ASSERT_FALSE(shown("Star_Bg_Obj"));
    use_telescope();
    EXPECT_FALSE(shown("Star_Bg_Obj"));
    frames(1);
    EXPECT_TRUE(shown("Star_Bg_Obj"));
}

// Once the disc is taken the dials lock and the disc does not come back.
TEST_F(SymbolPanelCases, TakingTheDiscLocksTheDials) {
    place_buttons(2);
    use_telescope();
    set_symbol(1, "sym_b4");
    set_symbol(2, "sym_b3");
    set_symbol(3, "sym_b2");
    frames(1);
    take_item("Star_Bg_Pick_Up", "Star_Bg_Icon");
    // The dials still show the solution here, so this frame would bring the disc out again if its
    // having been taken did not count.
    frames(1);
    EXPECT_FALSE(shown("Star_Bg_Obj"));
    for (const char* dial : {"Symbol_B1", "Symbol_B2", "Symbol_B3"})
        EXPECT_FALSE(object(dial).get<Button>()->interactable) << dial;
}

TEST_F(SymbolPanel, TheZoomWindowPutsTheSymbolsUnderTheUiAndBack) {
    run("Goto_3rd_BG");
    run("Shield_Clue_View");
    // While the close-up is open the three symbols are on layer _BG; closing it must return each
    // one to MG.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(object("SYMBOL_" + std::to_string(n) + "_Rend").get<SceneSprite>()->layer, "_BG");
    run("Zoom_Window_Exit");
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(object("SYMBOL_" + std::to_string(n) + "_Rend").get<SceneSprite>()->layer, "MG");
}

}  // namespace
}  // namespace ge::testing

namespace ge::testing {
namespace {

// Adds nothing to the level but a suite name of its own. The dials are turned by taps here, so a
// button that has been locked really stops them.
class SolvedPanel : public CastleLevel {};

// Once the disc is out, the dials stop turning: the solution stays on the panel.
TEST_F(SolvedPanel, TheDialsStopTurningOnceTheDiscIsOut) {
    take({"Button_1_Pickup", "Button_2_Pickup"});
    run("Goto_3rd_BG");
    drag_slot_to(1, "Button_1_PlaceHolder");
    drag_slot_to(1, "Button_2_PlaceHolder");
    // Set by hand in place of taking the telescope and going through its close-up.
    main().Telescop_Symbol_Reveal = true;
    const char* wanted[] = {"sym_b4", "sym_b3", "sym_b2"};
    for (int b = 1; b <= 3; ++b) {
        const std::string dial = "Symbol_B" + std::to_string(b);
        auto* shows = object("SYMBOL_" + std::to_string(b) + "_Rend").get<SceneSprite>();
        for (int i = 0; i < 5 && sprite_name(shows->sprite) != wanted[b - 1]; ++i) tap(dial);
        // A dial must stay tappable after it is set, except when its symbol completed the solution
        // and the panel has already locked.
        EXPECT_TRUE(interactable(dial) || main().Symbol_Solved) << dial;
    }
    frames(1);
    ASSERT_TRUE(shown("Star_Bg_Obj"));
    for (int b = 1; b <= 3; ++b) {
        const std::string dial = "Symbol_B" + std::to_string(b);
        EXPECT_FALSE(interactable(dial)) << dial;
        tap(dial);
        EXPECT_EQ(
            sprite_name(object("SYMBOL_" + std::to_string(b) + "_Rend").get<SceneSprite>()->sprite),
            wanted[b - 1])
            << dial;
    }
}

}  // namespace
}  // namespace ge::testing
