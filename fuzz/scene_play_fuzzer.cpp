// A scene from any text, started and played for a few frames with taps and drags on its
// objects and at random points, the way a finger would.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_game.h"
#include "platform/engine.h"

// The input's hash seeds the engine's own generator, and the actions are drawn from that same
// generator, so an input replays the same taps, drags and steps. Text that does not load ends the
// run early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ge::ContentLibrary content = ge::fuzz::content_like_the_game();
    ge::Engine engine(content, ge::fuzz::registry());
    ge::LoadReport report;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!engine.load_scene_text(text, "fuzz.json", report)) return 0;
    engine.random().seed(ge::fuzz::hash(text));
    ge::Random& pick = engine.random();
    for (int frame = 0; frame < 40; ++frame) {
        if (!engine.scene()) break;
        // Listed afresh each frame, since a step may have changed the scene and these are bare
        // pointers.
        std::vector<ge::SceneObject*> objects = engine.scene()->all_objects();
        auto somewhere = [&] {
            // Two times in three an object's position, otherwise any point of a 1920 by 1080 area;
            // the upper bound of range is exclusive, as the index below relies on.
            if (!objects.empty() && pick.range(0, 3) > 0)
                return objects[static_cast<std::size_t>(
                                   pick.range(0, static_cast<int>(objects.size())))]
                    ->position();
            return ge::Vec2{pick.unit() * 1920.0f, pick.unit() * 1080.0f};
        };
        switch (pick.range(0, 4)) {
            case 0: {  // a tap
                const ge::Vec2 at = somewhere();
                engine.pointer_down(at);
                engine.pointer_up(at);
                break;
            }
            case 1: {  // a drag in a few moves
                // Both ends are chosen before the press, while the listed objects are still
                // untouched by this frame's input.
                const ge::Vec2 from = somewhere();
                const ge::Vec2 to = somewhere();
                engine.pointer_down(from);
                // From x 0 to x 400 the moves land on 100, 200, 300 and 400, so the release
                // happens where the last move ended.
                for (int i = 1; i <= 4; ++i) engine.pointer_move(from + (to - from) * (i / 4.0f));
                engine.pointer_up(to);
                break;
            }
            case 2:
                engine.key_down("space");
                break;
            default:
                break;
        }
        // About one frame in eight lasts half a second, like a stall.
        engine.step(pick.range(0, 8) == 0 ? 0.5 : 1.0 / 60);
        (void)engine.draw_list();
    }
    return 0;
}
