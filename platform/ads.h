#pragma once
// Advertising, as the game asks it of its host: banners and a rewarded ad. Every callback is
// delivered on the main loop, in a frame after the call that caused it, and never after the
// handle it was registered on has been destroyed.

#include <functional>
#include <memory>
#include <string>

namespace ge {

// A default ad request: no targeting.
struct AdRequest {};

struct AdSize {
    int width = 0;
    int height = 0;
    bool full_width = false;  // as wide as the screen; the service picks the height

    static AdSize fixed(int width, int height) { return {width, height, false}; }
    static AdSize full_width_banner() { return {0, 0, true}; }
};

// Standard banner positions; custom positions are given as x, y instead.
enum class AdPosition { top, bottom };

struct AdReward {
    double amount = 0.0;
    std::string type;
};

// What a callback receives: the service's message for failures, the reward when one is earned.
struct AdEvent {
    std::string message;
    AdReward reward;
};

using AdHandler = std::function<void(const AdEvent&)>;

class BannerView {
  public:
    enum class Event { loaded, failed_to_load, opening, closed, left_application };

    virtual ~BannerView() = default;  // the banner goes with its handle
    virtual void add_handler(Event event, AdHandler handler) = 0;
    virtual void load_ad(const AdRequest& request) = 0;  // shown by itself once loaded
    virtual float height_in_pixels() const = 0;
    virtual float width_in_pixels() const = 0;
};

class RewardedAd {
  public:
    enum class Event { loaded, failed_to_load, opening, failed_to_show, earned_reward, closed };

    virtual ~RewardedAd() = default;
    virtual void add_handler(Event event, AdHandler handler) = 0;
    virtual void load_ad(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
};

class AdService {
  public:
    virtual ~AdService() = default;
    virtual void initialize(std::function<void()> on_complete) = 0;
    virtual std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) = 0;
    // A banner whose top-left corner is at (x, y).
    virtual std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                                      int x, int y) = 0;
    virtual std::unique_ptr<RewardedAd> create_rewarded_ad(const std::string& unit_id) = 0;
};

}  // namespace ge
