/*
 * Creates one full-width banner when the component starts and logs what happens to it. Starting
 * leads to the request, which reads the unit id from the settings, asks the engine's ad service
 * for a view, attaches the handlers and only then loads. The view is a member that the loaded
 * handler reads back for its size, so that handler needs a banner requested first.
 */
#include "shell/adaptive_admob.h"

#include "platform/decimal.h"
#include "platform/engine.h"
#include "shell/shell_settings.h"

namespace ge {

void adaptiveAdmob::start() {
    if (!engine().services().ads)
        return engine().log().write("adaptiveAdmob: the host has no ad service");
    RequestBanner();
}

void adaptiveAdmob::RequestBanner() {
    const auto unit = ShellSettings(engine()).text("ads.full_width_banner_unit_id");
    // Checked again because this can be called without start(). A missing unit id ends the request
    // without a log line.
    if (!unit || !engine().services().ads) return;
    // A second request replaces the view held here, which destroys the earlier one.
    bannerView = engine().services().ads->create_banner(*unit, AdSize::full_width_banner(),
                                                        AdPosition::bottom);
    using Event = BannerView::Event;
    // The handlers capture this component and are attached before load_ad, so no result can arrive
    // ahead of them.
    bannerView->add_handler(Event::loaded, [this](const AdEvent&) { HandleAdLoaded(); });
    bannerView->add_handler(Event::failed_to_load,
                            [this](const AdEvent& e) { HandleAdFailedToLoad(e.message); });
    bannerView->add_handler(Event::opening, [this](const AdEvent&) { HandleAdOpened(); });
    bannerView->add_handler(Event::closed, [this](const AdEvent&) { HandleAdClosed(); });
    bannerView->add_handler(Event::left_application,
                            [this](const AdEvent&) { HandleAdLeftApplication(); });
    bannerView->load_ad(AdRequest{});
}

void adaptiveAdmob::HandleAdLoaded() {
    engine().log().write("HandleAdLoaded event received");
    engine().log().write("Ad Height: " + decimal(bannerView->height_in_pixels()) +
                         ", width: " + decimal(bannerView->width_in_pixels()));
}

void adaptiveAdmob::HandleAdFailedToLoad(const std::string& message) {
    engine().log().write("HandleFailedToReceiveAd event received with message: " + message);
}

void adaptiveAdmob::HandleAdOpened() {
    engine().log().write("HandleAdOpened event received");
}
void adaptiveAdmob::HandleAdClosed() {
    engine().log().write("HandleAdClosed event received");
}
void adaptiveAdmob::HandleAdLeftApplication() {
    engine().log().write("HandleAdLeftApplication event received");
}

}  // namespace ge
