// Program entry: the engine object, the game's callbacks and the main loop.
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "ST/ST_GAME.h"

namespace {

constexpr ZOT::ZOTCOLOR kTableColour = 0xFF2E4577;

}  // namespace

int main() {
    LoadConfig();
    ZOT::ST_GAME* game = ZOT::GetGame();
    game->SetGameName("Книга пазлов");
    game->SetClearColor(kTableColour);
    game->jrand.Seed(static_cast<float>(game->window.fGetSystemTime()));
    game->Init("Уютные игры", "Книга пазлов");
    // A normal end is a success to the shell, whatever the loop answers.
    return game->Run() == ZOT::ZENUM::COOL ? 0 : 1;
}
