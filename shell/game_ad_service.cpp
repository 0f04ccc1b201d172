/*
 * Simulates an ad network inside the game: ads live in a map by id, and the handles given to
 * callers hold only that id and a way back to the service. A call on a handle is recorded and
 * changes the ad's state, while its events are queued and run from a later frame's step. Queued
 * work looks the ad up again by id, so an ad dropped in the meantime is passed over. The flags on
 * each ad decide what is drawn and which presses are taken.
 */
#include "shell/game_ad_service.h"

#include <algorithm>

#include "shell/shell_settings.h"

namespace ge {

namespace {

// The events as the requests name them.
const char* event_name(BannerView::Event e) {
    // Indexed by the enum's value, so the names must stay in the order of the enumerators and grow
    // with them.
    constexpr const char* kNames[] = {"loaded", "failed_to_load", "opening", "closed",
                                      "left_application"};
    return kNames[static_cast<int>(e)];
}
const char* event_name(RewardedAd::Event e) {
    constexpr const char* kNames[] = {"loaded",         "failed_to_load", "opening",
                                      "failed_to_show", "earned_reward",  "closed"};
    return kNames[static_cast<int>(e)];
}

}  // namespace

// ---- handles: each asks the service while it lives; once it is gone they do nothing ----

template <class Interface>
class GameAdService::Handle : public Interface {
  public:
    // `label` names the ad in the requests: "banner 2".
    Handle(GameAdService& service, int id, std::string label)
        : service_(&service), alive_(service.alive_), id_(id), label_(std::move(label)) {}
    // Dropping the handle removes the ad, its handlers and its picture. Callbacks already queued
    // for it then find no ad.
    ~Handle() override {
        if (GameAdService* s = service()) s->forget(id_);
    }
    void add_handler(typename Interface::Event event, AdHandler handler) override {
        GameAdService* s = service();
        if (!s) return;
        s->record(label_ + ": handler " + event_name(event));
        // The event's type picks the banner or the rewarded map by overload. Handlers of the same
        // event add up and run in the order they were added.
        if (Ad* a = s->ad(id_)) a->handlers(event)[event].push_back(std::move(handler));
    }
    void load_ad(const AdRequest&) override {
        if (GameAdService* s = service()) {
            s->record(label_ + ": load");
            s->load(id_);
        }
    }

  protected:
    // The weak pointer expires with the service's alive_, so the raw pointer is never followed
    // after that. alive_ is the service's last member and thus destroyed first, before the ads and
    // queued callbacks.
    GameAdService* service() const { return alive_.expired() ? nullptr : service_; }
    const Ad* ad() const {
        GameAdService* s = service();
        return s ? s->ad(id_) : nullptr;
    }
    int id() const { return id_; }
    const std::string& label() const { return label_; }

