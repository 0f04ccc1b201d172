#pragma once
// A store kept in memory, and the state of a game as lines a test can compare field by field.

#include <string>
#include <vector>

#include "game/session.h"
#include "platform/services.h"

namespace ge::testing {

class MemoryStorage : public StorageService {
  public:
    explicit MemoryStorage(std::string* text) : text_(text) {}
    std::string where() const override { return "memory"; }
    bool load(std::string& text, std::string&) override {
        text = *text_;
        return true;
    }
    void save(std::string text, Merge) override { *text_ = std::move(text); }
    std::string set_aside() override {
        text_->clear();
        return "set aside";
    }
    std::string flush() override { return {}; }

  private:
    std::string* text_;
};

// One line per object and per field a player or the level can change: shown, place, turn,
// sprite, tint, text, interactable, animation; then the clock, the time scale and the queue.
std::vector<std::string> game_state(Engine& engine);

}  // namespace ge::testing
