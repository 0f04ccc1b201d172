// The ad components against the game's own ad service: what is requested, in which order, what
// is logged and when, and what is drawn.

#include "shell/game_ad_service.h"
#include "shell/shell_settings.h"
#include "shell_fixture.h"

namespace shell_test {
namespace {

// Runs three ad components in a small scene and compares what the ad service was asked, what
// reached the log and what is drawn with exact lists. The fixture's start() puts a service into
// the engine before the scene loads, so requests made at start-up are recorded. Stepping the
// engine then brings the callbacks, which ad_log() picks out of the log. The engine holds a plain
// pointer while the fixture owns the service, so scene and service must be taken down in that
// order. The last two tests use the session's own service, and then none.
const char* kAdsScene = R"({"objects": [
  {"name": "Ads", "components": [{"type": "Admob"}, {"type": "adaptiveAdmob"}, {"type": "Reward_ad_"}]}
]})";

// Matched as beginnings of log lines, so the entries that end in "message: " or "for " accept
// whatever text follows them.
const std::vector<std::string> kHandlerLines = {
    "HandleAdLoaded event received",
    "HandleFailedToReceiveAd event received with message: ",
    "HandleAdOpened event received",
    "HandleAdClosed event received",
    "HandleAdLeftApplication event received",
    "HandleRewardedAdLoaded event received",
    "HandleRewardedAdFailedToLoad event received with message: ",
    "HandleRewardedAdOpening event received",
    "HandleRewardedAdFailedToShow event received with message: ",
    "HandleRewardedAdRewarded event received for ",
    "HandleRewardedAdClosed event received"};

// Owns the service for one test. TearDown loads an empty scene first, so the components are gone
// before the service member is destroyed along with the fixture.
class Ads : public ShellTest {
  protected:
    // Installs the service before the scene starts, so the components use it.
    void start(ge::GameAdService::Behaviour behaviour) {
        // Assigning here destroys the service of an earlier start(), so a test that starts twice
        // must empty the scene in between.
        service = std::make_unique<ge::GameAdService>(engine, behaviour);
        engine.services().ads = service.get();
        load_text(kAdsScene);
    }
    void TearDown() override { engine.load_scene_text(R"({"objects": []})", "empty", report); }

    // The log lines any ad handler wrote.
    std::vector<std::string> ad_log() const {
        // Keeps the log's order and full text, so tests can compare both the sequence and the
        // messages.
        std::vector<std::string> out;
        for (const std::string& line : engine.log().lines())
            for (const std::string& start : kHandlerLines)
                if (line.rfind(start, 0) == 0 || line.rfind("Ad Height: ", 0) == 0) {
                    out.push_back(line);
                    // One copy per line is enough. The "Ad Height: " check does not depend on the
                    // prefix, so without the break such a line would be added eleven times, once
                    // for each entry.
                    break;
                }
        return out;
    }
    // Reads the id through the same settings as the game, so expected lists follow the file. A key
    // without a value gives "?" instead of reading an empty optional.
    std::string unit(const char* key) { return ge::ShellSettings(engine).text(key).value_or("?"); }

    ge::LoadReport report;
    std::unique_ptr<ge::GameAdService> service;
};

TEST_F(Ads, StartUpRequestsInOrderAndTheRewardedAdIsNotReadyYet) {
    start({});
    // No frame has been stepped, so all of this happens while the scene loads. Banners and
    // rewarded ads share one count, which makes the rewarded ad number 3. Its readiness is asked
    // straight after its load, hence the "no" at the end.
    const std::vector<std::string> expected = {
        "initialize",
        "create banner 1 unit " + unit("ads.fixed_banner_unit_id") + " size 320x100 at 0,-1350",
        "banner 1: load",
        "create banner 2 unit " + unit("ads.full_width_banner_unit_id") +
            " size full-width at bottom",
        "banner 2: handler loaded",
        "banner 2: handler failed_to_load",
        "banner 2: handler opening",
        "banner 2: handler closed",
        "banner 2: handler left_application",
        "banner 2: load",
        "create rewarded 3 unit " + unit("ads.rewarded_unit_id"),
        "rewarded 3: handler loaded",
        "rewarded 3: handler failed_to_load",
        "rewarded 3: handler opening",
        "rewarded 3: handler failed_to_show",
        "rewarded 3: handler earned_reward",
        "rewarded 3: handler closed",
        "rewarded 3: load",
        "rewarded 3: is loaded? no",
    };
    EXPECT_EQ(service->requests(), expected);
}

