#include "shell/game_ad_service.h"

#include <algorithm>

#include "platform/decimal.h"
#include "shell/shell_settings.h"

namespace ge {

namespace {

constexpr const char* kBannerEvents[] = {"loaded", "failed_to_load", "opening", "closed",
                                         "left_application"};
constexpr const char* kRewardedEvents[] = {"loaded",         "failed_to_load", "opening",
                                           "failed_to_show", "earned_reward",  "closed"};

constexpr int code(BannerView::Event e) {
    return static_cast<int>(e);
}
constexpr int code(RewardedAd::Event e) {
    return static_cast<int>(e);
}

// The colours of a marked ad area.
constexpr Color kAdFrame{0.98f, 0.76f, 0.16f, 1.0f};
constexpr Color kAdFill{0.10f, 0.09f, 0.12f, 0.94f};
constexpr Color kAdText{0.98f, 0.86f, 0.45f, 1.0f};

DrawItem rect_item(Rect rect, Color tint) {
    DrawItem item;
    item.kind = DrawItem::Kind::rect;
    item.rect = rect;
    item.tint = tint;
    return item;
}

DrawItem text_item(Rect rect, std::string text, float size, Color tint) {
    DrawItem item;
    item.kind = DrawItem::Kind::text;
    item.rect = rect;
    item.text = std::move(text);
    item.font_size = size;
    item.tint = tint;
    return item;
}

Rect inset(Rect r, float by) {
    return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by};
}

// A marked area: a bright frame, a dark fill, the word "AD" and the size.
void draw_ad_area(Rect r, const std::string& label, DrawList& list) {
    list.push_back(rect_item(r, kAdFrame));
    list.push_back(rect_item(inset(r, std::min(6.0f, r.h / 8)), kAdFill));
    const float size = std::clamp(r.h * 0.32f, 14.0f, 40.0f);
    const float tag = size * 2.2f;
    list.push_back(text_item({r.x + 12, r.y, tag, std::min(r.h, 100.0f)}, "AD", size, kAdFrame));
    list.push_back(
        text_item({r.x + 12 + tag, r.y, r.w - 24 - tag, r.h}, label, size * 0.6f, kAdText));
}

Rect rewarded_panel() {
    return {kCanvasWidth / 2 - 500, kCanvasHeight / 2 - 300, 1000, 600};
}

class GameBanner : public BannerView {
  public:
    GameBanner(GameAdService& service, std::weak_ptr<GameAdService*> alive, int id)
        : service_(service), alive_(std::move(alive)), id_(id) {}
    ~GameBanner() override;
    void add_handler(Event event, AdHandler handler) override;
    void load_ad(const AdRequest&) override;
    float height_in_pixels() const override;
    float width_in_pixels() const override;

  private:
    GameAdService& service_;
    std::weak_ptr<GameAdService*> alive_;
    int id_;
};

class GameRewardedAd : public RewardedAd {
  public:
    GameRewardedAd(GameAdService& service, std::weak_ptr<GameAdService*> alive, int id)
        : service_(service), alive_(std::move(alive)), id_(id) {}
    ~GameRewardedAd() override;
    void add_handler(Event event, AdHandler handler) override;
    void load_ad(const AdRequest&) override;
    bool is_loaded() const override;
    void show() override;

  private:
    GameAdService& service_;
    std::weak_ptr<GameAdService*> alive_;
    int id_;
};

}  // namespace

// ---- handles: thin views of the service's ads, harmless once the service is gone ----

class GameAdServiceAccess {
  public:
    static GameAdService::Ad* ad(GameAdService& s, int id) { return s.ad(id); }
    static void forget(GameAdService& s, int id) { s.forget(id); }
    static void record(GameAdService& s, std::string line) { s.record(std::move(line)); }
    static void load(GameAdService& s, int id) { s.load(id); }
    static void show(GameAdService& s, int id) { s.show(id); }
};

