// The registers of a puzzle and what a connection earns: points by speed, a
// connection sound, sparks, a growing "+N" and a bullet flying to the score;
// at the end the player's record is credited and the win dialog opens.
#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameActions.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PARTICLE_BULLET.h"
#include "GAME/BOARD/PUZZLE_EXPENSE.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "GAME/BOARD/PUZZLE_SCORE.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/KEEPING/REG.h"
#include "GAME/PLAYERS/TROFEI_RULE.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "GAME/PackScope.h"
#include "ST/iSys.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/Log.h"

namespace GAME {

namespace {

// Points and totals stay at the top of their range instead of wrapping, a
// range every save can hold.
int ClampToInt(double v) { return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(kMaxSaveCount))); }

int AddClamped(int a, int b) { return ClampToInt(static_cast<double>(a) + b); }

// Pieces on the picture's edge: all of them when it is one piece thin.
int BorderPieces(int columns, int rows) {
    return columns * rows - std::max(0, columns - 2) * std::max(0, rows - 2);
}

}  // namespace

void PUZZLE_PIECES_SYSTEM::ResetRegistr() {
    regT = regTa = 0;
    regN = regA = regB = 0;
    regBr = BorderPieces(countPieceX, countPieceY);
    regF = countPieceX * countPieceY;
    regH = regCg = regScore = regPafos = 0;
    regGovno = regGovno2 = false;
    regFinishP = 0;
    regFastGlue = 0;
}

void PUZZLE_PIECES_SYSTEM::CheckRegistr(int ga, int gb, bool single) {
    regA = regB = 0;
    bool borderA = false, borderB = false;
    for (const PUZZLE_PIECES* p : pieceList) {
        if (p->nstr == ga) {
            ++regA;
            borderA |= ga != 0 && p->borda;
        }
        if (p->nstr == gb) {
            ++regB;
            borderB |= gb != 0 && p->borda;
        }
    }
    // Two units that both hold border pieces leave one unit fewer around the border.
    if ((borderA && borderB && !single) || (single && (borderA || borderB))) regBr -= 1;
}

int PUZZLE_PIECES_SYSTEM::CalculateRegistr(int i, int j) {
    const PUZZLE_PIECES* a = PieceAt(i);
    const PUZZLE_PIECES* b = PieceAt(j);
    // One unit, holding the whole border, is as far as either count goes.
    regF = std::max(1, regF - 1);
    if (a->nstr == 0 && b->nstr == 0) {
        regA = regB = 1;
        if (a->borda && b->borda) regBr -= 1;
    } else if (b->nstr == 0) {
        CheckRegistr(a->nstr, 0, b->borda);
        regB = 1;
    } else if (a->nstr == 0) {
        CheckRegistr(0, b->nstr, a->borda);
        regA = 1;
    } else {
        CheckRegistr(a->nstr, b->nstr, false);
    }
    regBr = std::max(1, regBr);
    regN = regA + regB;
    if (regBr < 2) {
        if (regFinishP == 0) {
            // The border-only view has served its purpose; its play-panel
            // button comes up.
            renderborder = false;
            OffButtonRenderBorder();
            regFinishP = regN;
        } else {
            const int frameGroup = FrameGroup();
            if (a->nstr != 0 && a->nstr == frameGroup) regFinishP += regB;
            if (b->nstr != 0 && b->nstr == frameGroup) regFinishP += regA;
        }
        if (regF > 1 && noBorder == -1) noBorder = 0;
    }
    regCg += 1;
    // Only the first connection of a drop is heard.
    if (regT > 0) {
        if (regN >= 11)
            Play(eConHi);
        else if (regA >= 2 && regB >= 2)
            Play(eConMi);
        else
            Play(eConLo);
    }
    const float f = regT == 0 ? 2.0f : 2.0f / regT;
    regPafos = ClampToInt(static_cast<double>(static_cast<float>(regPafos) + f));
    const int pts = ClampToInt(static_cast<double>(static_cast<float>(regN) * f) + 12.0);
    regScore = AddClamped(regScore, pts);
    if (regF < 2) PictureWhole();
    Score->SetScore(regScore);
    regT = 0;
    return pts;
}

void PUZZLE_PIECES_SYSTEM::PictureWhole() {
    if (noGlowPiece != -1) return;
    regScore = AddClamped(regScore, countPieceX * countPieceY);
    Score->SetScore(regScore);
    noGlowPiece = 0;
    Play(eLevelWin);
}

void PUZZLE_PIECES_SYSTEM::eCreateGlue(int x, int y, const char* text) {
    partGlue->ShootAt(300, x, y);
    eAdd(eCreateExpense(text, x, y));
    eAdd(eCreateBulletPartic(x, y));
}

ZST::STE* PUZZLE_PIECES_SYSTEM::eCreateExpense(const char* text, int x, int y) {
    return new PUZZLE_EXPENSE(expenseFont, 1.0f, text, x, y);
}

ZST::STE* PUZZLE_PIECES_SYSTEM::eCreateBulletPartic(int x, int y) {
    return new PARTICLE_BULLET(ePartBullet, eSphere, ZST::iPOINT(x, y), ZST::iPOINT(Game->MS->x, 1));
}

void PUZZLE_PIECES_SYSTEM::eAdd(ZST::STE* e) { PuzzEff.push_back(e); }

void PUZZLE_PIECES_SYSTEM::UpdateEffects() { ZST::UpdateEffects(PuzzEff); }

void PUZZLE_PIECES_SYSTEM::RenderEffects() { ZST::RenderEffects(PuzzEff); }

void PUZZLE_PIECES_SYSTEM::LevelWin() {
    pocket->Close();
    auto* reg = new REG();
    if (pProFile) {
        const GAME_RESULT game{regFinishP, regScore,    countPieceX * countPieceY, regTa, regFastGlue,
                               regGovno,   regGovno2,   regH};
        ApplyTrophyRule(*pProFile, game, *reg);
    }
    ZST::iPOINT3 date;
    ZOT::isys.GetData(&date);
    reg->d = date.x;
    reg->mount = date.y;
    reg->y = date.z;
    reg->h = static_cast<int>(regTa / 3600.0);
    reg->mo = (static_cast<int>(regTa) / 60) % 60;
    reg->s = static_cast<int>(regTa) % 60;
    reg->countPiece = countPieceX * countPieceY;
    reg->score = regScore;
    reg->pafos = regPafos;
    reg->help = regH;
    reg->rot = opt.rotata ? 1 : 0;
    {
        PackScope pack(C_NAME_PACK_GUI, C_PAS_GUI);
        winPanel = new ZDIALOGWIN(chSTBACK, "", comix, reg, 25, 10, 10, 50);
    }
    // The small picture lives with the book's thumbnails, or beside an own picture.
    {
        PackScope pack(OwnPicture() ? nullptr : C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
        winPanel->SetMinPrev(new ZSPRITE(imgSmAdr.c_str()));
    }
    ZOT::LogDebug("Level win OK\n");
}

}  // namespace GAME
