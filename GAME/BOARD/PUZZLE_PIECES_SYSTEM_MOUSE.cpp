// The player's mouse on the table: which piece is under it, picking up a piece,
// a group or a selection, dragging, dropping (which hands over to snapping),
// quarter turns with the right button, and the hover glow. The mouse comes in
// screen pixels and goes through the view before it meets a piece.
#include <algorithm>
#include <optional>

#include "GAME/GameGlobals.h"
#include "GAME/BOARD/PUZZLE_PIECES.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/BOARD/PUZZLE_POCKET.h"
#include "ST/ST_INPUT.h"
#include "Tools/PUZZLE_TOOLS.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

namespace {

// Where the button went down: by the time a slow frame looks, the hand may
// already be far away, and the piece taken is the one it pressed on.
ZST::fPOINT PressedAt(const ZOT::ST_INPUT& inp, int button) {
    const ZST::iPOINT at = inp.mouse.press[button];
    return ZST::fPOINT(static_cast<float>(at.x), static_cast<float>(at.y));
}

}  // namespace

int PUZZLE_PIECES_SYSTEM::PlayerActivity() {
    float mx = 0, my = 0;
    inp->GetMousePos(&mx, &my);
    // The floating preview takes the mouse first.
    if (const std::optional<int> r = PreviewActivity()) return *r;
    if (inp->Rkm() == 1 && !videl) {
        const ZST::fPOINT at = PressedAt(*inp, ZOT::ST_INPUT::kRight);
        return RightPress(at.x, at.y);
    }
    const int l = inp->Lkm();
    if (l == 1) {
        const ZST::fPOINT at = PressedAt(*inp, ZOT::ST_INPUT::kLeft);
        const int r = Press(at.x, at.y);
        // The pocket's card comes with the first piece taken after the first
        // card; the piece stays in hand until the card shows.
        if (r == 0 && numcatched != 0 && pProFile && pProFile->bShowHelp && firstFAQ) return SECOND_HELP;
        return r;
    }
    if (l > 1) return Held(mx, my);
    if (l == -1) return Release();
    return Hover(mx, my);
}

int PUZZLE_PIECES_SYSTEM::WhoIn(int x, int y) {
    for (int i = 0; i < Count(); ++i) {
        PUZZLE_PIECES* p = PieceAt(i);
        if (renderborder && !p->borda && p->nstr == 0) continue;
        if (p->vk != 0 && !pocket->show) continue;
        const int px = p->GetPosX(), py = p->GetPosY();
        // Ears and node shifts keep an outline within one cell of its centre, so
        // most pieces are ruled out before their outline is walked.
        const int reach = std::max(p->radius.x, p->radius.y);
        if (std::abs(x - px) > reach || std::abs(y - py) > reach) continue;
        if (GAMETOOLS::InsideObj(p->pointMass, px, py, x, y)) return i + 1;
    }
    return 0;
}

int PUZZLE_PIECES_SYSTEM::Cancel() {
    numcatched = 0;
    SelectionStart();
    return 0;
}

int PUZZLE_PIECES_SYSTEM::Press(float mx, float my) {
    videl = false;
    if (showMagnifer) {
        showMagnifer = false;
        return RELEASE_MAGNIFIER;
    }
    ClickInPocket = pocket->MouseInPocket();
    xl = static_cast<int>(mx);
    yl = static_cast<int>(my);
    const ZST::iPOINT t = AtTable(mx, my);
    numcatched = WhoIn(t.x, t.y);
    if (numcatched == 0) {
        if (ClickInPocket && !pocket->show) return 0;
        SelectionStart();
        return 0;
    }
    PUZZLE_PIECES* p = PieceAt(numcatched - 1);
    if (p->fixedPos) return Cancel();
    if (p->vstr) {
        if (p->vk == 0 && ClickInPocket) return Cancel();
        SwapVstr();
        Play(eElPickUp);
        if (pocket->show) VK(true);
    } else if (p->nstr == 0) {
        if (p->vk == 0 && ClickInPocket) return Cancel();
        MoveInList(numcatched - 1, 0);
        p->upOrDown = 1;
        p->glow = true;
        if (pocket->show) p->vk = 1;
        Play(eElPickUp);
        if (help && !IsHintPiece(p)) {
            HelpOff();
            // The piece is on top now: keep hold of it, not of whatever took its old place.
            numcatched = WhoIn(t.x, t.y);
            return RELEASE_HINT;
        }
        ResetAllocation();
    } else {
        if (Locked(p) || (p->vk == 0 && ClickInPocket)) return Cancel();
        GlowNstr(p->nstr);
        SwapStrDown(p->nstr, true);
        Play(eElPickUp);
    }
    numcatched = WhoIn(t.x, t.y);
    return 0;
}

