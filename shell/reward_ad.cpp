/*
 * Runs one rewarded ad from start to finish and writes each of its events to the log. start()
 * creates the ad from the unit id in the settings file, attaches the handlers, begins the load and
 * then makes a single attempt to show it. The component owns the ad object, and the handlers do
 * nothing beyond logging.
 */
#include "shell/reward_ad.h"

#include "platform/decimal.h"
#include "platform/engine.h"
#include "shell/shell_settings.h"

namespace ge {

void Reward_ad_::start() {
    // The service is optional: a host without one gets a log line and no ad object is made.
    if (!engine().services().ads)
        return engine().log().write("Reward_ad_: the host has no ad service");
    AdService& ads = *engine().services().ads;
    const auto unit = ShellSettings(engine()).text("ads.rewarded_unit_id");
    // No message is needed here, because text() has already logged why the unit id is missing or
    // wrong.
    if (!unit) return;
    rewardedAd = ads.create_rewarded_ad(*unit);
    using Event = RewardedAd::Event;
    // Every handler is attached before load_ad, so an event raised as soon as the load begins
    // still finds its listener.
    rewardedAd->add_handler(Event::loaded, [this](const AdEvent&) { HandleRewardedAdLoaded(); });
    rewardedAd->add_handler(Event::failed_to_load,
                            [this](const AdEvent& e) { HandleRewardedAdFailedToLoad(e.message); });
    rewardedAd->add_handler(Event::opening, [this](const AdEvent&) { HandleRewardedAdOpening(); });
    rewardedAd->add_handler(Event::failed_to_show,
                            [this](const AdEvent& e) { HandleRewardedAdFailedToShow(e.message); });
    rewardedAd->add_handler(Event::earned_reward,
                            [this](const AdEvent& e) { HandleUserEarnedReward(e.reward); });
    rewardedAd->add_handler(Event::closed, [this](const AdEvent&) { HandleRewardedAdClosed(); });
    rewardedAd->load_ad(AdRequest{});
    UserChoseToWatchAd();
}

void Reward_ad_::UserChoseToWatchAd() {
    // The pointer is null when start() gave up early, so a call then does nothing.
    if (rewardedAd && rewardedAd->is_loaded()) rewardedAd->show();
}

void Reward_ad_::HandleRewardedAdLoaded() {
    engine().log().write("HandleRewardedAdLoaded event received");
}

void Reward_ad_::HandleRewardedAdFailedToLoad(const std::string& message) {
    engine().log().write("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void Reward_ad_::HandleRewardedAdOpening() {
    engine().log().write("HandleRewardedAdOpening event received");
}

void Reward_ad_::HandleRewardedAdFailedToShow(const std::string& message) {
    engine().log().write("HandleRewardedAdFailedToShow event received with message: " + message);
}

// The amount goes through decimal() to become text before it is joined with the reward's type.
void Reward_ad_::HandleUserEarnedReward(const AdReward& reward) {
    engine().log().write("HandleRewardedAdRewarded event received for " + decimal(reward.amount) +
                         " " + reward.type);
}

void Reward_ad_::HandleRewardedAdClosed() {
    engine().log().write("HandleRewardedAdClosed event received");
}

}  // namespace ge
