// Takes the picture of the game its desktop metadata shows: the real game drawn
// by OpenGL, at the menu with its book of pictures, for a player who has played
// before. With SDL's off-screen video driver it needs no display.
// Usage: menu_shot GAME_FOLDER PICTURE.png
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/GameMain.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/SAVE_LOAD_CONFIG.h"

namespace fs = std::filesystem;

namespace {

// The game's folder in the documents folder `home`, with its window at the
// logical size and a player who is the last one to have played.
void PreparePlayer(const fs::path& home) {
    const fs::path profiles = home / chTEXT_COMPANY_NAME / chTEXT_PRODUCT_NAME;
    fs::create_directories(profiles / "Маша");
    std::ofstream(profiles / "LC.pzl") << "Маша";
    std::ofstream(profiles / "game.xml")
        << "<?xml version=\"1.0\"?>\n<Config><Main resX=\"1024\" resY=\"768\" support1024=\"true\" "
           "FullScreen=\"false\" Log=\"false\" /></Config>\n";
}

void RunUntil(bool (*done)(), std::chrono::steady_clock::duration limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) Game->Iterate();
}

bool MenuShowing() { return Game->Inloading == 0 && puzzle && !puzzle->Settings; }

bool SavePng(const fs::path& bmp, const fs::path& png) {
    SDL_Surface* picture = SDL_LoadBMP(bmp.c_str());
    const bool ok = picture && IMG_SavePNG(picture, png.c_str()) == 0;
    SDL_FreeSurface(picture);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER PICTURE.png\n", argv[0]);
        return 2;
    }
    const fs::path picture = fs::absolute(argv[2]);
    const fs::path work = picture.parent_path() / "menu_shot";
    fs::remove_all(work);
    fs::create_directories(work);
    setenv("XDG_DATA_HOME", work.c_str(), 1);
    fs::current_path(argv[1]);
    // The names of the player's folders come from the tables.
    LoadConfig(false);
    PreparePlayer(work);

    GameSetUp(false);
    Game->iRun = 1;
    RunUntil(MenuShowing, std::chrono::minutes(2));
    // The menu's pictures settle after they arrive.
    RunUntil([] { return false; }, std::chrono::milliseconds(1500));
    const fs::path bmp = work / "menu.bmp";
    const bool ok = MenuShowing() && Game->GetGfx()->GetScreenShot(bmp.c_str()) == 0 && SavePng(bmp, picture);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Game->Run();
    fs::remove_all(work);
    if (!ok) std::fprintf(stderr, "menu_shot: no picture of the menu\n");
    return ok ? 0 : 1;
}
