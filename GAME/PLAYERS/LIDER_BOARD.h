// The leader board: every player with a readable record, ranked by his total
// score, five rows at a time; the first three places carry a golden mark.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/WIDGETS/SCROLL_BOARD.h"

namespace GAME {

class PROFILE;

struct LIDER_OPT {
    std::string name;
    int score = 0;
};

class LIDER_BOARD : public SCROLL_BOARD {
public:
    // The window, its pictures and buttons from the current pack (the GUI
    // pack); `font` writes the rows.
    explicit LIDER_BOARD(ZOT::ZFONT* font);

    int Render(int) override;

    void AddLider(LIDER_OPT opt);
    // Every player of the game's profile folder whose total can be read.
    void AddPlayers(PROFILE& profile);
    // Highest score first; players with equal scores keep their order.
    void SortVect();

    std::unique_ptr<ZSPRITE> blueTable;   // one row
    std::unique_ptr<ZSPRITE> underTable;  // the mark under the first three places
    std::vector<LIDER_OPT> vectLiders;

protected:
    int Rows() const override { return static_cast<int>(vectLiders.size()); }
};

}  // namespace GAME
