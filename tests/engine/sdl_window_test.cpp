// The desktop backend against a real display (Xvfb in CI): the window opens with
// the requested client size and caption, draws and closes cleanly; keys and the
// text they type arrive as the engine's messages.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ST/ST_GAME.h"
#include "ST/platform/Platform.h"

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

TEST(SdlInput, AKeyTakesOnlyTheTextRightBehindItAndOtherTextComesAlone) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const std::unique_ptr<platform::Platform> sdl = platform::MakeSdlPlatform();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto key = [](SDL_Scancode code) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    };
    const auto text = [](const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strcpy(e.text.text, utf8);
        SDL_PushEvent(&e);
    };
    // All queued before the engine reads any, as fast typing leaves them.
    key(SDL_SCANCODE_LSHIFT);
    key(SDL_SCANCODE_M);
    text("M");
    key(SDL_SCANCODE_BACKSPACE);
    key(SDL_SCANCODE_A);
    text("ф");
    text("ёж");  // an input method's commit
    std::vector<std::pair<int, std::u16string>> got;
    platform::Message m;
    while (sdl->PollMessage(m))
        if (m.type == platform::MsgType::KeyDown || m.type == platform::MsgType::TextInput)
            got.emplace_back(m.type == platform::MsgType::KeyDown ? m.vk : -1, m.text);
    const std::vector<std::pair<int, std::u16string>> expected = {
        {0x10, u""}, {0x4D, u"M"}, {0x08, u""}, {0x41, u"ф"}, {-1, u"ёж"}};
    EXPECT_EQ(got, expected);
}