int PUZZLE_PIECES_SYSTEM::Held(float mx, float my) {
    const ZST::iPOINT t = AtTable(mx, my);
    if (numcatched != 0) {
        // Whole table units between where the mouse was and is, so a long drag
        // adds up to exactly where the mouse went.
        const ZST::iPOINT last = AtTable(static_cast<float>(xl), static_cast<float>(yl));
        const int dx = t.x - last.x, dy = t.y - last.y;
        PUZZLE_PIECES* p = PieceAt(numcatched - 1);
        if (p->nstr == 0)
            p->glow = true;
        else
            GlowNstr(p->nstr);
        PieceMove(numcatched - 1, static_cast<float>(dx), static_cast<float>(dy));
        xl = static_cast<int>(mx);
        yl = static_cast<int>(my);
        return 0;
    }
    videlXY1 = t;
    // A band without width or height keeps the rectangle it had.
    if (videlXY0.x != videlXY1.x && videlXY0.y != videlXY1.y) {
        const ZST::iPOINT a = OnScreen(static_cast<float>(std::min(videlXY0.x, videlXY1.x)),
                                       static_cast<float>(std::min(videlXY0.y, videlXY1.y)));
        const ZST::iPOINT b = OnScreen(static_cast<float>(std::max(videlXY0.x, videlXY1.x)),
                                       static_cast<float>(std::max(videlXY0.y, videlXY1.y)));
        allocation->SetPos(a.x, a.y);
        allocation->SetSizePix(b.x - a.x, b.y - a.y);
    }
    return 0;
}

int PUZZLE_PIECES_SYSTEM::Release() {
    const auto clearBand = [this] {
        allocation->SetPos(0, 0);
        allocation->SetSizePix(0, 0);
        videlXY0 = videlXY1 = ZST::iPOINT(0, 0);
        videl = false;
    };
    // The hand may have gone on since the last step and let go further away:
    // what it carries, or its band, goes there first.
    if (numcatched != 0 || videl) {
        const ZST::iPOINT at = inp->mouse.release[ZOT::ST_INPUT::kLeft];
        Held(static_cast<float>(at.x), static_cast<float>(at.y));
    }
    if (videl) {
        clearBand();
        CheckCountAllocation();
        return 0;
    }
    if (numcatched == 0) return 0;
    Play(eElPut);
    clearBand();
    const bool over = pocket->MouseInPocket();
    const bool fast = pProFile && pProFile->bFastCollector && !over && TestFastCollector(numcatched - 1) != 0;
    PUZZLE_PIECES* p = PieceAt(numcatched - 1);
    if (p->vstr) {
        // A selection is carried, never glued.
        ChangeShadowVstr(-1);
        numcatched = 0;
        if (over) {
            VK(true);
            HelpOff();
            ResetAllocation();
            return RELEASE_HINT;
        }
        VK(false);
        return 0;
    }
    if (p->nstr == 0) {
        p->vk = 0;
        p->upOrDown = -1;
        p->glow = true;
        bool glued = false;
        while (Banzai(numcatched - 1)) {
            glued = true;
            PUZZLE_PIECES* q = PieceAt(numcatched - 1);
            if (q->vk != 0) VKoffNSTR(q->nstr);
        }
        if (glued) {
            numcatched = 0;
            HelpOff();
            return RELEASE_HINT;
        }
        if (over) {
            HelpOff();
            DropIntoPocket(p);
            numcatched = 0;
            return RELEASE_HINT;
        }
        if (fast) SwapDown(numcatched - 1);
        numcatched = 0;
        return 0;
    }
    if (Locked(p)) {
        numcatched = 0;
        return 0;
    }
    nstrDown = p->nstr;
    SwapStrDown(nstrDown, true);
    ChangeShadow(-1, nstrDown, false);
    GlueNstr(numcatched - 1);
    GlowNstr(PieceAt(0)->nstr);
    numcatched = 0;
    return 0;
}

