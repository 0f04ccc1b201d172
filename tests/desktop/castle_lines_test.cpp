// Every line the first castle's notice shows while its play scripts run, and every nudge and
// answer of its hints, drawn in the game's font, fits its text box without running out of it,
// on the canvas and at the pixel size a phone held sideways (839 x 412 CSS px at 2.625 device
// pixels each) draws it.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "levels/castle_first/main_script.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "play_script/play_script.h"
#include "renderer/text_cache.h"
#include "tests/support/test_game.h"

namespace ge::testing {
namespace {

// Lines, and the text box they are drawn in.
struct Box {
    std::set<std::string> lines;
    Vec2 size{};
    float font_size = 0.0f;
    void take(const SceneObject& o) {
        size = o.size;
        font_size = o.get<TextLabel>()->font_size;
    }
};

void expect_fits(const Box& box) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const float phone = 412.0f / 1080.0f * 2.625f;  // device pixels per canvas pixel
    for (float scale : {1.0f, phone}) {
        SCOPED_TRACE("at " + std::to_string(scale) + " device pixels a canvas pixel");
        const int pixels = static_cast<int>(std::lround(box.font_size * scale));
        TTF_Font* font = TTF_OpenFont(desktop::font_file(GE_CONTENT_DIR).c_str(), pixels);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        const int wrap = static_cast<int>(box.size.x * scale);
        for (const std::string& line : box.lines) {
            SDL_Surface* drawn =
                TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), {255, 255, 255, 255}, wrap);
            ASSERT_NE(drawn, nullptr) << TTF_GetError();
            EXPECT_LE(drawn->w, wrap) << "\"" << line << "\" runs out of its box";
            EXPECT_LE(static_cast<float>(drawn->h), box.size.y * scale)
                << "\"" << line << "\" takes " << drawn->h / TTF_FontLineSkip(font) << " lines";
            SDL_FreeSurface(drawn);
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TEST(CastleLines, EveryLineTheNoticeShowsFitsItsBoxOnTheCanvasAndOnAPhone) {
    Box notice;
    const auto folder = std::filesystem::path(GE_SOURCE_DIR) / "tests/scripts/castle_first";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".play") continue;
        SCOPED_TRACE(entry.path().filename().string());
        play::ParseResult parsed = play::load_script(entry.path());
        ASSERT_TRUE(parsed.ok());
        TestGame game;
        play::Runner runner(game.engine);
        runner.screenshot_writer = [](Engine&, const std::filesystem::path&, std::string&) {
            return true;
        };
        runner.begin(parsed.script);
        while (runner.advance()) {
            const Scene* scene = game.engine.scene();
            const SceneObject* panel = scene ? scene->find("Notification_") : nullptr;
            const SceneObject* text = scene ? scene->find("Intract_Text") : nullptr;
            if (!panel || !text || !panel->active_in_hierarchy()) continue;
            const auto* label = text->get<TextLabel>();
            if (label && !label->text.empty()) {
                notice.lines.insert(label->text);
                notice.take(*text);
            }
        }
        EXPECT_TRUE(runner.result().ok());
    }
    ASSERT_GT(notice.lines.size(), 20u);  // the scripts say most of the level's lines
    expect_fits(notice);
}

TEST(CastleLines, EveryHintFitsTheHintPanelOnTheCanvasAndOnAPhone) {
    TestGame game;
    game.load("castle_first");
    const Scene& scene = *game.engine.scene();
    Box hints;
    hints.take(*scene.find("Menu_Hint_Text"));
    const auto* level = scene.find("Castle_Canvas")->get<Main_Script>();
    ASSERT_NE(level, nullptr);
    for (const HintRow& row : level->rules.hints) {
        hints.lines.insert(row.nudge);
        hints.lines.insert(row.answer);
    }
    ASSERT_GT(hints.lines.size(), 20u);
    expect_fits(hints);
}

}  // namespace
}  // namespace ge::testing
