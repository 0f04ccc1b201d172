// Headless screenshots: the PNG shows each item's colours where the draw list puts it, over a
// black canvas, with a missing sprite as a magenta placeholder.

#include "renderer/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine.h"
#include "platform/ui.h"

namespace {

namespace fs = std::filesystem;

// One pixel's colour without its alpha, which no test here compares.
struct Rgb {
    int r, g, b;
};

// A content folder of its own: solid-colour sprites, nothing else.
class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep two tests, or two runs at the same time, from
        // sharing sprites or overwriting each other's shot.png.
        dir = fs::temp_directory_path() /
              ("escape_screenshot_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "sprites");
        solid("Solid_Red", "#ff0000");
        solid("Solid_White", "#ffffff");
        content = std::make_unique<ge::ContentLibrary>(dir);
        engine = std::make_unique<ge::Engine>(*content, registry);
    }
    // The engine is built from *content and registry, so it goes first. The library itself is left
    // to the fixture's destructor, which destroys members in reverse order of declaration.
    void TearDown() override {
        engine.reset();
        fs::remove_all(dir);
    }
    void solid(const std::string& name, const std::string& colour) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the sprite is complete on disk when solid() returns. The colour lands between the quotes
        // of the fill attribute, which close in the last raw string.
        std::ofstream(dir / "sprites" / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10" height="10">)"
            << R"(<rect x="0" y="0" width="10" height="10" fill=")" << colour << R"("/></svg>)";
    }
    // Takes the canvas's children as JSON objects separated by commas, without the brackets. A
    // failed ASSERT leaves only this helper, before the step, so the calling test still runs on to
    // its own checks.
    void load(const std::string& objects) {
        ge::LoadReport report;
        ASSERT_TRUE(engine->load_scene_text(
            R"({"name": "shot", "layers": ["UI"], "objects": [{"name": "Canvas", "layer": "UI", "children": [)" +
                objects + "]}]}",
            "shot.json", report))
            << report.text();
        engine->step(1.0 / 60);
    }
    // The screenshot, read back from its PNG.
    SDL_Surface* shoot() {
        std::string error;
        const fs::path file = dir / "shot.png";
        // Non-fatal checks, because gtest's ASSERT macros need a function that returns void. A
        // failure comes back as null instead, which callers must test before they read a pixel.
        EXPECT_TRUE(ge::write_screenshot(*engine, file, error)) << error;
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) return nullptr;
        // RGBA32 puts the bytes in the order red, green, blue, alpha on either endianness, which
        // pixel() relies on. The caller owns the returned surface and frees it.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        return rgba;
    }
    static Rgb pixel(SDL_Surface* s, int x, int y) {
        // Rows are pitch bytes apart, which may be more than four times the width. Nothing checks
        // the range, so x and y must lie inside the surface.
        const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // Where the draw list puts an object: its item's rectangle.
    ge::Rect drawn_rect(const std::string& object) {
        // The first item drawn for the object wins. Items that belong to no object have a null
        // pointer here and are passed over.
        for (const ge::DrawItem& item : engine->draw_list())
            if (item.object && item.object->name() == object) return item.rect;
        ADD_FAILURE() << object << " is not in the draw list";
        return {};
    }

    fs::path dir;
    std::unique_ptr<ge::ContentLibrary> content;
    ge::ComponentRegistry registry;
    std::unique_ptr<ge::Engine> engine;
};

// The tolerance leaves room for rounding in tinting and blending: half of 255 is 127.5, and any
// channel from 120 to 136 passes for a wanted 128.
void expect_near(Rgb got, Rgb want, const std::string& where) {
    EXPECT_NEAR(got.r, want.r, 8) << where;
    EXPECT_NEAR(got.g, want.g, 8) << where;
    EXPECT_NEAR(got.b, want.b, 8) << where;
}

