// A player made of mouse and keyboard events: it moves, presses, drags and types
// through the headless platform's event queue and lets the real engine loop
// run in between, at about 90 steps a second of virtual time. It may look at
// the board to decide where to go, never to change it.
#pragma once

#include <cstdint>
#include <functional>

#include "ST/STDATA.h"

namespace ZOT {
class ST_GAME;
namespace platform {
class HeadlessPlatform;
struct Message;
}
}  // namespace ZOT
namespace GAME {
class PUZZLE_PIECES_SYSTEM;
class PUZZLE_PIECES;
}  // namespace GAME

class ScriptedPlayer {
public:
    ScriptedPlayer(ZOT::platform::HeadlessPlatform& platform, ZOT::ST_GAME& game);

    // --- hands ---
    // One pass of the engine loop, `ms` of virtual time later.
    void Step(std::uint32_t ms = kStepMs);
    void Wait(float seconds);
    // Glides the mouse to (x, y) in a few moves, the way a hand does.
    void MoveTo(int x, int y);
    void Press();
    void Release();
    void Click(int x, int y);
    // Two clicks in a row; the second press comes with the double-click report,
    // as the desktop sends it.
    void DoubleClick(int x, int y);
    void RightClick(int x, int y);
    void Drag(ZST::iPOINT from, ZST::iPOINT to);
    // A fast hand at a low frame rate, all read by one engine step: a press at
    // `from` and a move on to `to`. The button comes up at `from` before the
    // move (a quick click), at `to` after it (a flick), or stays down.
    enum class LetGo { No, Before, After };
    void Flick(ZST::iPOINT from, ZST::iPOINT to, LetGo letGo);
    void Key(int vk);
    // Text as the desktop sends an input method's commit or a paste: one text
    // event with all of it, no key press.
    void Type(const char* utf8);
    // A key pressed while Control is held.
    void WithControl(int vk);
    ZST::iPOINT Mouse() const { return mouse_; }

    // --- a puzzle on the board ---
    // Puts every piece where it belongs, border first, turning each upright
    // first; true when the board is complete within `maxSeconds` of play.
    bool Solve(GAME::PUZZLE_PIECES_SYSTEM& board, float maxSeconds);
    // Places one more piece; false when no piece can be taken right now.
    bool PlaceOne(GAME::PUZZLE_PIECES_SYSTEM& board);
    // Turns both pieces upright and drags `b` to where it fits beside `a`,
    // wherever `a` lies; false when either cannot be taken.
    bool JoinBeside(GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* a, const GAME::PUZZLE_PIECES* b);
    // Drops up to `count` loose inner pieces into the pocket and closes it;
    // returns how many went in.
    int FillPocket(GAME::PUZZLE_PIECES_SYSTEM& board, int count);
    // Opens the pocket, takes every piece out onto the table beyond it and
    // closes it again.
    void EmptyPocket(GAME::PUZZLE_PIECES_SYSTEM& board);
    // A point on the screen where a press takes this very piece, if there is one.
    static bool GrabPoint(GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* p, ZST::iPOINT* at);
    // The screen point `by` table units from the screen point `at`.
    static ZST::iPOINT Shifted(const GAME::PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT at, ZST::iPOINT by);
    // How far, in table units, a drag from the screen point `from` to `to`
    // carries a piece.
    static ZST::iPOINT Carried(const GAME::PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT from, ZST::iPOINT to);

    static constexpr std::uint32_t kStepMs = 11;

private:
    void Send(const ZOT::platform::Message& m);
    // Not yet where the finished picture has it.
    static bool Waiting(const GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* p);
    void Upright(GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* p, ZST::iPOINT at);
    // The highest point straight above `at` that still takes the same piece.
    static ZST::iPOINT TopOf(GAME::PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT at);
    // Drags the top-most piece that `wanted` picks (given where a press takes
    // it) to `to`; false when there is none.
    bool DragFirst(GAME::PUZZLE_PIECES_SYSTEM& board,
                   const std::function<bool(const GAME::PUZZLE_PIECES*, ZST::iPOINT)>& wanted, ZST::iPOINT to);
    // Clicks the pocket's button and waits for the slide to end.
    void TogglePocket(GAME::PUZZLE_PIECES_SYSTEM& board);

    ZOT::platform::HeadlessPlatform& platform_;
    ZOT::ST_GAME& game_;
    ZST::iPOINT mouse_{0, 0};
    float played_ = 0;
};
