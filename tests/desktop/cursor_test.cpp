// The game's cursor: where the platform refuses a cursor (the dummy video driver does) the game
// goes on and the window draws it by hand; no texture brings the system default back.

#include "frontends/desktop/cursor.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/sprite.h"
#include "renderer/sprite_cache.h"

namespace {

namespace fs = std::filesystem;

TEST(SdlCursor, ARefusedCursorIsDrawnByHandAndNoTextureRestoresTheDefault) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const fs::path dir = fs::temp_directory_path() / ("escape_cursor_" + std::to_string(getpid()));
    fs::create_directories(dir / "sprites");
    std::ofstream(dir / "sprites" / "Hand.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" width="32" height="32">)"
        << R"(<circle cx="16" cy="16" r="14" fill="#fc0"/></svg>)";
    ge::ContentLibrary content(dir);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        ge::desktop::SpriteCache sprites(renderer, content);
        ge::desktop::SdlCursor cursor(sprites);

        cursor.set_cursor(content.sprite("Hand"), {4, 2}, ge::CursorMode::automatic);
        EXPECT_EQ(cursor.sprite(), content.sprite("Hand"));
        EXPECT_TRUE(cursor.drawn_by_hand());
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "the system cursor hides meanwhile";

        cursor.set_cursor(nullptr, {0, 0}, ge::CursorMode::automatic);
        EXPECT_EQ(cursor.sprite(), nullptr);
        EXPECT_FALSE(cursor.drawn_by_hand());
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

        // A missing sprite gives the default cursor too.
        cursor.set_cursor(content.sprite("Hand"), {4, 2}, ge::CursorMode::force_software);
        EXPECT_TRUE(cursor.drawn_by_hand());
        cursor.set_cursor(content.sprite("No_Such_Cursor"), {0, 0}, ge::CursorMode::automatic);
        EXPECT_EQ(cursor.sprite(), nullptr);
        EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_Quit();
    fs::remove_all(dir);
}

}  // namespace
