// One jigsaw piece: its sprite and texture, its place in the picture, its outline,
// its rotation and group, and the small animations it runs by itself: flying to a
// destination, lifting and dropping, fading in border-only mode, and a quarter
// turn about a pivot. A piece knows nothing of other pieces.
#pragma once

#include "GAME/BOARD/TABLE_VIEW.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "ST/STDATA.h"

class ZSPRITE;

namespace GAME {

class PUZZLE_PIECES {
public:
    PUZZLE_PIECES() = default;
    ~PUZZLE_PIECES();
    PUZZLE_PIECES(const PUZZLE_PIECES&) = delete;
    PUZZLE_PIECES& operator=(const PUZZLE_PIECES&) = delete;

    // Takes the outline list (its head node and all that follows) for good.
    void SetPoints(ZOT::ZOTCUTVECTOR* head);
    // Makes the sprite on o.tex at the fly-in start and sends the piece to its
    // resting place; draws its fly-in speed from the engine's generator.
    void InitPiece(const PIECE_OPT& o);
    // One frame of the animations; `border` is the board's border-only mode.
    void Update(bool border);

    // Where the view shows the piece's place; the sprite's size is the view's
    // scale, set by the board.
    void Render(const TABLE_VIEW& v);
    // At the screen point (x, y) instead.
    void Render(float x, float y);
    void RenderShadow(const TABLE_VIEW& v);
    void RenderShadow(float x, float y);
    // The additive glow over the piece, strength f.
    void RenderHelp(const TABLE_VIEW& v, float f);

    // The piece's place, in table units.
    void GetPos(float* x, float* y) const;
    int GetPosX() const;
    int GetPosY() const;
    // Places the piece at once; no flight.
    void SetPos(int x, int y);
    // Flies to p in one second.
    void SetDestPoint(ZST::iPOINT p);
    // Shifts the piece with its destination and the pivot of a running turn.
    void Move(float dx, float dy);
    // Starts a quarter turn clockwise about (x, y); the outline turns at once.
    void ChangeRot(float x, float y);
    // Advances the running quarter turn.
    void Rotation();
    // Where the piece comes to rest, and its turn then, once a running quarter
    // turn ends; where it lies and its turn while none runs.
    ZST::fPOINT RestingPos() const;
    int RestingTurn() const;
    // Turns the outline to `rottata`, for a piece whose outline was made unturned.
    void RotationPoint();
    // The centre strictly inside the rectangle, and the piece fully shown.
    bool PieceInFrame(int x0, int y0, int x1, int y1) const;

    int irow = 0;
    int icol = 0;
    ZST::iPOINT radius;  // (cell width, cell height), unturned
    int rottata = 0;
    int nstr = 0;        // group, 0 for none
    bool vstr = false;   // in the rubber-band selection
    bool borda = false;
    bool glow = false;   // hover glow, this frame only
    int vk = 0;          // in the pocket's layer
    float height = 0;    // lift, 0 resting .. 1 lifted
    int upOrDown = 0;    // 1 rising, -1 falling, 0 still
    float inrotation = 0;  // progress of a running quarter turn, 0 when idle
    ZOT::ZOTCUTVECTOR* pointMass = nullptr;  // head of the outline list
    bool help = false;   // part of the hint
    float show = 0;      // visibility 0..1
    float hx = 0, hy = 0;      // pivot of the running turn
    float strX = 0, strY = 0;  // position when the turn started
    ZST::iPOINT difference;    // flight speed, pixels per second per axis
    bool fixedPos = false;     // placed for good, can no longer be taken or turned
    ZST::iPOINT destPoint;
    ZSPRITE* spr = nullptr;

private:
    void DrawAt(float x, float y, bool withGlow);
    void DrawShadowAt(float x, float y);
    void DrawHelpAt(float x, float y, float f);
    // Every outline point (x, y) becomes (-y, x): a quarter turn clockwise on screen.
    void TurnOutline();
};

}  // namespace GAME
