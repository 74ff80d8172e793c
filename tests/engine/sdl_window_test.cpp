// The desktop backend against a real display (Xvfb in CI): the window opens with
// the requested client size and caption, draws and closes cleanly.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ST/ST_GAME.h"

using namespace ZOT;
namespace fs = std::filesystem;

TEST(SdlWindow, OpensWithRequestedSizeAndCaptionThenCloses) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const fs::path home = fs::temp_directory_path() / ("zot-sdl-" + std::to_string(::getpid()));
    fs::create_directories(home / "Студия" / "Окно");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::ofstream(home / "Студия" / "Окно" / "game.xml")
        << "<Config><Main resX=\"640\" resY=\"480\" support1024=\"false\" FullScreen=\"false\"/></Config>";

    ST_GAME* game = GetGame();
    game->SetGameName("Окно пазла");
    game->SetClearColor(0xFF336699u);
    game->Init("Студия", "Окно");

    SDL_Window* w = SDL_GL_GetCurrentWindow();
    ASSERT_NE(w, nullptr);
    int cw = 0, ch = 0;
    SDL_GetWindowSize(w, &cw, &ch);
    EXPECT_EQ(cw, 640);
    EXPECT_EQ(ch, 480);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "Окно пазла");
    EXPECT_EQ(game->GetScreenWidth(), 640);

    // Draw a few frames for real, then ask the window to close.
    game->iRun = 1;
    for (int i = 0; i < 20; ++i) {
        SDL_Delay(12);
        game->Iterate();
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(game->Run(), ZENUM::COOL);
    fs::remove_all(home);
}
