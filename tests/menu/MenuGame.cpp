#include "tests/menu/MenuGame.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "GAME/GameMain.h"

void MenuGame::SetUp() {
    platform = &ZOT::platform::UseHeadless();
    platform->SetDesktop(1024, 768);
    platform->SetDisplayModes({{1024, 768, 60}});
    if (!firstStart) folder.AddLastPlayer("Игрок");
    GameSetUp();
    // The loading thread runs in real time; the loop only shows its progress.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (Game->Inloading > 0 && std::chrono::steady_clock::now() < deadline) {
        platform->AdvanceClock(20);
        Game->Iterate();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Game->Inloading, 0) << "loading did not finish";
    player = std::make_unique<ScriptedPlayer>(*platform, *Game);
    player->Wait(0.2f);
    ASSERT_NE(puzzle, nullptr);
    ASSERT_EQ(puzzle->Settings, nullptr) << "the first frame applies the preferences";
}
