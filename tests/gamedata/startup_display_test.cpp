// The game on a real display: the splash logo, then the menu with its book,
// letterboxed into the desktop, checked on screenshots the renderer takes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "GAME/MENU/PUZZLE.h"
#include "tests/gamedata/GameFolder.h"

using namespace ZOT;

namespace {

struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

Shot TakeScreenShot() {
    Shot shot;
    Game->GetGfx()->GetScreenShot();
    SDL_Surface* bmp = SDL_LoadBMP("screenshot.bmp");
    if (!bmp) return shot;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(bmp);
    shot.w = rgb->w;
    shot.h = rgb->h;
    for (int y = 0; y < rgb->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch);
        shot.pixels.insert(shot.pixels.end(), row, row + rgb->w);
    }
    SDL_FreeSurface(rgb);
    return shot;
}

bool IsBlack(std::uint32_t c) { return (c & 0xF0F0F0) == 0; }

// The table's linoleum: a warm, light colour.
bool IsTable(std::uint32_t c) {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r > 120 && r >= g && g >= b;
}

// The book's pages: nearly white.
bool IsPaper(std::uint32_t c) { return ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 180; }

void RunFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) Game->Iterate();
}

}  // namespace

TEST(StartupOnDisplay, SplashThenTheMenu) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    testsupport::GameFolder folder(true);
    folder.AddLastPlayer("Игрок");  // no player manager over the menu
    GameSetUp();
    Game->iRun = 1;
    RunFor(std::chrono::milliseconds(600));
    ASSERT_GT(Game->Inloading, 0) << "the splash logo holds loading for two seconds";
    const Shot splash = TakeScreenShot();
    ASSERT_GT(splash.w, 0);
    EXPECT_TRUE(IsBlack(splash.at(5, 5)));
    int lit = 0;
    for (int x = splash.w / 4; x < splash.w * 3 / 4; x += 4) lit += !IsBlack(splash.at(x, splash.h / 2 - 40));
    EXPECT_GT(lit, 5) << "the logo is in the middle of the screen";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while ((Game->Inloading > 0 || !puzzle || puzzle->Settings) && std::chrono::steady_clock::now() < deadline)
        Game->Iterate();
    RunFor(std::chrono::milliseconds(300));
    const Shot menu = TakeScreenShot();
    ASSERT_GT(menu.w, 0);
    // The logical 1024 x 768 screen (or the desktop's own size) sits centred,
    // with black bars where the desktop's shape differs.
    const int barX = Game->zot.shiftWidth, barY = Game->zot.shiftHeight;
    if (barX > 2) {
        EXPECT_TRUE(IsBlack(menu.at(barX / 2, menu.h / 2)));
    }
    if (barY > 2) {
        EXPECT_TRUE(IsBlack(menu.at(menu.w / 2, barY / 2)));
    }
    // The table shows left of the book's tabs; the book's paper lies in the middle.
    const int left = barX + (menu.w - 2 * barX) / 50, right = barX + (menu.w - 2 * barX) / 16;
    int table = 0, samples = 0;
    for (int y = menu.h / 4; y < menu.h * 3 / 4; y += 17)
        for (int x = left; x < right; x += 5, ++samples) table += IsTable(menu.at(x, y));
    EXPECT_GT(table, samples * 9 / 10) << "the table along the left edge";
    int paper = 0;
    for (int x = menu.w * 2 / 5; x < menu.w * 3 / 5; x += 7) paper += IsPaper(menu.at(x, menu.h * 4 / 5));
    EXPECT_GT(paper, 10) << "the book's lower page edge in the middle";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(Game->Run(), ZENUM::COOL);
}
