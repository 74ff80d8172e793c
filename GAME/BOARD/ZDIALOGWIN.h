// The window that closes a won puzzle: pieces and whether they turned, score,
// play time and the trophy levels this game brought, each named under its
// picture, over the dimmed screen. One button, or Enter, closes it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/KEEPING/REG.h"
#include "GAME/PLAYERS/TROFEI.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

// The play time as the dialog shows it: "05:07", or "01:05:07" from one hour on.
std::string WinTimeText(const REG& reg);

class ZDIALOGWIN : public ZSPRITE {
public:
    // The window `sprPath`, the win picture and the button come from the current
    // pack, the trophies from the trophy pack; no pack is current afterwards.
    // Takes ownership of `reg`. `butonPath` is not used; bx, by, sx, sy are only kept.
    ZDIALOGWIN(const char* sprPath, const char* butonPath, ZOT::ZFONT* font, REG* reg, int bx, int by, int sx,
               int sy);
    ZDIALOGWIN(const ZDIALOGWIN&) = delete;
    ZDIALOGWIN& operator=(const ZDIALOGWIN&) = delete;

    // A small picture of the puzzle; the dialog owns it (and frees one given before).
    void SetMinPrev(ZSPRITE* preview);

    // -1 when the player closes the dialog, else 0.
    int Update(int, float) override;
    int Render(int) override;

    std::unique_ptr<BUTTONACT> buttonNo;
    std::unique_ptr<ZSPRITE> bluePic;
    std::unique_ptr<ZSPRITE> minPrev;  // kept for the owner, not drawn
    ZOT::ZFONT* font;                  // not owned
    std::unique_ptr<REG> reg;
    std::vector<std::unique_ptr<TROFEI>> trofeiMassive;  // in TROFEIS order
    std::vector<const char*> captions;                   // each trophy's name, drawn under it
    int BUTTON_X, BUTTON_Y, STRING_X, STRING_Y;

private:
    void MakeTrophies();
};

}  // namespace GAME
