#pragma once
// Requests the full-width banner at the bottom of the screen and logs its events.

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"

namespace ge {

class adaptiveAdmob : public Component {
  public:
    static constexpr std::string_view kTypeName = "adaptiveAdmob";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;

    void RequestBanner();

    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();

  private:
    std::unique_ptr<BannerView> bannerView;
};

}  // namespace ge
