/*
 * Drives the game the way a player's hands would. Each action queues mouse or key events on the
 * headless platform, then runs engine passes that each advance virtual time by kStepMs, so the
 * game reads the events through its normal loop. The player keeps its own mouse position and its
 * count of seconds played, and Step is the only place virtual time moves. The puzzle helpers only
 * read the board (pieces, positions, the screen and table mapping, hit tests) to choose where to
 * press, then act through Click, RightClick and Drag. Solve repeats PlaceOne, emptying the pocket
 * when nothing else can be taken, until regF reaches 1 or time runs out.
 */
#include "tests/support/ScriptedPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "ST/ST_GAME.h"
#include "ST/TextCodec.h"
#include "ST/platform/PlatformHeadless.h"

using ZOT::platform::MsgType;

ScriptedPlayer::ScriptedPlayer(ZOT::platform::HeadlessPlatform& platform, ZOT::ST_GAME& game)
    : platform_(platform), game_(game) {}

void ScriptedPlayer::Step(std::uint32_t ms) {
    // The clock moves first, so this pass of the engine runs at the new time.
    platform_.AdvanceClock(ms);
    game_.Iterate();
    // played_ counts the same virtual time in seconds, and Solve's deadline is measured against
    // it.
    played_ += static_cast<float>(ms) / 1000.0f;
}

void ScriptedPlayer::Wait(float seconds) {
    // Steps until at least `seconds` have passed: 0.2 s at 11 ms a step takes about 19 steps.
    for (float t = 0; t < seconds; t += static_cast<float>(kStepMs) / 1000.0f) Step();
}

void ScriptedPlayer::MoveTo(int x, int y) {
    const ZST::iPOINT from = mouse_;
    // One move per 40 pixels along the longer axis, at least 1 and at most 12: a jump of 100 px
    // takes 2 moves, and one of 1000 px takes 12.
    const int moves = std::clamp(std::max(std::abs(x - from.x), std::abs(y - from.y)) / 40, 1, 12);
    for (int k = 1; k <= moves; ++k) {
        // Integer interpolation lands exactly on (x, y) when k equals moves, whatever the rounding
        // on the way.
        mouse_ = ZST::iPOINT(from.x + (x - from.x) * k / moves, from.y + (y - from.y) * k / moves);
        platform_.PushMouseMove(mouse_.x, mouse_.y);
        Step();
    }
}

namespace {

// Builds a button message at a screen point; every other field keeps Message's defaults.
ZOT::platform::Message Button(MsgType type, ZST::iPOINT at) {
    ZOT::platform::Message m;
    m.type = type;
    m.x = at.x;
    m.y = at.y;
    return m;
}

}  // namespace

// The engine reads its events at the end of a pass, so the game sees an event
// in the pass after the one that read it.
void ScriptedPlayer::Send(const ZOT::platform::Message& m) {
    platform_.Push(m);
    Step();
    Step();
}

void ScriptedPlayer::Press() { Send(Button(MsgType::LButtonDown, mouse_)); }

void ScriptedPlayer::Release() { Send(Button(MsgType::LButtonUp, mouse_)); }

void ScriptedPlayer::Click(int x, int y) {
    MoveTo(x, y);
    Press();
    Release();
}

void ScriptedPlayer::DoubleClick(int x, int y) {
    Click(x, y);
    // The second press is queued without passes of its own, so it is read in the same passes as
    // the double-click report that Send queues after it.
    platform_.Push(Button(MsgType::LButtonDown, mouse_));
    Send(Button(MsgType::LButtonDblClk, mouse_));
    Release();
}

void ScriptedPlayer::RightClick(int x, int y) {
    MoveTo(x, y);
    Send(Button(MsgType::RButtonDown, mouse_));
    Send(Button(MsgType::RButtonUp, mouse_));
}

void ScriptedPlayer::Drag(ZST::iPOINT from, ZST::iPOINT to) {
    MoveTo(from.x, from.y);
    Press();
    MoveTo(to.x, to.y);
    // An extra pass at the destination before the release lets the last move be handled while the
    // button is still down.
    Step();
    Release();
}

