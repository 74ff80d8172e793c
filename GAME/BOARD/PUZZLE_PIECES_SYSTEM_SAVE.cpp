// The board to and from its saved file: the picture is cut again with the
// stored options (cutting is deterministic) and every piece is put back, its
// place scaled from the table it was saved on to the table of this screen.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/PUZZLE_SAVE_COUNTS.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/KEEPING/PUZZLE_SCREEN_VARIANT.h"
#include "GAME/BOARD/PUZZLE_SCORE.h"
#include "GAME/PackScope.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "ST/iFile.h"
#include "ST/Log.h"

namespace GAME {

// Before the cut there are no pieces to keep, and a finished picture is
// recorded as a win, not resumed.
bool PUZZLE_PIECES_SYSTEM::CanSave() const { return state == 4 && regF >= 2; }

bool PUZZLE_PIECES_SYSTEM::SavePuzzleState(const char* dir, int res) {
    ZOT::LogDebug("Player dir %s\n", dir);
    if (!CanSave()) return false;
    // A resumed puzzle replaces its own file; if that was removed meanwhile the
    // puzzle is saved anew rather than lost.
    const std::string path =
        !saveAdr.empty() && ZOT::ifile.CheckFileExist(saveAdr.c_str()) ? saveAdr : FreeSavePath(dir);
    ZOT::LogDebug("writing %s\n", path.c_str());
    if (!WriteSaveFile(path, Snapshot(res))) return false;
    saveAdr = path;
    return true;
}

SAVE_FILE PUZZLE_PIECES_SYSTEM::Snapshot(int res) const {
    SAVE_FILE s;
    // An own picture by its name alone: the save finds it in the folder of own
    // pictures beside it.
    s.imgAdr = OwnPicture() ? std::filesystem::path(imgAdr).filename().string() : imgAdr;
    s.imgSmAdr = ThumbnailName();
    s.packAdr = pack_adr;
    s.minCount = opt.minCount;
    // The nearest whole percent: 0.35f * 100 lies just below 35, and truncating it
    // would cut the resumed puzzle with other edges.
    s.distort = static_cast<int>(std::lround(std::min(opt.distortion, 1.0f) * 100.0f));
    s.typeBorder = opt.typeBorder;
    s.fly = showLitleFrame;
    s.frame = showFrame;
    s.rotata = opt.rotata;
    s.regT = regT;
    s.regTa = regTa;
    s.regH = regH;
    s.regCg = regCg;
    s.regScore = regScore;
    s.regPafos = regPafos;
    s.regBr = regBr;
    s.regF = regF;
    s.regGovno = regGovno;
    s.regGovno2 = regGovno2;
    s.regFastGlue = regFastGlue;
    s.regFinishP = regFinishP;
    s.res = res;
    s.tableW = static_cast<float>(endclip.x - startclip.x);
    s.tableH = static_cast<float>(endclip.y - startclip.y);
    s.cstr = countstr;
    s.pieces.reserve(regularList.size());
    // A piece in the middle of a turn is kept as the turn leaves it: a group
    // saved half turned would no longer lie together.
    for (const PUZZLE_PIECES* p : regularList) {
        const ZST::fPOINT at = p->RestingPos();
        s.pieces.push_back({at.x, at.y, p->RestingTurn(), p->nstr, p->vk});
    }
    return s;
}

bool PUZZLE_PIECES_SYSTEM::LoadPuzzleState(const char* path, PUZZLE_PLAYER_PROFILE* profile) {
    ZOT::LogDebug("Loading... %s\n", path);
    SAVE_FILE s;
    if (!ReadSaveFile(path, s, nullptr)) return false;
    ZOT::LogDebug("loaded\n");
    saveAdr = path;
    {
        PackScope pack(s.OwnPicture() ? nullptr : s.packAdr.c_str(), C_PAS_IMAGE);
        ZOT::LogDebug("initialisation\n");
        // Cut without random turns: every turn comes from the file.
        Init(s.imgAdr.c_str(), s.minCount, 0, profile, false, static_cast<float>(s.distort) / 100.0f, s.typeBorder);
    }
    imgSmAdr = s.imgSmAdr;
    Narezator();
    opt.rotata = s.rotata;
    // Pieces beyond the puzzle's count are ignored; missing ones keep the cut's layout.
    const std::size_t n = std::min(s.pieces.size(), regularList.size());
    // Only the pieces say how far the puzzle is, and only on this cut can their
    // groups and the border be judged. Whole on this cut, it is no puzzle to resume.
    const ZST::iPOINT cell = regularList.front()->radius;
    RecountSave(s, SAVE_CUT{countPieceX, countPieceY, cell, SnapTolerance(cell)});
    if (s.regF < 2) return false;
    // A file from before the table had units of its own holds screen pixels of
    // the screen it was saved on, the target in its middle, and 50 pixels of
    // it around the table.
    ZST::fPOINT origin(0, 0), saved(s.tableW, s.tableH);
    if (s.tableW <= 0 || s.tableH <= 0) {
        ZST::iPOINT screen;
        ScreenSizeOfVariant(s.res, *Game, screen);
        origin = ZST::fPOINT(static_cast<float>(screen.x) / 2, static_cast<float>(screen.y) / 2);
        saved = ZST::fPOINT(static_cast<float>(std::max(1, screen.x - 100)), static_cast<float>(std::max(1, screen.y - 100)));
    }
    for (std::size_t k = 0; k < n; ++k) {
        const SAVED_PIECE& from = s.pieces[k];
        PUZZLE_PIECES* p = regularList[k];
        const ZST::fPOINT at(from.x - origin.x, from.y - origin.y);
        p->SetPos(static_cast<int>(at.x), static_cast<int>(at.y));
        p->spr->pos = at;
        p->rottata = from.turn;
        p->RotationPoint();
        p->spr->rot = static_cast<float>(p->rottata) * 1.5708f;
        p->nstr = from.group;
        p->vk = from.pocket;
    }
    PlacementPuzzle();
    regT = static_cast<float>(s.regT);
    regTa = static_cast<float>(s.regTa);
    regBr = s.regBr;
    regF = s.regF;
    regH = s.regH;
    regCg = s.regCg;
    regScore = s.regScore;
    regPafos = s.regPafos;
    countstr = s.cstr;
    regGovno = s.regGovno;
    regGovno2 = s.regGovno2;
    regFastGlue = s.regFastGlue;
    regFinishP = s.regFinishP;
    if (regBr < 2) {
        // The finished frame lies at the very bottom and the border walk is over.
        SwapStrUp(FrameGroup(), true);
        noBorder = -2;
    }
    // Saved on another table, every unit keeps its place relative to the
    // table's size, and whole groups come onto this one.
    KeepOnTable(static_cast<float>(endclip.x - startclip.x) / saved.x,
                static_cast<float>(endclip.y - startclip.y) / saved.y);
    state = 4;
    Score->SetScore(regScore);
    return true;
}

void PUZZLE_PIECES_SYSTEM::PlacementPuzzle() {
    for (const PUZZLE_PIECES* p : regularList) {
        if (p->nstr == 0) continue;
        SwapStrUp(p->nstr, true);
        ChangeShadow(-1, p->nstr, false);
    }
}

std::string PUZZLE_PIECES_SYSTEM::ThumbnailName() const {
    return OwnPicture() ? std::filesystem::path(imgSmAdr).filename().string() : imgSmAdr;
}

void PUZZLE_PIECES_SYSTEM::DeleteOwnSave() {
    if (!saveAdr.empty()) ZOT::ifile.FileDel(saveAdr.c_str());
    saveAdr.clear();
}

}  // namespace GAME