TEST_F(Ads, CallbacksComeInALaterFrameAndOnlyLog) {
    start({});
    // A load must not call back from inside the request; the first lines come with the step below.
    EXPECT_TRUE(ad_log().empty());
    engine.step(1.0 / 60);
    // Two banners load, but just one HandleAdLoaded is expected, because the fixed banner
    // registered no handlers. The height and width are those of the full-width banner.
    EXPECT_EQ(ad_log(), (std::vector<std::string>{"HandleAdLoaded event received",
                                                  "Ad Height: 100, width: 1920",
                                                  "HandleRewardedAdLoaded event received"}));
}

TEST_F(Ads, ARewardedAdNotLoadedAtStartUpIsNeverShown) {
    start({});
    // Gives the load ample time to finish, to show that readiness is asked once at start-up and a
    // later load does not bring the ad up.
    run_for(5);
    EXPECT_FALSE(service->rewarded_showing());
    for (const std::string& r : service->requests()) EXPECT_NE(r, "rewarded 3: show");
    for (const std::string& line : ad_log())
        EXPECT_NE(line, "HandleRewardedAdOpening event received");
}

TEST_F(Ads, FailedLoadsAreLoggedWithTheMessageExceptTheFixedBannersWhichHasNoHandlers) {
    ge::GameAdService::Behaviour empty;
    // Loads fail with these messages after 3 frames for banners and 1 for the rewarded ad. The
    // rewarded failure is therefore logged first, although it was requested last.
    empty.banner = {false, "No fill", 3};
    empty.rewarded = {false, "Network error", 1};
    start(empty);
    run_for(0.1);
    EXPECT_EQ(ad_log(),
              (std::vector<std::string>{
                  "HandleRewardedAdFailedToLoad event received with message: Network error",
                  "HandleFailedToReceiveAd event received with message: No fill"}));
}

TEST_F(Ads, LoadedBannersAreDrawnAsMarkedAreasOfTheRequestedSizeAndPosition) {
    start({});
    // The service's own drawing belongs to no scene object, so a null object tells its "AD" labels
    // from the scene's text.
    auto ad_rects = [&] {
        std::vector<std::string> out;
        for (const ge::DrawItem& item : engine.draw_list())
            if (!item.object && item.kind == ge::DrawItem::Kind::text && item.text == "AD")
                out.push_back(std::to_string(int(item.rect.y)));
        return out;
    };
    EXPECT_TRUE(ad_rects().empty());  // not loaded yet
    engine.step(1.0 / 60);
    bool fixed = false, bottom = false;
    for (const ge::DrawItem& item : engine.draw_list()) {
        if (item.object || item.kind != ge::DrawItem::Kind::rect) continue;
        const ge::Rect r = item.rect;
        // The custom position lies above the canvas; the banner is kept on screen at its edge.
        fixed = fixed || (r.x == 0 && r.y == 0 && r.w == 320 && r.h == 100);
        // The canvas is 1920 by 1080, so a banner 100 high at the bottom starts at 1080 - 100 =
        // 980.
        bottom = bottom || (r.x == 0 && r.y == 980 && r.w == 1920 && r.h == 100);
    }
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(bottom);
    EXPECT_EQ(ad_rects().size(), 2u);
}

TEST_F(Ads, TappingTheBannerOpensItAndItsEventsAreLogged) {
    start({});
    engine.step(1.0 / 60);
    // The point lies in the bottom banner, which covers y from 980 to 1080. The step before is
    // needed because the banner is not there until it has loaded.
    tap_at({960, 1030});
    engine.step(1.0 / 60);
    const auto log = ad_log();
    // The load lines come earlier in the log, so just the last three entries are compared.
    EXPECT_EQ(std::vector<std::string>(log.end() - 3, log.end()),
              (std::vector<std::string>{"HandleAdOpened event received",
                                        "HandleAdLeftApplication event received",
                                        "HandleAdClosed event received"}));
}