// Every event is queued before any pass runs, so one engine pass reads the press, the optional
// release and the jump together; mouse_ jumps straight to `to`, with no glide.
void ScriptedPlayer::Flick(ZST::iPOINT from, ZST::iPOINT to, LetGo letGo) {
    MoveTo(from.x, from.y);
    platform_.Push(Button(MsgType::LButtonDown, from));
    if (letGo == LetGo::Before) platform_.Push(Button(MsgType::LButtonUp, from));
    mouse_ = to;
    platform_.PushMouseMove(to.x, to.y);
    if (letGo == LetGo::After) platform_.Push(Button(MsgType::LButtonUp, to));
    Step();
    Step();
}

void ScriptedPlayer::Key(int vk) {
    // Two passes after the press and two after the release, so the game sees the key held before
    // it sees it let go.
    platform_.PushKeyDown(vk);
    Step();
    Step();
    platform_.PushKeyUp(vk);
    Step();
    Step();
}

void ScriptedPlayer::Type(const char* utf8) {
    ZOT::platform::Message m;
    m.type = MsgType::TextInput;
    // The whole string becomes one UTF-16 text event.
    m.text = ZOT::Utf8ToUtf16(utf8);
    Send(m);
}

void ScriptedPlayer::WithControl(int vk) {
    constexpr int kControl = 0x11;
    // Control goes down a pass before the key and comes up only after the key's release has been
    // read, so Control is held for the whole key press.
    platform_.PushKeyDown(kControl);
    Step();
    Key(vk);
    platform_.PushKeyUp(kControl);
    Step();
}

// WhoIn's answer is compared below with p's 1-based index in pieceList, so that index is looked up
// first.
bool ScriptedPlayer::GrabPoint(GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* p, ZST::iPOINT* at) {
    int index = 0;
    while (index < static_cast<int>(board.pieceList.size()) && board.pieceList[static_cast<std::size_t>(index)] != p)
        ++index;
    // The middle first, then further out over the inner part of the cell; on
    // the screen, where the mouse goes.
    const int r = std::min(p->radius.x, p->radius.y) * 3 / 10;
    // Rings 0 to 3 on a grid r/3 apart in table units: ring 0 is the piece's position and ring 3
    // reaches r, which is 30% of the smaller radius. A radius of 50 gives r = 15 and offsets of 5,
    // 10 and 15.
    for (int ring = 0; ring <= 3; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                // Only a ring's outline is tried, because the points inside it were tried in
                // earlier rings.
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const ZST::iPOINT q = board.OnScreen(static_cast<float>(p->GetPosX() + dx * r / 3),
                                                     static_cast<float>(p->GetPosY() + dy * r / 3));
                // Each candidate goes to the screen and back, so the hit test uses the table cell
                // that a press at that screen pixel lands on, rounding included.
                const ZST::iPOINT t = board.AtTable(static_cast<float>(q.x), static_cast<float>(q.y));
                if (board.WhoIn(t.x, t.y) == index + 1) {
                    *at = q;
                    return true;
                }
            }
        }
    }
    // No point among the 49 tried hits this piece.
    return false;
}

bool ScriptedPlayer::Waiting(const GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* p) {
    // A mouse moves in screen pixels: a piece is where it belongs once it lies
    // within the table units of about one pixel of its home.
    const int near = static_cast<int>(std::ceil(1 / board.view.scale)) + 1;
    const ZST::iPOINT home = board.HomePosition(p);
    // A turned piece counts as waiting wherever it lies.
    return p->rottata != 0 || std::abs(p->GetPosX() - home.x) > near || std::abs(p->GetPosY() - home.y) > near;
}

ZST::iPOINT ScriptedPlayer::Shifted(const GAME::PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT at, ZST::iPOINT by) {
    // Goes through table units so the shift does not depend on zoom: the screen point is mapped to
    // the table, moved by `by`, and mapped back.
    const ZST::iPOINT t = board.AtTable(static_cast<float>(at.x), static_cast<float>(at.y));
    return board.OnScreen(static_cast<float>(t.x + by.x), static_cast<float>(t.y + by.y));
}

