// Program entry. The game takes no command-line arguments.
#include <cstdio>

#include "GAME/GameDataFolder.h"
#include "GAME/GameMain.h"
#include "GAME/GameGlobals.h"

int main() {
    // One diagnostic line per event: each is out as soon as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const GameData data = EnterGameData(ZOT_DATA_FROM_BINARY);
    if (data == GameData::Missing) return 1;
    GameSetUp(data == GameData::Current);
    // A normal end is a success to the shell, whatever the loop answers.
    return Game->Run() == ZOT::ZENUM::COOL ? 0 : 1;
}