  private:
    GameAdService* service_;
    std::weak_ptr<GameAdService*> alive_;
    int id_;
    std::string label_;
};

class GameAdService::BannerHandle final : public Handle<BannerView> {
  public:
    using Handle::Handle;
    float height_in_pixels() const override { return ad() ? ad()->rect.h : 0.0f; }
    float width_in_pixels() const override { return ad() ? ad()->rect.w : 0.0f; }
};

class GameAdService::RewardedHandle final : public Handle<RewardedAd> {
  public:
    using Handle::Handle;
    bool is_loaded() const override {
        GameAdService* s = service();
        if (!s) return false;
        const bool loaded = ad() && ad()->loaded;
        // Asking is recorded too, so the request list shows whether the game checked before
        // showing.
        s->record(label() + ": is loaded? " + (loaded ? "yes" : "no"));
        return loaded;
    }
    void show() override {
        if (GameAdService* s = service()) {
            s->record(label() + ": show");
            s->show(id());
        }
    }
};

// ---- the service ----

GameAdService::Behaviour GameAdService::behaviour_from_settings(Engine& engine) {
    const ShellSettings settings(engine);
    Behaviour b;
    const std::pair<Format*, std::string> formats[] = {{&b.banner, "ad_service.banner."},
                                                       {&b.rewarded, "ad_service.rewarded."}};
    for (const auto& [format, prefix] : formats) {
        // The current value is passed as the fallback, which leaves the struct's defaults in place
        // for absent settings.
        format->fills = settings.flag(prefix + "fills", format->fills);
        format->failure_message =
            settings.text_or(prefix + "failure_message", format->failure_message);
        // A negative count becomes 0, which means loaded at once.
        format->load_frames =
            std::max(0, settings.whole(prefix + "load_frames", format->load_frames));
    }
    b.reward.amount = settings.number("ad_service.reward.amount", b.reward.amount);
    b.reward.type = settings.text_or("ad_service.reward.type", b.reward.type);
    return b;
}

GameAdService::GameAdService(Engine& engine, Behaviour behaviour)
    : engine_(&engine),
      behaviour_(std::move(behaviour)),
      queue_(engine),
      alive_(std::make_shared<GameAdService*>(this)) {
    // The engine now holds raw pointers to this object, and the destructor uses the engine to
    // remove them, so the engine must outlive the service.
    engine_->add_overlay(this);
    engine_->services().stepped.push_back(this);
}

GameAdService::~GameAdService() {
    Services& services = engine_->services();
    // Cleared only if it still points here, so another service installed since then stays.
    if (services.ads == this) services.ads = nullptr;
    std::erase(services.stepped, static_cast<FrameService*>(this));
    engine_->remove_overlay(this);
}

void GameAdService::initialize(std::function<void()> on_complete) {
    record("initialize");
    later(1, std::move(on_complete));
}

std::unique_ptr<BannerView> GameAdService::create_banner(const std::string& unit_id, AdSize size,
                                                         AdPosition position) {
    // A 320 x 100 banner at the bottom lands at x (1920 - 320) / 2 = 800 and y 1080 - 100 = 980.
    const bool top = position == AdPosition::top;
    const Rect rect = banner_rect(size);
    return add_banner(
        unit_id, size,
        {(kCanvasWidth - rect.w) / 2, top ? 0 : kCanvasHeight - rect.h, rect.w, rect.h},
        top ? "top" : "bottom");
}

std::unique_ptr<BannerView> GameAdService::create_banner(const std::string& unit_id, AdSize size,
                                                         int x, int y) {
    Rect rect = banner_rect(size);
    // Kept on screen: a corner outside the canvas is moved to its edge.
    rect.x = std::clamp(static_cast<float>(x), 0.0f, std::max(0.0f, kCanvasWidth - rect.w));
    // Asked for at 1800, 1050, a 320 x 100 banner moves to 1600, 980. The inner max keeps the
    // upper bound from falling below 0, which std::clamp requires, so an oversized banner starts
    // at 0. The record keeps the corner as asked.
    rect.y = std::clamp(static_cast<float>(y), 0.0f, std::max(0.0f, kCanvasHeight - rect.h));
    return add_banner(unit_id, size, rect, std::to_string(x) + "," + std::to_string(y));
}

Rect GameAdService::banner_rect(AdSize size) {
    return {0, 0, size.full_width ? kCanvasWidth : static_cast<float>(size.width),
            size.full_width ? kFullWidthBannerHeight : static_cast<float>(size.height)};
}

std::unique_ptr<BannerView> GameAdService::add_banner(const std::string& unit_id, AdSize size,
                                                      Rect rect, const std::string& where) {
    Ad ad;
    ad.unit_id = unit_id;
    ad.rect = rect;
    const int id = add_ad(std::move(ad));
    record("create banner " + std::to_string(id) + " unit " + unit_id + " size " +
           (size.full_width ? std::string("full-width")
                            : std::to_string(size.width) + "x" + std::to_string(size.height)) +
           " at " + where);
    return std::make_unique<BannerHandle>(*this, id, "banner " + std::to_string(id));
}

std::unique_ptr<RewardedAd> GameAdService::create_rewarded_ad(const std::string& unit_id) {
    Ad ad;
    ad.kind = Ad::Kind::rewarded;
    ad.unit_id = unit_id;
    const int id = add_ad(std::move(ad));
    record("create rewarded " + std::to_string(id) + " unit " + unit_id);
    return std::make_unique<RewardedHandle>(*this, id, "rewarded " + std::to_string(id));
}

int GameAdService::add_ad(Ad ad) {
    // Ids are not reused, so a callback queued for a forgotten ad cannot reach a newer one.
    const int id = next_id_++;
    ads_.emplace(id, std::move(ad));
    return id;
}

void GameAdService::forget(int id) {
    ads_.erase(id);
}

GameAdService::Ad* GameAdService::ad(int id) {
    auto it = ads_.find(id);
    return it == ads_.end() ? nullptr : &it->second;
}

const GameAdService::Format& GameAdService::format(const Ad& ad) const {
    return ad.kind == Ad::Kind::banner ? behaviour_.banner : behaviour_.rewarded;
}

template <class Event>
void GameAdService::fire(int id, Event event, AdEvent args) {
    Ad* target = ad(id);
    if (!target) return;
    auto& handlers = target->handlers(event);
    auto it = handlers.find(event);
    if (it == handlers.end()) return;
    const std::vector<AdHandler> due = it->second;  // a handler may drop its ad
    for (const AdHandler& handler : due)
        if (handler) handler(args);
}

// A load ends in a fill (the ad loaded, a banner shown) or in a failure with the format's
// message, after the format's frames; loaded at once when it says 0 frames, its callback still
// waiting for a later frame.
void GameAdService::load(int id) {
    Ad* target = ad(id);
    if (!target) return;
    const Format f = format(*target);
    auto settle = [f](Ad& a) {
        a.loading = false;
        a.loaded = f.fills;
        if (f.fills && a.kind == Ad::Kind::banner) a.showing = true;
    };
    target->loading = true;
    target->loaded = false;
    // Only a fill can be immediate. A failure with 0 frames still settles in its callback.
    const bool at_once = f.fills && f.load_frames == 0;
    if (at_once) settle(*target);
    // The format is captured by value, and the ad by id, since its entry may be erased before the
    // callback runs.
    later(at_once ? 1 : f.load_frames, [this, id, f, at_once, settle] {
        Ad* a = ad(id);
        // Of two overlapping delayed loads, the first callback to run clears loading and the other
        // stops here, so one result is reported. An immediate load has already cleared the flag,
        // hence the exception.
        if (!a || (!at_once && !a->loading)) return;
        if (!at_once) settle(*a);
        auto tell = [&](auto loaded, auto failed) {
            if (f.fills)
                fire(id, loaded);
            else
                fire(id, failed, {f.failure_message, {}});
        };
        // The two event enums are distinct types, so the kind must choose which pair reaches fire.
        // The ad is not touched afterwards, as a handler may have erased it.
        if (a->kind == Ad::Kind::banner)
            tell(BannerView::Event::loaded, BannerView::Event::failed_to_load);
        else
            tell(RewardedAd::Event::loaded, RewardedAd::Event::failed_to_load);
    });
}

void GameAdService::show(int id) {
    Ad* target = ad(id);
    if (!target) return;
    if (!target->loaded) {
        later(1, [this, id] {
            fire(id, RewardedAd::Event::failed_to_show, {"The rewarded ad is not loaded", {}});
        });
        return;
    }
    target->loaded = false;  // an ad is shown once
    // The overlay is drawn and takes presses from now on, although the opening event waits for a
    // later frame.
    target->showing = true;
    later(1, [this, id] { fire(id, RewardedAd::Event::opening); });
}

bool GameAdService::rewarded_showing() const {
    return std::any_of(ads_.begin(), ads_.end(), [](const auto& entry) {
        return entry.second.kind == Ad::Kind::rewarded && entry.second.showing;
    });
}

void GameAdService::draw(DrawList& list) const {
    for (const auto& [id, ad] : ads_)
        if (ad.kind == Ad::Kind::banner && ad.showing) draw_banner_ad(ad.rect, list);
    // Drawn after the banners so that its dimming covers them.
    if (rewarded_showing()) draw_rewarded_ad(behaviour_.reward, list);
}

// A shown rewarded ad takes every press and closes by its button, earning its reward; a tap
// on a banner opens it.
bool GameAdService::pointer_down(Vec2 canvas) {
    // Rewarded ads are checked first, so a banner beneath the overlay cannot be tapped. A press
    // beside the close button is swallowed without effect.
    for (auto& [id, ad] : ads_) {
        if (ad.kind != Ad::Kind::rewarded || !ad.showing) continue;
        if (rewarded_close_button().contains(canvas)) {
            ad.showing = false;
            record("rewarded " + std::to_string(id) + ": closed by the player");
            const int ad_id = id;
            // The reward is queued ahead of the closing event. Neither handler runs inside this
            // loop, where dropping an ad would erase the entry being visited.
            later(1, [this, ad_id] {
                fire(ad_id, RewardedAd::Event::earned_reward, {{}, behaviour_.reward});
            });
            later(1, [this, ad_id] { fire(ad_id, RewardedAd::Event::closed); });
        }
        return true;
    }
    for (auto& [id, ad] : ads_) {
        if (ad.kind != Ad::Kind::banner || !ad.showing || !ad.rect.contains(canvas)) continue;
        record("banner " + std::to_string(id) + ": tapped");
        const int ad_id = id;
        // One tap stands for the whole visit: opening, leaving and closing are queued together,
        // and the banner stays on screen.
        for (auto event : {BannerView::Event::opening, BannerView::Event::left_application,
                           BannerView::Event::closed})
            later(1, [this, ad_id, event] { fire(ad_id, event); });
        return true;
    }
    return false;
}

}  // namespace ge