namespace {

GameBanner::~GameBanner() {
    if (!alive_.expired()) GameAdServiceAccess::forget(service_, id_);
}

void GameBanner::add_handler(Event event, AdHandler handler) {
    if (alive_.expired()) return;
    GameAdServiceAccess::record(
        service_, "banner " + std::to_string(id_) + ": handler " + kBannerEvents[code(event)]);
    if (auto* ad = GameAdServiceAccess::ad(service_, id_))
        ad->handlers[code(event)].push_back(std::move(handler));
}

void GameBanner::load_ad(const AdRequest&) {
    if (alive_.expired()) return;
    GameAdServiceAccess::record(service_, "banner " + std::to_string(id_) + ": load");
    GameAdServiceAccess::load(service_, id_);
}

float GameBanner::height_in_pixels() const {
    auto* ad = alive_.expired() ? nullptr : GameAdServiceAccess::ad(service_, id_);
    return ad ? ad->rect.h : 0.0f;
}

float GameBanner::width_in_pixels() const {
    auto* ad = alive_.expired() ? nullptr : GameAdServiceAccess::ad(service_, id_);
    return ad ? ad->rect.w : 0.0f;
}

GameRewardedAd::~GameRewardedAd() {
    if (!alive_.expired()) GameAdServiceAccess::forget(service_, id_);
}

void GameRewardedAd::add_handler(Event event, AdHandler handler) {
    if (alive_.expired()) return;
    GameAdServiceAccess::record(
        service_, "rewarded " + std::to_string(id_) + ": handler " + kRewardedEvents[code(event)]);
    if (auto* ad = GameAdServiceAccess::ad(service_, id_))
        ad->handlers[code(event)].push_back(std::move(handler));
}

void GameRewardedAd::load_ad(const AdRequest&) {
    if (alive_.expired()) return;
    GameAdServiceAccess::record(service_, "rewarded " + std::to_string(id_) + ": load");
    GameAdServiceAccess::load(service_, id_);
}

bool GameRewardedAd::is_loaded() const {
    if (alive_.expired()) return false;
    auto* ad = GameAdServiceAccess::ad(service_, id_);
    const bool loaded = ad && ad->loaded;
    GameAdServiceAccess::record(
        service_, "rewarded " + std::to_string(id_) + ": is loaded? " + (loaded ? "yes" : "no"));
    return loaded;
}

void GameRewardedAd::show() {
    if (alive_.expired()) return;
    GameAdServiceAccess::record(service_, "rewarded " + std::to_string(id_) + ": show");
    GameAdServiceAccess::show(service_, id_);
}

}  // namespace

// ---- the service ----

