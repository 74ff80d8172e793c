// One category of the puzzle book: its pictures as thumbnails in the order of
// the puzzle list, a spread of eight at a time, with page buttons and a page
// counter. A click selects a thumbnail, a double click asks to start it. A
// picture the pack does not hold is shown greyed with the reason and is never
// started.
#pragma once

#include <memory>

#include "GAME/MENU/FRAME_PAGE.h"
#include "GAME/KEEPING/PUZZLE_LIST.h"
#include "gfx/HELPERS/BOTTONMAP4.h"

class FRAME_CHOISE_GROUP {
public:
    // What Update reports for a double click: start this picture now.
    static constexpr int kDoubleClick = 999;

    // One thumbnail for each picture of the category, from `thumbPack` (null:
    // the file system); the page buttons from the menu pack. No pack is current
    // afterwards. `picturePack` is where the pictures themselves are.
    FRAME_CHOISE_GROUP(const GAME::PUZZLE_CATEGORY& pictures, const char* thumbPack, const char* picturePack);
    // A category of the game's own packs.
    explicit FRAME_CHOISE_GROUP(const GAME::PUZZLE_CATEGORY& pictures);

    // Lays the category out for a screen centred on (mx, my).
    void SetPos(int mx, int my) { Reset(2 * mx, 2 * my); }
    // Lays the category out on the book's pages of a w x h screen.
    void Reset(int w, int h);
    // -1 for an empty category; i when thumbnail i (its index in the whole
    // list) was pressed; kDoubleClick when it was double-clicked; else 0.
    int Update();
    void Render();
    // The thumbnail a start takes, or null in an empty category and for a
    // picture that is greyed (its pack does not hold it).
    FRAME* Selected() const;
    // Selects thumbnail i and shows its spread.
    void Select(int i);

    int numpushed = 0;  // index of the selected thumbnail in the whole list
    int numPage = 0;
    int pageCount = 0;
    int xTextPage = 0, yTextPage = 0;
    GAME::FrameList vFrameList;
    std::unique_ptr<ZBUTTONMAP4> forward, backward;
    const char* picturePack;  // null: the pictures are files
};
