/*
 * Initialises the ad service and loads one fixed-size banner.
 */
#include "shell/admob.h"

#include "platform/engine.h"
#include "shell/shell_settings.h"

namespace ge {

void Admob::start() {
    if (!engine().services().ads) return engine().log().write("Admob: the host has no ad service");
    // The completion callback is empty: the banner is requested without waiting for it.
    engine().services().ads->initialize([] {});
    RequestBanner();
}

// No handlers: the fixed banner's failures go unlogged.
void Admob::RequestBanner() {
    const auto unit = ShellSettings(engine()).text("ads.fixed_banner_unit_id");
    if (!unit || !engine().services().ads) return;
    // GameAdService clamps y = -1350 to 0, the top edge.
    bannerView = engine().services().ads->create_banner(*unit, AdSize::fixed(320, 100), 0, -1350);
    bannerView->load_ad(AdRequest{});
}

}  // namespace ge
