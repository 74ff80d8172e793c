// The panel along the bottom of the screen where the player tunes a picture's
// cut before playing it: the number of pieces along its shorter side, the
// distortion of the edges and whether pieces may be turned. The owner keeps a
// preview of the cut above the panel and re-cuts it on every change.
#pragma once

#include <memory>

#include "GAME/KEEPING/CUT_CHOICE.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/CHECKBASE.h"
#include "gfx/HELPERS/ZSLIDER_E.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace GAME {

class PUZZLE_IMG_HCANGE_SCREEN {
public:
    // Loads its pictures from the GUI pack (no pack is current afterwards) and
    // lays itself out for the current screen: 3 pieces, no distortion, no turning.
    PUZZLE_IMG_HCANGE_SCREEN();

    // 1 to play (OK or Enter), -1 to go back (Cancel or Escape, with the button
    // sound), -2 when a choice changed, else 0. The first of these in a step
    // ends it, so a change skips the widgets after it until the next step.
    int Update();
    // The panel with the piece count and distortion the preview was cut with.
    void Render(int distortion, int pieces);
    int GetCount() const;
    int GetDistort() const;
    bool GetRotAccept() const;
    // The choices shown, and what they are now.
    void Choose(const CUT_CHOICE& choice);
    CUT_CHOICE Choice() const;
    // The panel's height, whatever the name says: the preview gets the rest of
    // the screen.
    int GetWidth() const;
    // Lays out for the current screen size.
    void Reset();

    std::unique_ptr<ZBUTTONMAP4> Ok, Cancel;
    std::unique_ptr<ZOT::ZSLIDER_E> count;    // pieces along the shorter side, 3 to 15
    std::unique_ptr<ZOT::ZSLIDER_E> distort;  // percent, 0 to 100
    std::unique_ptr<ZBUTTONCHK> rotaccept;
    std::unique_ptr<ZSPRITE> MenuFrame;  // the panel: the top third of the big window
    std::unique_ptr<ZSPRITE> rotationSprite;
};

}  // namespace GAME
