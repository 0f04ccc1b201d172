#pragma once
// Records a player's session as a play script: the starting scene, then taps and drags named
// by what they hit (an object, or the bar slot's sprite for a slot), or by canvas position
// (`tap at X Y`, `drag from X1 Y1 to X2 Y2`) when nothing named was hit, with the waits between
// them, so escape-play and `escape --script` replay it through the same pointer path.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_output.h"
#include "platform/geometry.h"

namespace ge {
class Engine;
}

namespace ge::desktop {

class SessionRecorder {
  public:
    // Starts with a `scene` line for the engine's current scene. With a file, every line is
    // written to it as soon as it is known.
    explicit SessionRecorder(Engine& engine, const std::filesystem::path& file = {});

    // False when the file asked for cannot be opened or a line could not be written to it
    // (`error()` says why, naming the file).
    bool good() const { return !file_ || file_->good(); }
    std::string error() const { return file_ ? file_->error() : std::string(); }
    // Flushes the file to disk and closes it; false as good() is.
    bool close() { return !file_ || file_->close(); }

    // Called with each pointer event before the engine receives it.
    void pointer_down(Vec2 canvas);
    void pointer_move(Vec2 canvas);
    void pointer_up(Vec2 canvas);
    void key_down(const std::string& key);

    const std::vector<std::string>& lines() const { return lines_; }
    std::string text() const;

  private:
    struct Press {
        Vec2 start;
        std::string tap;     // `tap` target: `Barrel_Obj`, `slot "Key_Icon"`; empty: unnamed
        std::string drag;    // `drag` source: `"Key_Icon"` for a slot, else the object
        Vec2 source_centre;  // where a replayed drag starts
        bool moved = false;  // went past the drag threshold
        double time = 0.0;
    };
    void write(std::string line);
    void wait_since_last(double now, double frames_used);

    Engine* engine_;
    std::unique_ptr<StreamedOutput> file_;  // never through a link, every write checked
    std::vector<std::string> lines_;
    std::optional<Press> press_;
    double last_ = 0.0;         // engine time at the end of the last recorded action
    double replay_frames_ = 0;  // frames a replay spends after that action's last event
};

}  // namespace ge::desktop
