#pragma once
// Requests the full-width banner at the bottom of the screen and logs its events.

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"

namespace ge {

class GameAdService;

class adaptiveAdmob : public Component {
  public:
    static constexpr std::string_view kTypeName = "adaptiveAdmob";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;
    void update() override;

    void RequestBanner();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

  private:
    std::shared_ptr<GameAdService> service_;  // the game's own, when this engine had none
    std::unique_ptr<BannerView> bannerView;
};

}  // namespace ge
