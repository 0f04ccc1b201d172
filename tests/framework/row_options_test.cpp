// Row options that let each level say what its tables say: which drop handlers test a row,
// placements that keep the item, rows that never succeed, stacks used up when every place is
// set, and pickups with their own sound or notice.

#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

class RowOptions : public FixtureWorld {
  protected:
    // Both accessors rely on the order of the fixture's drop table, stack row first and placement
    // row second. std::get throws std::bad_variant_access if the row at that index is of the other
    // kind.
    PlacementRow& key_row() { return std::get<PlacementRow>(level().rules.drops[1]); }
    StackRow& gem_row() { return std::get<StackRow>(level().rules.drops[0]); }
    // Sets both gem flags, takes the key into an empty bar so that it lands in slot 1, and then
    // enters the vault, where Door_PH is active and can be dropped on.
    void ready_key_in_slot_1() {
        level().Gem_1_Placed = level().Gem_2_Placed = true;
        take_key();
        go_vault();
    }
};

TEST_F(RowOptions, ARowLimitedToSomeSlotsIsNotTestedByTheOthers) {
    ready_key_in_slot_1();
    // Slot 1 is left out, so its drop must skip the row altogether: neither the success line nor
    // the refusal line appears, which sets this apart from a row that was tested and failed.
    key_row().slots = {2, 3};
    drop_slot_at(1, game.object("Door_PH").position());
    EXPECT_FALSE(game.logged("door_opened"));
    EXPECT_FALSE(game.logged("door_Still_Locked"));
    EXPECT_EQ(shown(1), "fixture_key");
}

TEST_F(RowOptions, APlacementThatKeepsTheItemSendsItHomeAndTheLastStepStillRuns) {
    ready_key_in_slot_1();
    key_row().consume = false;
    int after = 0;
    // The callback receives the slot number counted from 1, while Slot_Child below is indexed from
    // 0, so slot 1's home is Slot_Child[0].
    level().rules.after_drop_rows = [&](int n) { after = n; };
    drop_slot_at(1, game.object("Door_PH").position());
    EXPECT_TRUE(game.logged("door_opened"));
    EXPECT_EQ(shown(1), "fixture_key");
    EXPECT_EQ(slot(1).object().position(), level().Slot_Child[0]->position());
    EXPECT_EQ(after, 1);
}

TEST_F(RowOptions, ARowWithoutAPlaceholderNeverSucceeds) {
    ready_key_in_slot_1();
    // With no placeholder there is no place to hit, so even a drop right on the door ends in the
    // row's failure line.
    key_row().placeholder = {};
    drop_slot_at(1, game.object("Door_PH").position());
    EXPECT_TRUE(game.logged("door_Still_Locked"));
}

TEST_F(RowOptions, AStackUsedUpWhenEveryPlaceIsSetKeepsItsIconUntilThen) {
    level().rules.stacks[0].use_up_when_all_placed = true;
    gem_row().log_slot = false;
    take_gem(1);
    go_vault();
    game.frames(7);
    level().Gem_Count = 1;  // one held, two places: the icon stays for the second place
    level().Gem_1_Placed = false;
    drop_slot_at(1, game.object("Gem_PH_1").position());
    EXPECT_EQ(level().Gem_Count, 0);
    EXPECT_EQ(shown(1), "fixture_gem");
    // The first drop brought the count to 0 but left the icon, as the second place was still
    // empty. Holding one gem again allows the second drop, which fills the last place and clears
    // the slot.
    level().Gem_Count = 1;
    drop_slot_at(1, game.object("Gem_PH_2").position());
    EXPECT_EQ(shown(1), "");
    EXPECT_FALSE(game.logged("slot_1 (UiImage)"));
}

TEST_F(RowOptions, PickupsCanHaveTheirOwnSoundNoSoundOrNoPanel) {
    struct Case {
        const char* what;
        std::function<void(PickupRow&)> set;
        const char* sound;  // the request, or "" for none
        bool panel;
    };
    const Case cases[] = {
        {"the level's", [](PickupRow&) {}, "play pickup effects", true},
        {"its own",
         [&](PickupRow& r) {
             // The new sound name has to be wired to the level before it can play. The lambda
             // calls level() when it runs, so it reaches the level loaded for this case.
             r.sound = "Door_Open_Audio";
             level().wire(r.sound);
         },
         "play door_open effects", true},
        {"silent", [](PickupRow& r) { r.silent = true; }, "", true},
        {"no panel", [](PickupRow& r) { r.show_panel = false; }, "play pickup effects", false},
        {"no notice", [](PickupRow& r) { r.notice = false; }, "play pickup effects", false},
    };
    for (const Case& c : cases) {
        game.load("fixture");
        // Applied after the load, because each case starts from a freshly loaded fixture and
        // changes its first pickup row before the key is taken.
        c.set(level().rules.pickups[0]);
        game.engine.headless_host().requests.clear();
        take_key();
        const auto& requests = game.engine.headless_host().requests;
        // Tests the first character, which is the terminating zero for "", so an empty string
        // means that no request at all is expected.
        if (*c.sound)
            EXPECT_EQ(requests, std::vector<std::string>{c.sound}) << c.what;
        else
            EXPECT_TRUE(requests.empty()) << c.what;
        EXPECT_EQ(game.object("Notification_").active_self(), c.panel) << c.what;
        EXPECT_EQ(shown(1), "fixture_key") << c.what;
    }
}

// Counts the delayed calls pending when a sound plays: the notice's fadeout is one of them.
class PendingAtSound : public SoundService {
  public:
    explicit PendingAtSound(Engine& engine) : engine_(engine) {}
    void play(std::string_view, std::string_view, bool) override {
        pending.push_back(engine_.pending_calls());
    }
    void stop(std::string_view, std::string_view) override {}
    void set_mixer_parameter(std::string_view, std::string_view, float) override {}
    std::vector<std::size_t> pending;

  private:
    Engine& engine_;
};

TEST_F(RowOptions, TheSoundCanPlayBeforeTheNoticesFadeoutIsScheduled) {
    for (bool sound_first : {false, true}) {
        game.load("fixture");
        PendingAtSound sound(game.engine);
        // The service is a plain pointer to a local of this iteration, so it has to point back to
        // the headless host before that local is destroyed.
        game.engine.services().sound = &sound;
        level().rules.pickup_sound_before_fadeout = sound_first;
        const std::size_t before = game.engine.pending_calls();
        take_key();
        ASSERT_EQ(sound.pending.size(), 1u);
        // If the sound comes first, the pending count is unchanged when play() runs; otherwise the
        // fadeout is already queued and the count is one higher.
        EXPECT_EQ(sound.pending[0], before + (sound_first ? 0 : 1)) << sound_first;
        game.engine.services().sound = &game.engine.headless_host();
    }
}

}  // namespace
}  // namespace ge::testing
