// The board on the headless engine with the recording renderer: the game's tables
// written with their defaults into the test's folder (no packs, so the board's
// fixed pictures are the renderer's default texture), pictures made in code.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/SharedObjects.h"

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A w x h picture file of many colours, none of them black; its path.
    std::string Picture(int w, int h);
    // The pack `pack` holding grey pictures of the given names and sizes.
    void Pack(const char* pack, const char* password, const std::vector<std::pair<std::string, ZST::iPOINT>>& pictures);
    // A board with that picture loaded, as the game starts one.
    std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> Board(const std::string& picture, int minCount, float distortion,
                                                      bool rotata = false);
    // What GetDt() reports from now on.
    void SetDt(float dt) { game.game->jtime.deltaTime = dt; }
    std::vector<std::uint32_t> Pixels(ZOT::ZOTTEX tex);
    // A cut puzzle in play, driven by the engine's loop as the game drives it:
    // the board's update, drawing and the play screen's emitters every step.
    std::unique_ptr<GAME::PUZZLE_PIECES_SYSTEM> Playing(const std::string& picture, int minCount, bool rotata);
    // The engine's loop drives `board` from now on, as the play screen does.
    void Drive(GAME::PUZZLE_PIECES_SYSTEM* board);
    // What the board's Update returned since it started playing, but the zeros.
    static std::vector<int>& Results();
    const std::vector<ZOT::RecordedPrimitive>& Drawn() { return game.recorder().Primitives(); }
    // The box of p's cell as it lies (a quarter turn swaps its sides) around its
    // place, or around where it is flying to.
    static GAME::TABLE_RECT CellBox(const GAME::PUZZLE_PIECES* p, bool destination);
    // No two of `pieces` overlap by their cell boxes.
    static void ExpectApart(const std::vector<GAME::PUZZLE_PIECES*>& pieces, bool destination);

    HeadlessGame game{1024, 768, false};
    GAME::PUZZLE_PLAYER_PROFILE record{};
    ScriptedPlayer player{*game.platform, *game.game};

private:
    std::optional<testsupport::SharedObjects> shared;
};
