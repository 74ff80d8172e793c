// Program entry. The game takes no command-line arguments.
#include <cstdio>

#include "GAME/GameMain.h"
#include "GAME/GameGlobals.h"

int main() {
    // One diagnostic line per event: each is out as soon as it is written.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    GameSetUp();
    // A normal end is a success to the shell, whatever the loop answers.
    return Game->Run() == ZOT::ZENUM::COOL ? 0 : 1;
}
