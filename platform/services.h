#pragma once
// What the game asks of its host, behind small interfaces. Front-ends implement them; the
// headless implementations record every request in order.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "geometry.h"

namespace ge {

struct Sprite;

class SoundService {
  public:
    virtual ~SoundService() = default;
    virtual void play(std::string_view clip, std::string_view group, bool loop) = 0;
    // The audio source of this clip left the scene: what it still plays stops.
    virtual void stop(std::string_view clip, std::string_view group) = 0;
    // A mixer group's exposed parameter, in decibels ("volume" on "music", ...).
    virtual void set_mixer_parameter(std::string_view group, std::string_view parameter,
                                     float decibels) = 0;
};

enum class CursorMode { automatic, force_software };

class CursorService {
  public:
    virtual ~CursorService() = default;
    // texture nullptr: the system default cursor.
    virtual void set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) = 0;
};

class LinkService {
  public:
    virtual ~LinkService() = default;
    virtual void open_link(std::string_view url) = 0;
};

class AppService {
  public:
    virtual ~AppService() = default;
    virtual void quit() = 0;
};

// A host service with work of its own on the main loop (callbacks due in a later frame). The
// engine steps each one in `Services::stepped` once a frame, just before the frame steps.
class FrameService {
  public:
    virtual ~FrameService() = default;
    virtual void step_frame() = 0;
};

// Where the player's data is kept between runs (a file on the desktop, the page's storage in a
// browser): one small text, read once at start and replaced whole on every save.
class StorageService {
  public:
    // What a save makes of the stored text when another game on the same store wrote it since
    // this one last read or wrote it: `mine` is the text this game saves, `theirs` the text
    // found; the text to write instead.
    using Merge = std::function<std::string(const std::string& mine, const std::string& theirs)>;

    virtual ~StorageService() = default;
    // Names the place in messages ("/home/ana/.local/share/.../progress.json").
    virtual std::string where() const = 0;
    // The stored text; true with `text` empty when nothing is stored yet. False with what is
    // wrong, naming the place, when it cannot be read (a folder, no permission).
    virtual bool load(std::string& text, std::string& error) = 0;
    // Why nothing saved here would be kept, found as the game starts (a folder that cannot be
    // written); empty when saving can work.
    virtual std::string problem() { return {}; }
    // Replaces the stored text whole: a kill at any moment leaves the old text or the new one.
    // Where another game wrote meanwhile, `merge` (when given) makes the text written. May
    // finish later; it must not hold up a frame.
    virtual void save(std::string text, Merge merge = {}) = 0;
    // Moves what is stored aside (beside it, as ".bad", a name of its own each time), so the
    // player keeps it and the game starts fresh; what happened, for the log.
    virtual std::string set_aside() = 0;
    // Returns once every save asked for is written (the game is ending); an error, if any.
    virtual std::string flush() = 0;
};

// Both merges, `earlier` first: a save that replaces one still waiting keeps what that one would
// have kept of its own.
inline StorageService::Merge merge_both(StorageService::Merge earlier,
                                        StorageService::Merge later) {
    if (!earlier) return later;
    if (!later) return earlier;
    return [earlier = std::move(earlier), later = std::move(later)](const std::string& mine,
                                                                    const std::string& theirs) {
        return later(mine, earlier(mine, theirs));
    };
}

class AdService;    // advertising, defined by the shell's ads interface (ads.h)
class PushService;  // push notifications (push.h)
class Progress;     // the player's progress and the run in progress (progress/progress.h)

// The host's services as the engine hands them to components. Never null once an Engine exists.
struct Services {
    SoundService* sound = nullptr;
    CursorService* cursor = nullptr;
    LinkService* links = nullptr;
    AppService* app = nullptr;
    AdService* ads = nullptr;           // none until the host installs one
    PushService* push = nullptr;        // none until the host installs one
    StorageService* storage = nullptr;  // none: nothing is read or stored
    Progress* progress = nullptr;       // the game's own, over `storage`
    std::vector<FrameService*> stepped;
};

// Headless host: records each request as one line ("play Click_1 effects", "quit", ...).
class HeadlessHost : public SoundService,
                     public CursorService,
                     public LinkService,
                     public AppService {
  public:
    void play(std::string_view clip, std::string_view group, bool loop) override;
    void stop(std::string_view clip, std::string_view group) override;
    void set_mixer_parameter(std::string_view group, std::string_view parameter,
                             float decibels) override;
    void set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) override;
    void open_link(std::string_view url) override;
    void quit() override;

    // Every request in order, a cursor set again unchanged once; only the newest are kept (at
    // least kKeptRequests), so hours of headless play stay in bounded memory.
    static constexpr std::size_t kKeptRequests = 10000;
    std::vector<std::string> requests;
    bool quit_requested = false;

  private:
    void record(std::string request);
};

}  // namespace ge
