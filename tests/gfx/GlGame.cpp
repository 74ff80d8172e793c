/*
 * Boots the engine once per process in a 1024 x 768 window, reading a game.xml from a temporary
 * XDG_DATA_HOME. Later calls reuse that game, and BootPixelTestGl switches it to a 640 x 480
 * window for pixel checks.
 */
#include "tests/gfx/GlGame.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

bool BootGlGame() {
    if (!std::getenv("DISPLAY")) return false;
    // The lambda runs on the first call with a display only; every later call returns its stored
    // result.
    static const bool booted = [] {
        namespace fs = std::filesystem;
        const fs::path home = fs::temp_directory_path() / ("zot-gl-" + std::to_string(::getpid()));
        fs::create_directories(home / "Студия" / "Пазлы");
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        std::ofstream(home / "Студия" / "Пазлы" / "game.xml")
            << "<Config><Main resX=\"1024\" resY=\"768\" support1024=\"true\" FullScreen=\"false\"/></Config>";
        ZOT::GetGame()->SetGameName("Книга пазлов");
        ZOT::GetGame()->Init("Студия", "Пазлы");
        // The directory is removed right after Init, so the config is only read during Init.
        fs::remove_all(home);
        return true;
    }();
    return booted;
}

ZOT::ZOTGFX* BootPixelTestGl() {
    if (!BootGlGame()) return nullptr;
    ZOT::GetGame()->ChangeResolution(640, 480, false);
    ZOT::ZOTGFX* zot = ZOT::GetGame()->GetGfx();
    // Opaque black, so cleared pixels read back as 0xFF000000.
    zot->ClColor = 0xFF000000u;
    zot->SetAnisotropic(false);
    return zot;
}