TEST_F(Ads, ARewardedAdReadyAtStartUpIsShownAndItsRewardOnlyLogged) {
    struct Row {
        ge::AdReward reward;
        std::string line;
    };
    const Row rows[] = {
        {{10, "coins"}, "HandleRewardedAdRewarded event received for 10 coins"},
        {{2.5, "gems"}, "HandleRewardedAdRewarded event received for 2.5 gems"},
    };
    for (const Row& row : rows) {
        // Lines of the previous row would otherwise satisfy the logged() check below.
        engine.log().clear();
        ge::GameAdService::Behaviour ready;
        // With no frames to wait, the ad is ready when the component asks during start-up, so show
        // is already the last request when start() returns.
        ready.rewarded.load_frames = 0;
        ready.reward = row.reward;
        start(ready);
        EXPECT_EQ(service->requests().back(), "rewarded 3: show");
        EXPECT_TRUE(service->rewarded_showing());
        engine.step(1.0 / 60);
        EXPECT_TRUE(logged("HandleRewardedAdOpening event received"));

        tap_at({960, 300});  // outside its close button: the ad keeps every press
        EXPECT_TRUE(service->rewarded_showing());
        const ge::Rect close = ge::GameAdService::rewarded_close_button();
        tap_at(close.centre());
        EXPECT_FALSE(service->rewarded_showing());
        // The reward and the closing are reported in the frame after the press, with the reward
        // first.
        engine.step(1.0 / 60);
        const auto log = ad_log();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
                  (std::vector<std::string>{row.line, "HandleRewardedAdClosed event received"}));
        EXPECT_EQ(engine.time_scale(), 1.0f);
        // Empties the scene before the next row's start() replaces the service. The call gtest
        // makes at the end just loads an empty scene once more.
        TearDown();
    }
}

TEST_F(Ads, ADroppedHandleHearsNothingAndAHandleOutlivingTheServiceDoesNothing) {
    // Made directly rather than through start(), so no ad component adds requests or handlers of
    // its own.
    service = std::make_unique<ge::GameAdService>(engine, ge::GameAdService::Behaviour{});
    int heard = 0;
    auto count = [&](const ge::AdEvent&) { ++heard; };
    auto banner = service->create_banner("b", ge::AdSize::fixed(320, 100), ge::AdPosition::top);
    banner->add_handler(ge::BannerView::Event::loaded, count);
    banner->load_ad({});
    banner.reset();  // before its callback is due
    // A default banner load reports after one step, as the tests above show; two steps leave room
    // for a late callback.
    engine.step(1.0 / 60);
    engine.step(1.0 / 60);
    EXPECT_EQ(heard, 0);

    banner = service->create_banner("b", ge::AdSize::fixed(320, 100), 10, 10);
    auto rewarded = service->create_rewarded_ad("r");
    // Both handles are still held, so the calls below reach them with no service behind them. Each
    // must do nothing, and the queries must answer "not loaded" and a height of 0.
    service.reset();
    banner->add_handler(ge::BannerView::Event::loaded, count);
    banner->load_ad({});
    rewarded->add_handler(ge::RewardedAd::Event::opening, count);
    rewarded->load_ad({});
    rewarded->show();
    EXPECT_FALSE(rewarded->is_loaded());
    EXPECT_EQ(banner->height_in_pixels(), 0.0f);
    engine.step(1.0 / 60);
    EXPECT_EQ(heard, 0);
}

TEST_F(ShellTest, TheSessionsOwnAdServiceServesTheComponentsAndOutlivesTheirScene) {
    // The services hold the general interface; the cast gets at requests(), which these checks
    // need.
    auto* installed = dynamic_cast<ge::GameAdService*>(engine.services().ads);
    ASSERT_NE(installed, nullptr);
    load_text(kAdsScene);
    // One service shared by the three components, stepped by the engine itself.
    EXPECT_EQ(installed->requests().front(), "initialize");
    EXPECT_EQ(installed->requests().back(), "rewarded 3: is loaded? no");
    run_for(2);  // the settings file's load times
    EXPECT_TRUE(logged("HandleRewardedAdLoaded event received"));

    load_text(R"({"objects": []})");
    // The same pointer after a scene change shows that the service does not belong to the scene.
    EXPECT_EQ(engine.services().ads, installed);
    EXPECT_TRUE(engine.draw_list().empty());  // the banners went with their components
}

TEST_F(ShellTest, WithoutAnAdOrPushServiceTheComponentsSaySoAndDoNothing) {
    // Cleared before the scene loads, because the components look for their services as they
    // start.
    engine.services().ads = nullptr;
    engine.services().push = nullptr;
    load_text(R"({"objects": [{"name": "Shell", "components": [{"type": "Admob"},
        {"type": "adaptiveAdmob"}, {"type": "Reward_ad_"}, {"type": "PushNotificationController"}]}]})");
    run_for(1);
    for (const char* line :
         {"Admob: the host has no ad service", "adaptiveAdmob: the host has no ad service",
          "Reward_ad_: the host has no ad service",
          "PushNotificationController: the host has no push service"})
        EXPECT_TRUE(logged(line)) << line;
}

}  // namespace
}  // namespace shell_test
