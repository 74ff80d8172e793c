// The achievements window: every puzzle the player has finished, three at a
// time, with its small picture, score, piece count and play time.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GAME/PLAYERS/ITEM_SCORE.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "GAME/WIDGETS/SCROLL_BOARD.h"

namespace GAME {

class SCORE_BOARD : public SCROLL_BOARD {
public:
    // The window, its pictures and buttons from the current pack (the GUI
    // pack); `font` writes the items' lines.
    explicit SCORE_BOARD(ZOT::ZFONT* font);
    ~SCORE_BOARD() override;
    SCORE_BOARD(const SCORE_BOARD&) = delete;
    SCORE_BOARD& operator=(const SCORE_BOARD&) = delete;

    int Render(int) override;

    // Appends a result showing the small picture `face`.
    void AddScoreItem(std::unique_ptr<REG> reg, const char* face);
    // Every result of a progress file, in its order.
    void AddProgress(const std::vector<PROGRESS_ITEM>& items);
    // The small picture `face` from `ownDir` when it is there, else from the
    // preview pack, loaded once per name.
    ZOT::ZOTTEX LoadTexture(const char* face);

    std::vector<std::unique_ptr<ITEM_SCORE>> vectLiders;
    std::map<std::string, ZOT::ZOTTEX> texManager;  // owned textures by picture name
    std::string ownDir;  // the player's own pictures, whose results name their thumbnails

protected:
    int Rows() const override { return static_cast<int>(vectLiders.size()); }
};

}  // namespace GAME
