#include "shell/admob.h"

#include "platform/engine.h"
#include "shell/game_ad_service.h"
#include "shell/shell_settings.h"

namespace ge {

void Admob::start() {
    GameAdService::for_engine(engine(), service_).initialize([] {});
    RequestBanner();
}

void Admob::update() {
    GameAdService::step_installed(engine());
}

// No handlers: the fixed banner's failures go unlogged.
void Admob::RequestBanner() {
    const auto unit = ShellSettings(engine()).text("ads.fixed_banner_unit_id");
    if (!unit) return;
    bannerView = engine().services().ads->create_banner(*unit, AdSize::fixed(320, 100), 0, -1350);
    bannerView->load_ad(AdRequest{});
}

}  // namespace ge
