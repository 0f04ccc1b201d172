#pragma once
// A level that knows the player's next step: `follow hints` asks it for the hint that applies,
// plays that hint's action and asks again, until the level is finished.

#include <string>

#include "play_text/play_text.h"

namespace ge {

class Scene;

class HintGiver {
  public:
    virtual ~HintGiver() = default;

    // The hint that applies now: its name and its action; no action when none applies.
    struct Current {
        std::string name;
        const play::Script* action = nullptr;
    };
    virtual Current hint_for_script() const = 0;
    virtual bool escaped() const = 0;
    // Changes whenever the level's state does: its items, objects shown, dials, flags' effects.
    virtual std::string state_fingerprint() const = 0;
};

// The first component of the scene that gives hints, or nullptr.
HintGiver* find_hint_giver(const Scene& scene);

}  // namespace ge
