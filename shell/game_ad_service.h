#pragma once
// The game's own advertising service: loads succeed or fail as its behaviour says, every
// request is recorded in order, callbacks come in a later frame, a loaded banner is drawn as a
// marked ad area and a shown rewarded ad is an overlay closed by its button.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/engine.h"
#include "shell/frame_queue.h"
#include "shell/game_ad_drawing.h"

namespace ge {

class GameAdService : public AdService, public Overlay, public FrameService {
  public:
    struct Format {
        bool fills = true;                        // loads succeed
        std::string failure_message = "No fill";  // the message of a failed load
        int load_frames = 1;                      // frames a load takes; 0: loaded at once
    };
    struct Behaviour {
        Format banner;
        Format rewarded;
        AdReward reward{10, "coins"};
    };
    static constexpr int kFullWidthBannerHeight = 100;

    // Read from the "ad_service" block of the settings file; defaults where it says nothing.
    static Behaviour behaviour_from_settings(Engine& engine);
    // Draws and takes presses on `engine` and is stepped by it every frame; the host installs
    // it as the engine's ad service.
    GameAdService(Engine& engine, Behaviour behaviour);
    ~GameAdService() override;
    GameAdService(const GameAdService&) = delete;
    GameAdService& operator=(const GameAdService&) = delete;

    void initialize(std::function<void()> on_complete) override;
    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size, int x,
                                              int y) override;
    std::unique_ptr<RewardedAd> create_rewarded_ad(const std::string& unit_id) override;

    void draw(DrawList& list) const override;
    bool pointer_down(Vec2 canvas) override;

    // Delivers the callbacks that are due: once per engine frame, however often it is called.
    void step_frame() override { queue_.step(); }

    const std::vector<std::string>& requests() const { return requests_; }
    bool rewarded_showing() const;
    // Where the rewarded overlay's close button is, for tests and front-ends.
    static Rect rewarded_close_button() { return rewarded_ad_close_button(); }

  private:
    // The handles the service gives out: thin views of its ads, harmless once it is gone.
    template <class Interface>
    class Handle;
    class BannerHandle;
    class RewardedHandle;

    template <class Event>
    using Handlers = std::map<Event, std::vector<AdHandler>>;
    struct Ad {
        enum class Kind { banner, rewarded } kind = Kind::banner;
        std::string unit_id;
        Rect rect;  // banners: where it is drawn
        Handlers<BannerView::Event> banner_handlers;
        Handlers<RewardedAd::Event> rewarded_handlers;
        bool loading = false;
        bool loaded = false;
        bool showing = false;  // a loaded banner on screen, or the rewarded overlay

        Handlers<BannerView::Event>& handlers(BannerView::Event) { return banner_handlers; }
        Handlers<RewardedAd::Event>& handlers(RewardedAd::Event) { return rewarded_handlers; }
    };
    int add_ad(Ad ad);
    // A banner's size as drawn, at the canvas's corner; and a new banner in `rect`, its place
    // for the log in `where` ("top", "bottom" or the corner asked for).
    static Rect banner_rect(AdSize size);
    std::unique_ptr<BannerView> add_banner(const std::string& unit_id, AdSize size, Rect rect,
                                           const std::string& where);
    void forget(int id);
    void record(std::string line) { requests_.push_back(std::move(line)); }
    void later(long frames, std::function<void()> deliver) {
        queue_.later(frames, std::move(deliver));
    }
    // Runs the ad's handlers of `event` (a banner's or a rewarded ad's).
    template <class Event>
    void fire(int id, Event event, AdEvent args = {});
    void load(int id);
    void show(int id);
    Ad* ad(int id);
    const Format& format(const Ad& ad) const;

    Engine* engine_;
    Behaviour behaviour_;
    std::map<int, Ad> ads_;
    int next_id_ = 1;
    FrameQueue queue_;
    std::vector<std::string> requests_;
    std::shared_ptr<GameAdService*> alive_;  // handles outliving the service do nothing
};

}  // namespace ge
