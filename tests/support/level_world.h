#pragma once
// A level on its real scene, driven through the entry points a player and the scene use:
// named operations, taps and drags through the pointer path, frames. Each level's test
// fixture derives from it and adds the steps of its own level.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "levels/framework/level_controller.h"
#include "platform/sprite.h"
#include "tests/support/test_game.h"

namespace ge::testing {

template <class Level>
class LevelWorld : public ::testing::Test {
  public:  // table cases act through these too
    // Loads the scene and finds its controller on the named object.
    // Every load starts with the game running, also after an earlier finish stopped it.
    void load_level(std::string_view scene, std::string_view controller) {
        game.engine.set_time_scale(1.0f);
        game.load(scene);
        level_ = object(controller).template get<Level>();
        ASSERT_NE(level_, nullptr) << controller << " carries no " << Level::kTypeName;
        frames(1);
    }

    Level& level() { return *level_; }
    Engine& engine() { return game.engine; }

    SceneObject& object(std::string_view name) {
        SceneObject* o = game.engine.scene()->find(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool shown(std::string_view name) { return object(name).active_in_hierarchy(); }
    bool interactable(std::string_view name) {
        return object(name).template get<Button>()->interactable;
    }

    // A named operation of the level controller, run as the scene would run it.
    void run(std::string_view operation) { ASSERT_TRUE(game.engine.call(*level_, operation)); }
    // The scene's `pickup` binding, with an item's icon image.
    void pickup(std::string_view icon) {
        Argument item;
        item.kind = Argument::Kind::component;
        item.component = object(icon).template get<UiImage>();
        game.engine.call(*level_, "pickup", item);
    }

    void frames(int n) { game.frames(n); }
    void seconds(double s) { game.seconds(s); }

    UiImage& slot(int n) { return *level_->slot[n - 1]; }
    std::string slot_sprite(int n) { return std::string(sprite_name(slot(n).sprite)); }
    // The first slot showing the sprite, or 0.
    int slot_of(std::string_view sprite) {
        for (int n = 1; n <= static_cast<int>(level_->slot.size()); ++n)
            if (slot_sprite(n) == sprite) return n;
        return 0;
    }
    // A finger on slot n, moved to `to` and lifted there.
    void drag_slot(int n, Vec2 to) {
        const Vec2 from = slot(n).object().position();
        game.engine.pointer_down(from);
        game.engine.pointer_move(from + (to - from) * 0.5f);
        game.engine.pointer_move(to);
        game.engine.pointer_up(to);
    }

    bool logged(std::string_view line) { return game.logged(line); }
    bool sound_played(std::string_view clip) {
        const auto& requests = game.engine.headless_host().requests;
        return std::any_of(requests.begin(), requests.end(), [&](const std::string& r) {
            return r.rfind("play " + std::string(clip) + " ", 0) == 0;
        });
    }
    void forget_sounds() { game.engine.headless_host().requests.clear(); }

    TestGame game;

  private:
    Level* level_ = nullptr;
};

}  // namespace ge::testing
