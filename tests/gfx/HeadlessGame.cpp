/*
 * Each HeadlessGame gets its own temporary home, named by process id and a counter, holding a
 * game.xml with the requested size and full-screen flag. XDG_DATA_HOME points there, the headless
 * platform gets the given desktop, and the game is published as ZGAMENAME before Init. The
 * destructor clears that global before destroying the game, then deletes the home.
 */
#include "tests/gfx/HeadlessGame.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(int w, int h, bool fullScreen, ZST::iPOINT desktop) {
    // Atomic counter, so two instances in one process get separate directories.
    static std::atomic<int> serial{0};
    home = fs::temp_directory_path() / ("zot-gfx-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // Clears anything left under the same name before writing the fresh config.
    fs::remove_all(home);
    fs::create_directories(home / "Студия" / "Пазлы");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::ofstream(home / "Студия" / "Пазлы" / "game.xml")
        << "<Config><Main resX=\"" << w << "\" resY=\"" << h << "\" support1024=\"true\" FullScreen=\""
        << (fullScreen ? "true" : "false") << "\"/></Config>";
    platform = &ZOT::platform::UseHeadless();
    platform->SetDesktop(desktop.x, desktop.y);
    game = std::make_unique<ZOT::ST_GAME>();
    // Set before Init so the engine's global game pointer is valid while it initialises.
    ZOT::ZGAMENAME = game.get();
    game->Init("Студия", "Пазлы");
    // Full screen starts at the desktop size; the game then asks for its own.
    if (fullScreen) game->ChangeResolution(w, h, true);
}

HeadlessGame::~HeadlessGame() {
    ZOT::ZGAMENAME = nullptr;
    game.reset();
    fs::remove_all(home);
}
