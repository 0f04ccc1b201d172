// Drops that land on what a player sees as the target, and the answer every refusal gets: the
// refusal sound, a shake of what refused and a line on the notice.

#include "tests/framework/fixture_world.h"

namespace ge::testing {
namespace {

constexpr const char* kRefusal = "play Refuse effects";

class DropAreas : public FixtureWorld {
  protected:
    // The door's drawing takes the key, each pedestal's drawing a gem.
    void SetUp() override {
        FixtureWorld::SetUp();
        auto& gems = std::get<StackRow>(level().rules.drops[0]).targets;
        gems[0].areas = {"Pedestal_1"};
        gems[1].areas = {"Pedestal_2"};
        key_row().areas = {"Door"};
        for (auto* areas : {&gems[0].areas, &gems[1].areas, &key_row().areas})
            level().wire(areas->front());
        take_key();
        take_gem(1);
        go_vault();
        game.frames(7);
        game.engine.headless_host().requests.clear();
    }
    bool refusal_played() { return game.requested(kRefusal); }
    PlacementRow& key_row() { return std::get<PlacementRow>(level().rules.drops[1]); }
};

// The door (300 x 500 around its placeholder) and the pedestals (160 x 200, below theirs).
TEST_F(DropAreas, ADropLandsOnTheDrawnAreaOrNearThePlaceholderAndNowhereElse) {
    struct Case {
        const char* where;
        int slot;
        Vec2 at;
        bool lands;
    };
    const Case cases[] = {
        {"door, top left corner of its drawing", 1, {1180, 370}, true},
        {"door, near its placeholder", 1, {1320, 690}, true},
        {"just below the door", 1, {1320, 880}, false},
        {"just left of the door", 1, {1160, 610}, false},
        {"pedestal, its foot", 2, {400, 790}, true},
        {"beside the pedestal", 2, {490, 700}, false},
    };
    key_row().consume = false;    // the key goes home
    level().Gem_2_Placed = true;  // the door needs both
    for (const Case& c : cases) {
        level().Gem_1_Placed = c.slot == 1;  // both set for the door, the first pedestal free
        level().Gem_Count = 2;               // one gem placed leaves one: the icon stays
        game.engine.log().clear();
        game.engine.headless_host().requests.clear();
        drop_slot_at(c.slot, c.at);
        const bool landed = c.slot == 1 ? game.logged("door_opened") : level().Gem_1_Placed;
        EXPECT_EQ(landed, c.lands) << c.where;
        EXPECT_EQ(refusal_played(), !c.lands) << c.where;
    }
}

TEST_F(DropAreas, AnAreaInARoomNotOnScreenTakesNothing) {
    level().Gem_1_Placed = level().Gem_2_Placed = true;
    go_hall();
    drop_slot_at(1, {1180, 370});
    EXPECT_TRUE(game.logged("door_Still_Locked"));
    EXPECT_FALSE(game.logged("door_opened"));
    EXPECT_TRUE(refusal_played());
}

// A drop placed by one row and tried by a later one (the bar moved the next item into the slot)
// was not refused.
TEST_F(DropAreas, APlacedDropIsNotAnsweredWithTheRefusalSound) {
    level().Slots = {&icon("Gem_Icon"), &icon("Key_Icon")};
    for (int i = 0; i < 7; ++i) level().Slots.push_back(&game.component<UiImage>("Door"));
    game.engine.guarded([&] { level().add_Sprite(); });
    drop_slot_at(1, game.object("Gem_PH_1").position());
    ASSERT_TRUE(level().Gem_1_Placed);
    EXPECT_TRUE(game.logged("door_Still_Locked"));
    EXPECT_FALSE(refusal_played());
}

class Refusals : public FixtureWorld {
  protected:
    std::string notice_text() { return game.component<TextLabel>("Intract_Text").text; }
    void run(Steps steps) {
        level().wire(steps.front().object);
        level().apply(steps);
    }
};

TEST_F(Refusals, RefuseAndSayAnswerWithTheirLineAndOnlyRefuseWithTheSoundAndTheShake) {
    struct Case {
        Step step;
        bool sound;
        const char* line;  // on the notice, or null for none
        bool shakes;
    };
    const Case cases[] = {
        {Refuse("Painting_Obj", "It doesn't open."), true, "It doesn't open.", true},
        {Refuse("Painting_Obj"), true, nullptr, true},
        {Refuse({}, "Not like that."), true, "Not like that.", false},
        {Say("It is locked."), false, "It is locked.", false},
    };
    SceneObject& painting = game.object("Painting_Obj");
    const Vec2 stands = painting.position();
    for (const Case& c : cases) {
        const std::string label = c.line ? c.line : "(no line)";
        game.component<TextLabel>("Intract_Text").text = "before";
        game.object("Notification_").set_active(false);
        game.engine.headless_host().requests.clear();
        run({c.step});
        EXPECT_EQ(game.requested(kRefusal), c.sound) << label;
        EXPECT_EQ(notice_text(), c.line ? c.line : "before") << label;
        EXPECT_EQ(game.object("Notification_").active_self(), c.line != nullptr) << label;
        float furthest = 0.0f;
        for (int i = 0; i < 30; ++i) {
            game.frames(1);
            furthest = std::max(furthest, distance(painting.position(), stands));
        }
        EXPECT_EQ(furthest > 4.0f, c.shakes) << label;
        EXPECT_EQ(painting.position(), stands) << label;  // the shake ends where it began
    }
}

TEST_F(Refusals, AShakeStartedAgainWhileShakingStillEndsWhereTheObjectStood) {
    SceneObject& painting = game.object("Painting_Obj");
    const Vec2 stands = painting.position();
    run({Refuse("Painting_Obj")});
    game.frames(3);
    ASSERT_NE(painting.position(), stands);
    run({Refuse("Painting_Obj")});
    game.seconds(1.0);
    EXPECT_EQ(painting.position(), stands);
}

}  // namespace
}  // namespace ge::testing
