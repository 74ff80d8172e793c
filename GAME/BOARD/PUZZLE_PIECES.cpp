#include "GAME/BOARD/PUZZLE_PIECES.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ST/ST_GAME.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// A piece closer than this to its destination on one axis stops on that axis
// where it is: the last pixels are not worth a visible crawl.
constexpr int kStopDistance = 6;

// One axis of the flight. A step that would carry the piece past its destination
// puts it exactly there.
void Fly(float& x, int dest, int& speed, float dt) {
    if (std::abs(dest - static_cast<int>(x)) < kStopDistance) {
        speed = 0;
        return;
    }
    const bool ahead = dest - x >= 0;
    x += static_cast<float>(speed) * dt;
    if ((dest - x >= 0) != ahead) {
        x = static_cast<float>(dest);
        speed = 0;
    }
}

}  // namespace

PUZZLE_PIECES::~PUZZLE_PIECES() {
    delete spr;
    while (pointMass) {
        ZOT::ZOTCUTVECTOR* next = pointMass->next;
        delete pointMass;
        pointMass = next;
    }
}

void PUZZLE_PIECES::SetPoints(ZOT::ZOTCUTVECTOR* head) { pointMass = head; }

void PUZZLE_PIECES::InitPiece(const PIECE_OPT& o) {
    ZOT::ST_GAME* game = ZOT::GetGame();
    spr = new ZSPRITE(o.tex);
    spr->SetPos(o.startPos.x, o.startPos.y);
    destPoint = o.pos;
    // The fly-in takes between 1.25 and 2 seconds.
    const float r = game->jrand.GetRandomF(0.5f, 0.8f, 0);
    difference = ZST::iPOINT(static_cast<int>((static_cast<float>(destPoint.x) - spr->pos.x) * r),
                             static_cast<int>((static_cast<float>(destPoint.y) - spr->pos.y) * r));
    irow = o.rc.y;
    icol = o.rc.x;
    radius = o.radius;
    borda = o.borda;
    rottata = o.rottata;
    height = 0;
    nstr = 0;
    inrotation = 0;
    help = false;
    show = 1.0f;
    upOrDown = 0;
    vstr = false;
    glow = false;
    fixedPos = false;
    vk = 0;
    hx = hy = 0;
    const float a = static_cast<float>(rottata) * 1.5707964f;
    spr->rot = a;
    const float c = std::cos(a), s = std::sin(a);
    for (ZOT::ZOTCUTVECTOR* p = pointMass ? pointMass->next : nullptr; p; p = p->next) {
        const float x = p->x, y = p->y;
        p->x = x * c - y * s;
        p->y = y * c + x * s;
    }
}

void PUZZLE_PIECES::Update(bool border) {
    const float dt = ZOT::GetGame()->GetDt();
    if (upOrDown == 1) {
        height += 2 * dt;
        if (height > 1.0f) {
            height = 1.0f;
            upOrDown = 0;
        }
    } else if (upOrDown == -1) {
        height -= 2 * dt;
        if (height < 0.0f) {
            height = 0.0f;
            upOrDown = 0;
        }
    }
    if (inrotation > 0) {
        inrotation += 9 * dt;
        Rotation();
    }
    // Border pieces and pieces already joined stay in sight in border-only mode.
    if (!borda && nstr == 0) show += border ? -dt : dt;
    show = std::clamp(show, 0.0f, 1.0f);
    Fly(spr->pos.x, destPoint.x, difference.x, dt);
    Fly(spr->pos.y, destPoint.y, difference.y, dt);
}

void PUZZLE_PIECES::GetPos(float* x, float* y) const {
    *x = spr->pos.x;
    *y = spr->pos.y;
}

int PUZZLE_PIECES::GetPosX() const { return static_cast<int>(spr->pos.x); }
int PUZZLE_PIECES::GetPosY() const { return static_cast<int>(spr->pos.y); }

void PUZZLE_PIECES::SetPos(int x, int y) {
    spr->SetPos(x, y);
    // The speed holds the position too; the next Update finds the piece at its
    // destination and clears it.
    destPoint = difference = ZST::iPOINT(GetPosX(), GetPosY());
}

void PUZZLE_PIECES::SetDestPoint(ZST::iPOINT p) {
    destPoint = p;
    difference = ZST::iPOINT(static_cast<int>(static_cast<float>(p.x) - spr->pos.x),
                             static_cast<int>(static_cast<float>(p.y) - spr->pos.y));
}

void PUZZLE_PIECES::Move(float dx, float dy) {
    spr->Move(dx, dy);
    destPoint = ZST::iPOINT(static_cast<int>(static_cast<float>(destPoint.x) + dx),
                            static_cast<int>(static_cast<float>(destPoint.y) + dy));
    hx += dx;
    hy += dy;
    strX += dx;
    strY += dy;
}

void PUZZLE_PIECES::ChangeRot(float x, float y) {
    if (fixedPos) return;
    hx = x;
    hy = y;
    inrotation = 0.001f;
    strX = spr->pos.x;
    strY = spr->pos.y;
    // Hit tests see the new orientation while the sprite is still turning.
    TurnOutline();
}

void PUZZLE_PIECES::Rotation() {
    if (inrotation <= 0) return;
    const auto a = static_cast<float>(inrotation * 1.5708);
    if (a >= 1.570796) {
        spr->pos = RestingPos();
        rottata = RestingTurn();
        spr->rot = static_cast<float>(rottata) * 1.5708f;
        inrotation = 0;
    } else {
        spr->rot = a + static_cast<float>(rottata) * 1.5708f;
        const float sx = strX - hx, sy = strY - hy;
        const float c = std::cos(a), s = std::sin(a);
        spr->pos = ZST::fPOINT(sx * c + hx - sy * s, sy * c + sx * s + hy);
    }
    destPoint = ZST::iPOINT(GetPosX(), GetPosY());
}

ZST::fPOINT PUZZLE_PIECES::RestingPos() const {
    if (inrotation <= 0) return spr->pos;
    // A quarter turn clockwise about the pivot from where the turn started.
    return ZST::fPOINT(hx - (strY - hy), (strX - hx) + hy);
}

int PUZZLE_PIECES::RestingTurn() const { return inrotation <= 0 ? rottata : (rottata + 1) % 4; }

void PUZZLE_PIECES::RotationPoint() {
    for (int i = 0; i < rottata; ++i) TurnOutline();
    ZOT::LogDebug("RotationPoint %d\n", rottata);
}

void PUZZLE_PIECES::TurnOutline() {
    for (ZOT::ZOTCUTVECTOR* p = pointMass ? pointMass->next : nullptr; p; p = p->next) {
        const float x = p->x;
        p->x = -p->y;
        p->y = x;
    }
}

bool PUZZLE_PIECES::PieceInFrame(int x0, int y0, int x1, int y1) const {
    if (show != 1.0f) return false;
    const float x = spr->pos.x, y = spr->pos.y;
    return static_cast<float>(std::min(x0, x1)) < x && x < static_cast<float>(std::max(x0, x1)) &&
           static_cast<float>(std::min(y0, y1)) < y && y < static_cast<float>(std::max(y0, y1));
}

}  // namespace GAME