// The difference between the table positions under the two screen points.
ZST::iPOINT ScriptedPlayer::Carried(const GAME::PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT from, ZST::iPOINT to) {
    const ZST::iPOINT a = board.AtTable(static_cast<float>(from.x), static_cast<float>(from.y));
    const ZST::iPOINT b = board.AtTable(static_cast<float>(to.x), static_cast<float>(to.y));
    return ZST::iPOINT(b.x - a.x, b.y - a.y);
}

// Right-clicks (4 - rottata) % 4 times, so rottata 1 takes 3 clicks, 3 takes 1 and 0 takes none;
// nothing happens while opt.rotata is off. Each click is followed by 0.2 s of waiting.
void ScriptedPlayer::Upright(GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* p, ZST::iPOINT at) {
    // A turn about a point inside the piece leaves that point inside it.
    for (int turns = (4 - p->rottata) % 4; turns > 0 && board.opt.rotata; --turns) {
        RightClick(at.x, at.y);
        Wait(0.2f);
    }
}

ZST::iPOINT ScriptedPlayer::TopOf(GAME::PUZZLE_PIECES_SYSTEM& board, ZST::iPOINT at) {
    const auto who = [&](ZST::iPOINT q) {
        const ZST::iPOINT t = board.AtTable(static_cast<float>(q.x), static_cast<float>(q.y));
        return board.WhoIn(t.x, t.y);
    };
    // Climbs in 2-pixel steps while the point above still hits the same piece, so the result is
    // within 2 pixels of that piece's edge straight above `at`.
    const int piece = who(at);
    while (who(ZST::iPOINT(at.x, at.y - 2)) == piece) at.y -= 2;
    return at;
}

bool ScriptedPlayer::PlaceOne(GAME::PUZZLE_PIECES_SYSTEM& board) {
    // Border pieces while any can be taken, top-most first; then the rest.
    for (const bool border : {true, false}) {
        for (GAME::PUZZLE_PIECES* p : board.pieceList) {
            // Skips pieces already home, and in the first pass skips every piece that is not a
            // border piece.
            if (!Waiting(board, p) || (border && !p->borda)) continue;
            ZST::iPOINT at;
            // A piece with no free point is passed over for now; another piece may be taken first.
            if (!GrabPoint(board, p, &at)) continue;
            Upright(board, p, at);
            if (!GrabPoint(board, p, &at)) return true;  // something came over it; choose again
            // Read after the turns, because the drag must carry the piece by home - from in table
            // units, measured from wherever the press lands.
            const ZST::iPOINT from(p->GetPosX(), p->GetPosY());
            const ZST::iPOINT home = board.HomePosition(p);
            const auto by = [&](ZST::iPOINT q) {
                return Shifted(board, q, ZST::iPOINT(home.x - from.x, home.y - from.y));
            };
            Drag(at, by(at));
            // An unchanged position means the press did not take the piece.
            if (ZST::iPOINT(p->GetPosX(), p->GetPosY()) == from) {
                // The play panel's buttons rise over a piece near the bottom
                // edge as the mouse comes near: take it by its top instead.
                const ZST::iPOINT top = TopOf(board, at);
                Drag(top, by(top));
            }
            // Let the piece fall and a joined group settle under the loose ones.
            Wait(0.6f);
            // Returns after one attempt even if the retry also missed, so the caller reads the
            // board afresh each time.
            return true;
        }
    }
    // Reached only when no waiting piece has a point that a press would take.
    return false;
}

bool ScriptedPlayer::JoinBeside(GAME::PUZZLE_PIECES_SYSTEM& board, const GAME::PUZZLE_PIECES* a,
                                const GAME::PUZZLE_PIECES* b) {
    ZST::iPOINT at;
    for (const GAME::PUZZLE_PIECES* p : {a, b}) {
        // Both pieces are turned first, and b's grab point is looked up again after both turns.
        if (!GrabPoint(board, p, &at)) return false;
        Upright(board, p, at);
    }
    if (!GrabPoint(board, b, &at)) return false;
    const ZST::iPOINT ha = board.HomePosition(a), hb = board.HomePosition(b);
    // Shifts b by a + (hb - ha) - b in table units. With a at (100, 50), the homes 40 apart in x
    // and b at (0, 0), the shift is (140, 50).
    Drag(at, Shifted(board, at,
                     ZST::iPOINT(a->GetPosX() + hb.x - ha.x - b->GetPosX(), a->GetPosY() + hb.y - ha.y - b->GetPosY())));
    Wait(0.6f);
    return true;
}

