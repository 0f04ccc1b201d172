#pragma once
// Loads a rewarded ad, shows it if it is already loaded, and logs its events. The reward is
// only logged: nothing in the game depends on it.

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"

namespace ge {

class Reward_ad_ : public Component {
  public:
    static constexpr std::string_view kTypeName = "Reward_ad_";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;

    // Runs once, right after the load started: shows the ad only if it is ready by then.
    void UserChoseToWatchAd();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(const AdReward& reward);
    void HandleRewardedAdClosed();

  private:
    std::unique_ptr<RewardedAd> rewardedAd;
};

}  // namespace ge
