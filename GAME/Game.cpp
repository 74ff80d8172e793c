// Program entry. Every argument is a picture for the player's own pictures, as
// if it had been dropped on the window, but --verbose, which prints the game's
// step-by-step trace.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "GAME/GameDataFolder.h"
#include "GAME/GameMain.h"
#include "GAME/GameGlobals.h"
#include "ST/Log.h"

int main(int argc, char** argv) {
    // One diagnostic line per event: each is out as soon as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Named from where the player started the game, before it moves to its data.
    ZOT::LogLevelFromEnvironment();
    std::vector<std::string> pictures;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--verbose") {
            ZOT::SetLogLevel(ZOT::LogLevel::Debug);
            continue;
        }
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::absolute(argv[i], ec);
        pictures.push_back(ec ? argv[i] : p.string());
    }
    const GameData data = EnterGameData(ZOT_DATA_FROM_BINARY);
    if (data == GameData::Missing) return 1;
    GameSetUp(data == GameData::Current);
    for (const std::string& p : pictures) Game->DropFile(p);
    // A normal end is a success to the shell, whatever the loop answers.
    return Game->Run() == ZOT::ZENUM::COOL ? 0 : 1;
}