int PUZZLE_PIECES_SYSTEM::Hover(float mx, float my) {
    if (showMagnifer) return 0;
    ClickInPocket = pocket->MouseInPocket();
    const ZST::iPOINT t = AtTable(mx, my);
    numcatched = WhoIn(t.x, t.y);
    if (numcatched == 0) return 0;
    PUZZLE_PIECES* p = PieceAt(numcatched - 1);
    numcatched = 0;
    if (p->nstr == 0) {
        if (!ClickInPocket || (p->vk != 0 && pocket->state == 0)) p->glow = true;
    } else if (!Locked(p) && p->nstr != nstrGlow && (!ClickInPocket || p->vk != 0)) {
        GlowNstr(p->nstr);
    }
    return 0;
}

int PUZZLE_PIECES_SYSTEM::RightPress(float mx, float my) {
    if (showMagnifer) {
        showMagnifer = false;
        numcatched = 0;
        return RELEASE_MAGNIFIER;
    }
    if (!opt.rotata) {
        Play(eElRotationWrong);
        return 0;
    }
    const ZST::iPOINT t = AtTable(mx, my);
    const bool wasFree = numcatched == 0;
    if (wasFree) numcatched = WhoIn(t.x, t.y);
    if (numcatched == 0) {
        if (!help) return 0;
        HelpOff();
        return RELEASE_HINT;
    }
    PUZZLE_PIECES* p = PieceAt(numcatched - 1);
    // A turn does not take hold of the piece.
    if (wasFree) numcatched = 0;
    const bool over = pocket->MouseInPocket();
    if ((p->vk != 0 && !pocket->show) || (p->nstr == 0 && p->vk == 0 && over) || Locked(p)) {
        Play(eElRotationWrong);
        return 0;
    }
    if (p->vstr) {
        Play(eElRotation);
        for (PUZZLE_PIECES* q : pieceList)
            if (q->vstr && q->inrotation <= 0) q->ChangeRot(static_cast<float>(t.x), static_cast<float>(t.y));
    } else if (p->nstr == 0) {
        if (p->inrotation <= 0) {
            Play(eElRotation);
            p->ChangeRot(static_cast<float>(t.x), static_cast<float>(t.y));
        }
    } else {
        Play(eElRotation);
        RotStr(p->nstr, t.x, t.y);
    }
    if (IsHintPiece(p)) return 0;
    HelpOff();
    return RELEASE_HINT;
}

void PUZZLE_PIECES_SYSTEM::DropIntoPocket(PUZZLE_PIECES* p) {
    p->vk = 1;
    if (!pocket->show) PlaceInPocket(p);
}

void PUZZLE_PIECES_SYSTEM::PlaceInPocket(PUZZLE_PIECES* p) {
    const int cell = static_cast<int>(static_cast<float>(regularList.front()->radius.x) * view.scale);
    // A piece larger than the pocket lies at its corner rather than asking the
    // generator for an empty range. The pocket lies on the screen; its pieces
    // keep table units like all others.
    const int y = Game->jrand.GetRandomI(0, std::max(0, pocket->h - cell), 0);
    const int x = Game->jrand.GetRandomI(0, std::max(0, pocket->w - cell), 0);
    const ZST::iPOINT t = AtTable(static_cast<float>(x), static_cast<float>(y));
    p->SetPos(t.x, t.y);
}

}  // namespace GAME
