// What the board does every frame of play besides the mouse: the pieces' own
// animations, the rule that keeps them on the table, the landing of dropped
// groups, the locked frame, and the clocks of the light effects.
#include <algorithm>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {
constexpr float kPi = 3.14159265f;
// A piece outside the table slides back at this speed, pixels per second.
constexpr float kClipSpeed = 1000.0f;
}  // namespace

void PUZZLE_PIECES_SYSTEM::Routin() {
    const float dt = Game->GetDt();
    timePieceUp = numcatched == 0 ? 0 : timePieceUp + dt;
    // The slide is as fast on the screen whatever the view's scale.
    const int in = static_cast<int>(dt * kClipSpeed / view.scale), out = -in;
    // The pocket lies on the screen; its far corner in table units.
    const ZST::fPOINT pocketEnd =
        view.ToTable(ZST::fPOINT(static_cast<float>(pocket->w), static_cast<float>(pocket->h)));
    for (int i = 0; i < Count(); ++i) {
        PUZZLE_PIECES* p = PieceAt(i);
        p->Update(renderborder);
        p->glow = false;
        if (p->height != 0 || p->difference != ZST::iPOINT(0, 0)) continue;
        const int r = p->radius.x / 2;
        if (p->GetPosX() > endclip.x - r) PieceMove(i, static_cast<float>(out), 0);
        if (p->GetPosX() < startclip.x + r) PieceMove(i, static_cast<float>(in), 0);
        if (p->GetPosY() < startclip.y + r) PieceMove(i, 0, static_cast<float>(in));
        if (p->GetPosY() > endclip.y - r) PieceMove(i, 0, static_cast<float>(out));
        if (p->vk != 0) {
            if (p->GetPosX() > pocketEnd.x - p->radius.x / 1.2) PieceMove(i, static_cast<float>(out), 0);
            if (p->GetPosY() > pocketEnd.y - p->radius.y / 1.2) PieceMove(i, 0, static_cast<float>(out));
        }
    }
    HintParticles();
    if (nstrDown != -1) {
        const int n = nstrDown;
        if (std::any_of(pieceList.begin(), pieceList.end(),
                        [n](const PUZZLE_PIECES* p) { return p->nstr == n && p->height == 0; })) {
            // A dropped group sinks under the loose pieces once it has landed.
            SwapStrUp(n, false);
            nstrDown = -1;
        }
    }
    if (regBr < 2) BorderToCenter();
    EffectTimers();
}

void PUZZLE_PIECES_SYSTEM::HintParticles() {
    const float dt = Game->GetDt();
    const float period = static_cast<float>(opt.minCount) * 0.003f;
    if (help && timePartic >= period) {
        const ZST::fPOINT off = pocket->Offset();
        for (const PUZZLE_PIECES* p : pieceList) {
            if (!IsHintPiece(p)) continue;
            const int r = static_cast<int>(static_cast<float>(std::min(p->radius.x, p->radius.y)) * 0.7f * view.scale);
            partHelp->SetZone(0, 0, r);
            const ZST::iPOINT at = OnScreen(p->spr->pos.x, p->spr->pos.y);
            int x = at.x, y = at.y;
            if (p->vk != 0) {
                x = static_cast<int>(static_cast<float>(x) + off.x);
                y = static_cast<int>(static_cast<float>(y) + off.y);
            }
            partHelp->ShootAt(1, x, y);
        }
    }
    if (timePartic >= period) timePartic = 0;
    timePartic += dt;
}

void PUZZLE_PIECES_SYSTEM::EffectTimers() {
    const float dt = Game->GetDt();
    eSphere->rot += 6 * dt;
    // The fresh glue swells and fades once, within a second.
    if (timeGlow > 3.14159265) {
        timeGlow = 0;
        nstrGlow = -1;
    }
    if (nstrGlow > 0) timeGlow += dt * kPi;
    // The light runs once around the finished border.
    if (timeBorF > maxTimeBor) {
        timeBorF = 0;
        if (noBorder < static_cast<int>(borderList.size()) - 1)
            noBorder += 1;
        else
            noBorder = -2;
    }
    if (noBorder >= 0) timeBorF += dt;
    // The finished picture flashes its first piece and then a dozen random ones.
    if (timeGlowPiece > 0.3f) {
        timeGlowPiece = 0;
        if (maxGlowPiece < 1) {
            noGlowPiece = -2;
        } else {
            maxGlowPiece -= 1;
            noGlowPiece = Game->jrand.GetRandomI(0, std::max(0, countPieceX * countPieceY - 1), 0);
        }
    }
    if (noGlowPiece >= 0) timeGlowPiece += dt;
}

}  // namespace GAME