TEST_F(ScreenshotTest, ShowsEachItemsColoursWhereTheDrawListPutsIt) {
    // The items stand well apart on the canvas, because the checks below expect black just outside
    // each of the first four.
    load(R"(
        {"name": "Red", "pos": [400, 300], "size": [200, 100],
         "components": [{"type": "UiImage", "sprite": "Solid_Red"}]},
        {"name": "Tinted", "pos": [1200, 300], "size": [160, 160],
         "components": [{"type": "UiImage", "sprite": "Solid_White", "color": [0, 0, 1, 1]}]},
        {"name": "Flat", "pos": [800, 800], "size": [100, 100],
         "components": [{"type": "UiImage", "sprite": null, "color": [0, 1, 0, 1]}]},
        {"name": "Half", "pos": [1500, 800], "size": [100, 100],
         "components": [{"type": "UiImage", "sprite": "Solid_White", "color": [1, 1, 1, 0.5]}]},
        {"name": "Turned", "pos": [1700, 300], "size": [300, 20], "rotation": 90,
         "components": [{"type": "UiImage", "sprite": "Solid_Red"}]})");
    SDL_Surface* shot = shoot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1920);
    EXPECT_EQ(shot->h, 1080);

    struct Case {
        const char* object;
        Rgb colour;
    };
    const Case cases[] = {
        {"Red", {255, 0, 0}},       // the sprite's own colour
        {"Tinted", {0, 0, 255}},    // a white sprite tinted blue
        {"Flat", {0, 255, 0}},      // no sprite: a rectangle of the tint
        {"Half", {128, 128, 128}},  // white at half alpha over black
    };
    for (const Case& c : cases) {
        const ge::Rect r = drawn_rect(c.object);
        // The centre and points just inside the corners show the colour; just outside, black.
        const int left = static_cast<int>(r.x), top = static_cast<int>(r.y);
        // The last pixel inside, not the first one beyond. "Red" is 200 by 100 around (400, 300),
        // so it spans x 300 to 499 and y 250 to 349. The probes are then (303, 253) and (496, 346)
        // inside and (297, 247) outside, each three pixels clear of the edge.
        const int right = static_cast<int>(r.x + r.w) - 1, bottom = static_cast<int>(r.y + r.h) - 1;
        const ge::Vec2 centre = r.centre();
        expect_near(pixel(shot, static_cast<int>(centre.x), static_cast<int>(centre.y)), c.colour,
                    std::string(c.object) + " centre");
        expect_near(pixel(shot, left + 3, top + 3), c.colour, std::string(c.object) + " top left");
        expect_near(pixel(shot, right - 3, bottom - 3), c.colour,
                    std::string(c.object) + " bottom right");
        expect_near(pixel(shot, left - 3, top - 3), {0, 0, 0}, std::string(c.object) + " outside");
    }
    // Turned a quarter: a tall red bar where the unturned one would be wide.
    expect_near(pixel(shot, 1700, 300 - 120), {255, 0, 0}, "turned, above the centre");
    // The bar is 300 by 20 around (1700, 300). Turned, it covers x 1690 to 1710 and y 150 to 450,
    // so (1700, 180) is red and (1580, 300) is black. Without the rotation both answers would be
    // swapped.
    expect_near(pixel(shot, 1700 - 120, 300), {0, 0, 0}, "turned, left of the centre");
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, AMissingSpriteIsAMagentaPlaceholder) {
    load(R"({"name": "Lost", "pos": [960, 540], "size": [400, 400],
             "components": [{"type": "UiImage", "sprite": "No_Such_Sprite"}]})");
    SDL_Surface* shot = shoot();
    ASSERT_NE(shot, nullptr);
    std::set<std::tuple<int, int, int>> seen;
    // The object covers x 760 to 1160 and y 340 to 740. The grid stays at least 20 pixels inside
    // it, so a black canvas pixel can't slip in.
    for (int y = 360; y < 720; y += 20)
        for (int x = 780; x < 1140; x += 20) {
            Rgb p = pixel(shot, x, y);
            EXPECT_GT(p.r, 100) << x << "," << y;
            EXPECT_LT(p.g, 20) << x << "," << y;
            // Equal red and blue with almost no green is magenta at any brightness, so both shades
            // of the checker pass.
            EXPECT_EQ(p.r, p.b) << x << "," << y;
            seen.insert({p.r, p.g, p.b});
        }
    EXPECT_GE(seen.size(), 2u) << "a checker of two magentas, not a flat fill";
    SDL_FreeSurface(shot);
}

// Sizes far beyond any screen are drawn clipped, never cast into an int that cannot hold them.
// The loader refuses such sizes; grown by the game at run time, they are drawn as nothing.
TEST_F(ScreenshotTest, AnObjectOrLabelGrownToAbsurdSizeIsDrawnAsNothing) {
    load(R"({"name": "Huge", "pos": [400, 300], "size": [100, 100],
             "components": [{"type": "UiImage", "sprite": "Solid_Red"}]},
            {"name": "Wide", "pos": [400, 300], "size": [300, 40],
             "components": [{"type": "TextLabel", "text": "wide", "size": 100}]},
            {"name": "Tall", "pos": [400, 300], "size": [300, 40],
             "components": [{"type": "TextLabel", "text": "tall", "size": 20}]})");
    // The sizes are set after loading because the loader would refuse them. 1e30 is far beyond
    // what an int holds, and 3e38 is close to the largest float.
    engine->scene()->find("Huge")->size = {1e30f, 1e30f};
    engine->scene()->find("Wide")->size = {3e38f, 40};
    engine->scene()->find("Wide")->get<ge::TextLabel>()->font_size = 1000;
    std::string lines;
    // At font size 1000 these 400 lines make a label several hundred thousand units tall, so it is
    // the text's height that is out of range here, not the object's size.
    for (int i = 0; i < 400; ++i) lines += "line\n";
    engine->scene()->find("Tall")->get<ge::TextLabel>()->text = lines;
    engine->scene()->find("Tall")->get<ge::TextLabel>()->font_size = 1000;
    engine->step(1.0 / 60);
    SDL_Surface* shot = shoot();
    ASSERT_NE(shot, nullptr);
    // "Huge" spans the whole canvas around (400, 300), so the centre would be red if it were drawn
    // at all.
    const Rgb centre = pixel(shot, shot->w / 2, shot->h / 2);
    EXPECT_EQ(centre.r + centre.g + centre.b, 0) << "nothing drawn: no red, no magenta, no text";
    SDL_FreeSurface(shot);
}

TEST_F(ScreenshotTest, AnUnwritableFileOrAMissingFolderIsAnErrorAndNoFolderIsMade) {
    load(R"({"name": "Red", "pos": [400, 300], "size": [200, 100],
             "components": [{"type": "UiImage", "sprite": "Solid_Red"}]})");
    // The first path uses a regular file as if it were a folder; the second lies under two folders
    // that don't exist. Both must fail with an error that names the file.
    std::ofstream(dir / "a_file") << "x";
    for (const auto& file : {dir / "a_file" / "shot.png", dir / "new" / "deeper" / "shot.png"}) {
        std::string error;
        EXPECT_FALSE(ge::write_screenshot(*engine, file, error)) << file;
        EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "new"));
}

}  // namespace
