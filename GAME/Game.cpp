// Program entry. The game takes no command-line arguments.
#include "GAME/GameMain.h"
#include "GAME/GameGlobals.h"

int main() {
    GameSetUp();
    // A normal end is a success to the shell, whatever the loop answers.
    return Game->Run() == ZOT::ZENUM::COOL ? 0 : 1;
}