GameAdService::Behaviour GameAdService::behaviour_from_settings(Engine& engine) {
    const ShellSettings settings(engine);
    Behaviour b;
    const std::pair<Format*, std::string> formats[] = {{&b.banner, "ad_service.banner."},
                                                       {&b.rewarded, "ad_service.rewarded."}};
    for (const auto& [format, prefix] : formats) {
        format->fills = settings.flag(prefix + "fills", format->fills);
        format->failure_message =
            settings.text_or(prefix + "failure_message", format->failure_message);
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
    engine_->add_overlay(this);
    engine_->services().stepped.push_back(this);
}

GameAdService::~GameAdService() {
    Services& services = engine_->services();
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
    return std::make_unique<GameBanner>(*this, alive_, id);
}

std::unique_ptr<RewardedAd> GameAdService::create_rewarded_ad(const std::string& unit_id) {
    Ad ad;
    ad.kind = Ad::Kind::rewarded;
    ad.unit_id = unit_id;
    const int id = add_ad(std::move(ad));
    record("create rewarded " + std::to_string(id) + " unit " + unit_id);
    return std::make_unique<GameRewardedAd>(*this, alive_, id);
}

int GameAdService::add_ad(Ad ad) {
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

void GameAdService::fire(int id, int event, AdEvent args) {
    Ad* target = ad(id);
    if (!target) return;
    auto it = target->handlers.find(event);
    if (it == target->handlers.end()) return;
    const std::vector<AdHandler> handlers = it->second;  // a handler may drop its ad
    for (const AdHandler& handler : handlers)
        if (handler) handler(args);
}

// Loaded at once when the format says so; its callback still waits for a later frame.
void GameAdService::load(int id) {
    Ad* target = ad(id);
    if (!target) return;
    const Format f = format(*target);
    const bool banner = target->kind == Ad::Kind::banner;
    const int loaded = banner ? code(BannerView::Event::loaded) : code(RewardedAd::Event::loaded);
    const int failed =
        banner ? code(BannerView::Event::failed_to_load) : code(RewardedAd::Event::failed_to_load);
    auto finish = [this, id, f, banner, loaded, failed] {
        Ad* a = ad(id);
        if (!a || !a->loading) return;
        a->loading = false;
        if (!f.fills) {
            fire(id, failed, {f.failure_message, {}});
            return;
        }
        a->loaded = true;
        if (banner) a->showing = true;
        fire(id, loaded);
    };
    target->loading = true;
    target->loaded = false;
    if (f.fills && f.load_frames == 0) {
        target->loading = false;
        target->loaded = true;
        if (banner) target->showing = true;
        later(1, [this, id, loaded] { fire(id, loaded); });
        return;
    }
    later(f.load_frames, finish);
}

void GameAdService::show(int id) {
    Ad* target = ad(id);
    if (!target) return;
    if (!target->loaded) {
        later(1, [this, id] {
            fire(id, code(RewardedAd::Event::failed_to_show),
                 {"The rewarded ad is not loaded", {}});
        });
        return;
    }
    target->loaded = false;  // an ad is shown once
    target->showing = true;
    later(1, [this, id] { fire(id, code(RewardedAd::Event::opening)); });
}

bool GameAdService::rewarded_showing() const {
    return std::any_of(ads_.begin(), ads_.end(), [](const auto& entry) {
        return entry.second.kind == Ad::Kind::rewarded && entry.second.showing;
    });
}

Rect GameAdService::rewarded_close_button() {
    const Rect panel = rewarded_panel();
    return {panel.x + panel.w / 2 - 180, panel.y + panel.h - 150, 360, 110};
}

void GameAdService::draw(DrawList& list) const {
    for (const auto& [id, ad] : ads_) {
        if (ad.kind != Ad::Kind::banner || !ad.showing) continue;
        draw_ad_area(ad.rect, "Test ad " + decimal(ad.rect.w) + " x " + decimal(ad.rect.h), list);
    }
    if (!rewarded_showing()) return;
    list.push_back(rect_item({0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.82f}));
    const Rect panel = rewarded_panel();
    draw_ad_area(panel, "", list);
    list.push_back(
        text_item({panel.x, panel.y + 120, panel.w, 100}, "Rewarded test ad", 64, kAdText));
    list.push_back(
        text_item({panel.x, panel.y + 250, panel.w, 80},
                  "Reward: " + decimal(behaviour_.reward.amount) + " " + behaviour_.reward.type, 44,
                  kAdText));
    const Rect close = rewarded_close_button();
    list.push_back(rect_item(close, kAdFrame));
    list.push_back(text_item(close, "Close", 44, kAdFill));
}

// A shown rewarded ad takes every press and closes by its button, earning its reward; a tap
// on a banner opens it.
bool GameAdService::pointer_down(Vec2 canvas) {
    for (auto& [id, ad] : ads_) {
        if (ad.kind != Ad::Kind::rewarded || !ad.showing) continue;
        if (rewarded_close_button().contains(canvas)) {
            ad.showing = false;
            record("rewarded " + std::to_string(id) + ": closed by the player");
            const int ad_id = id;
            later(1, [this, ad_id] {
                fire(ad_id, code(RewardedAd::Event::earned_reward), {{}, behaviour_.reward});
            });
            later(1, [this, ad_id] { fire(ad_id, code(RewardedAd::Event::closed)); });
        }
        return true;
    }
    for (auto& [id, ad] : ads_) {
        if (ad.kind != Ad::Kind::banner || !ad.showing || !ad.rect.contains(canvas)) continue;
        record("banner " + std::to_string(id) + ": tapped");
        const int ad_id = id;
        for (auto event : {BannerView::Event::opening, BannerView::Event::left_application,
                           BannerView::Event::closed})
            later(1, [this, ad_id, event] { fire(ad_id, code(event)); });
        return true;
    }
    return false;
}

}  // namespace ge
