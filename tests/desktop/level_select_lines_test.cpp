// The level select's lines, drawn in the game's font: each card's title, status and saved line
// fits on one line within its label and none touches the next, with every time at four hours,
// on the canvas and at the pixel size a phone held sideways (839 x 412 CSS px at 2.625 device
// pixels each) draws them.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "game/session.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/progress.h"
#include "renderer/text_cache.h"
#include "tests/progress/progress_support.h"

namespace ge::testing {
namespace {

struct Line {
    std::string object;
    std::string text;
    float font_size;
    float top, bottom;  // the line's height, centred in its label
    float width;        // the label's
};

TEST(LevelSelectLines, EveryCardsLinesFitOnOneLineAndTouchNoOtherAtFourHoursOfPlay) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // Every level escaped, and a run of the tower left with its clock going.
    std::string stored = R"({"game": "Great Escape", "version": 1, "sound": true, "levels": {
        "castle_first": {"escaped": true, "best_time": 14399},
        "castle_second": {"escaped": true, "best_time": 14399},
        "park": {"escaped": true, "best_time": 14399},
        "house": {"escaped": true}}, "runs": {}})";
    Session game;
    std::string error, message;
    ASSERT_TRUE(game.read_build_index(error)) << error;
    game.open_progress(std::make_unique<MemoryStorage>(&stored), message);
    LoadReport report;
    ASSERT_TRUE(game.engine().load_scene("castle_second", report)) << report.text();
    for (int i = 0; i < 120; ++i) game.engine().step(1.0 / 60);
    game.progress().save();
    ASSERT_TRUE(game.engine().load_scene("level_select", report)) << report.text();
    game.engine().step(1.0 / 60);
    ASSERT_NE(game.progress().saved_run("castle_second"), nullptr);

    const float phone = 412.0f / 1080.0f * 2.625f;  // device pixels per canvas pixel
    for (float scale : {1.0f, phone}) {
        SCOPED_TRACE("at " + std::to_string(scale) + " device pixels a canvas pixel");
        std::map<int, TTF_Font*> fonts;
        auto font = [&](float size) {
            const int pixels = static_cast<int>(std::lround(size * scale));
            if (!fonts.count(pixels))
                fonts[pixels] = TTF_OpenFont(desktop::font_file(GE_CONTENT_DIR).c_str(), pixels);
            return fonts[pixels];
        };
        // Each card's column of lines, top to bottom, with the four-hour time in place of the
        // one it shows.
        std::map<float, std::vector<Line>> columns;
        int cards = 0;
        for (const SceneObject* o : game.engine().scene()->all_objects()) {
            const auto* label = o->get<TextLabel>();
            if (!label || !o->active_in_hierarchy() || label->text.empty() ||
                !o->name().starts_with("Level_") || o->name().starts_with("Level_Select"))
                continue;
            cards += o->name().ends_with("_Caption") && !o->name().ends_with("Game_Caption") &&
                     !o->name().ends_with("Continue_Caption");
            const std::string text =
                std::regex_replace(label->text, std::regex("[0-9]+m : [0-9]+s"), "239m : 59s");
            TTF_Font* f = font(label->font_size);
            ASSERT_NE(f, nullptr) << TTF_GetError();
            int w = 0, h = 0;
            ASSERT_EQ(TTF_SizeUTF8(f, text.c_str(), &w, &h), 0);
            const float height = static_cast<float>(h) / scale;
            const float y = o->position().y;
            EXPECT_LE(static_cast<float>(w), o->size.x * scale)
                << o->name() << ": \"" << text << "\" wraps";
            columns[std::round(o->position().x)].push_back(
                {o->name(), text, label->font_size, y - height / 2, y + height / 2, o->size.x});
        }
        EXPECT_EQ(cards, 4);
        for (auto& [x, lines] : columns) {
            std::sort(lines.begin(), lines.end(),
                      [](const Line& a, const Line& b) { return a.top < b.top; });
            for (std::size_t i = 1; i < lines.size(); ++i)
                EXPECT_LE(lines[i - 1].bottom, lines[i].top)
                    << lines[i - 1].object << " touches " << lines[i].object;
        }
        for (auto& [pixels, f] : fonts) TTF_CloseFont(f);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace ge::testing
