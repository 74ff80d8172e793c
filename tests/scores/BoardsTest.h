// The score and leader boards on the headless engine: made as the menu makes
// them, from the GUI pack, and driven through the engine's input.
#pragma once

#include <memory>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "GAME/WIDGETS/SCROLL_BOARD.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "tests/windows/WindowsTest.h"

class BoardsTest : public WindowsTest {
protected:
    // The score board puts its pictures on the white plate; the shared objects
    // free it with the rest.
    void SetUp() override {
        WindowsTest::SetUp();
        whiteSplain = new ZSPRITE(zot->TextureCreate(8, 8));
    }
    template <class Board>
    static std::unique_ptr<Board> Make() {
        GAME::PackScope gui(C_NAME_PACK_GUI, C_PAS_GUI);
        return std::make_unique<Board>(comix);
    }
    // A press and a release on `button`; the board reports nothing meanwhile.
    void Click(GAME::SCROLL_BOARD& board, const ZSPRITE& button) {
        const auto x = static_cast<int>(button.pos.x), y = static_cast<int>(button.pos.y);
        EXPECT_EQ(Step(x, y, Mouse::Press, {}, [&] { return board.Update(0, 0); }), 0);
        EXPECT_EQ(Step(x, y, Mouse::Release, {}, [&] { return board.Update(0, 0); }), 0);
    }
};
