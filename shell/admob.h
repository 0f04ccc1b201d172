#pragma once
// Starts the advertising service and requests the fixed 320 x 100 banner.

#include <memory>

#include "platform/ads.h"
#include "platform/component.h"

namespace ge {

class Admob : public Component {
  public:
    static constexpr std::string_view kTypeName = "Admob";
    std::string_view type_name() const override { return kTypeName; }
    void start() override;

    void RequestBanner();

  private:
    std::unique_ptr<BannerView> bannerView;
};

}  // namespace ge