void ScriptedPlayer::TogglePocket(GAME::PUZZLE_PIECES_SYSTEM& board) {
    // The pocket button's pos is used directly as the screen point to click.
    const ZBUTTONMAP4& button = *board.pocket->btn;
    Click(static_cast<int>(button.pos.x), static_cast<int>(button.pos.y));
    Wait(0.6f);  // half a second of slide
}

bool ScriptedPlayer::DragFirst(GAME::PUZZLE_PIECES_SYSTEM& board,
                               const std::function<bool(const GAME::PUZZLE_PIECES*, ZST::iPOINT)>& wanted,
                               ZST::iPOINT to) {
    for (const GAME::PUZZLE_PIECES* p : board.pieceList) {
        ZST::iPOINT at;
        if (!GrabPoint(board, p, &at) || !wanted(p, at)) continue;
        Drag(at, to);
        Wait(0.3f);
        return true;
    }
    return false;
}

int ScriptedPlayer::FillPocket(GAME::PUZZLE_PIECES_SYSTEM& board, int count) {
    TogglePocket(board);
    const PUZZLE_POCKET& pocket = *board.pocket;
    // Picks pieces that are not border pieces, have nstr 0, have vk 0 (which Solve treats as
    // outside the pocket) and are not home, and whose grab point lies beyond the pocket's w or h
    // from the screen's top-left.
    const auto inner = [&](const GAME::PUZZLE_PIECES* p, ZST::iPOINT at) {
        return !p->borda && p->nstr == 0 && p->vk == 0 && Waiting(board, p) && (at.x > pocket.w || at.y > pocket.h);
    };
    int moved = 0;
    // Drop points start at a third of the pocket and move 25 px right and 20 px down per piece:
    // the third piece goes to (w/3 + 50, h/3 + 40).
    while (moved < count &&
           DragFirst(board, inner, ZST::iPOINT(pocket.w / 3 + moved * 25, pocket.h / 3 + moved * 20)))
        ++moved;
    TogglePocket(board);
    return moved;
}

void ScriptedPlayer::EmptyPocket(GAME::PUZZLE_PIECES_SYSTEM& board) {
    TogglePocket(board);
    const PUZZLE_POCKET& pocket = *board.pocket;
    // The midpoint between the pocket's far corner and the screen's: a 300x200 pocket on a
    // 1024x768 screen gives (662, 484).
    const ZST::iPOINT out((pocket.w + game_.GetScreenWidth()) / 2, (pocket.h + game_.GetScreenHeight()) / 2);
    // Repeats while any piece with vk set can be taken; a piece that cannot be taken stays in.
    while (DragFirst(board, [](const GAME::PUZZLE_PIECES* p, ZST::iPOINT) { return p->vk != 0; }, out)) {
    }
    TogglePocket(board);
}

bool ScriptedPlayer::Solve(GAME::PUZZLE_PIECES_SYSTEM& board, float maxSeconds) {
    // The pieces fly in first.
    Wait(2.5f);
    // The deadline is in virtual seconds, counted from the end of the fly-in.
    const float end = played_ + maxSeconds;
    // Checked only between actions, so the last action may run past the deadline.
    while (board.regF > 1 && played_ < end) {
        if (PlaceOne(board)) continue;
        const bool inPocket = std::any_of(board.pieceList.begin(), board.pieceList.end(),
                                          [](const GAME::PUZZLE_PIECES* p) { return p->vk != 0; });
        // When nothing can be placed, pocketed pieces are brought out; otherwise the board gets
        // 0.2 s before the next try.
        if (inPocket)
            EmptyPocket(board);
        else
            Wait(0.2f);
    }
    return board.regF == 1;
}
