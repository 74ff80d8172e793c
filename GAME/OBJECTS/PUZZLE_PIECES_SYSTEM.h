// The board: one puzzle's picture, its cutting grid and every piece. The set-up
// screen shows it as the picture with the grid over it; in play it cuts the
// picture, lets the pieces fly in and draws them on the table.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "GAME/OBJECTS/PUZZLEOPT.h"
#include "ST/ST.h"
#include "ST/STDATA.h"

class ZSPRITE;

namespace GAME {

class PUZZLE_PIECES;
struct PUZZLE_PLAYER_PROFILE;

class PUZZLE_PIECES_SYSTEM : public ZST::ST {
public:
    // Outline points per piece: four corners and five points on each side.
    static constexpr int kOutline = 24;

    PUZZLE_PIECES_SYSTEM();
    ~PUZZLE_PIECES_SYSTEM() override;
    PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
    PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

    // The state machine; 0 while nothing is to report.
    int Update(int, float) override;
    int Render(int) override;

    // Loads the picture `img` from the current pack and lays out the preview in
    // `height` pixels (0: the screen height).
    void Init(const char* img, int minCount, int height, PUZZLE_PLAYER_PROFILE* profile, bool rotata,
              float distortion, int typeBorder);
    void SetOptions(int minCount, float distortion, bool rotata, int typeBorder);
    void SetSmImg(const char* adr) { imgSmAdr = adr; }
    void SetColored(ZOT::ZENUM::COLORS col);
    // Pieces are kept 50 pixels inside a w x h screen.
    void SetClip(int w, int h);
    // Lays the board out again after a change of resolution or a load.
    void Reset(int height);
    void Exit() {}

    // --- cutting ---
    // Computes the grid and the outlines and draws the cut lines in `col` into
    // `tex`; with no texture into frameGrid's, cleared first. thick = 1 widens them.
    void DrawGrid(ZOT::ZOTCOLOR col, int thick, ZOT::ZOTTEX tex);
    static void InitPuzzleEar(ZST::iPOINT* p);
    // Maps the ear template onto the edge (x0, y0)-(x1, y1); flip puts the ear on
    // the other side.
    static void ChangeCoordFromVector(int x0, int y0, int x1, int y1, ZST::iPOINT* p, bool flip);
    void DrawGrid3px(ZOT::ZOTCOLOR col);
    // Cuts the picture into pieces and sends them flying to their places.
    int Narezator();
    // The texture of the piece (col, row), filled from the picture copy `tmp`.
    ZOT::ZOTTEX CutGrid(int sx, int sy, ZOT::ZOTTEX tmp, ZST::iPOINT texSize, ZST::iPOINT cell, int col, int row);
    // Light top and left rims, dark bottom and right rims.
    static void DrawBeauty(ZOT::ZOTTEX tex, ZST::iPOINT size);
    // Soft steps along the piece's edge.
    static void SmoothAlpha(ZOT::ZOTTEX tex);
    // How many 4-neighbours of (x, y) inside the picture have alpha a.
    static int GetPowerPixel(const ZOT::DWORD* bits, int w, int h, int y, int x, ZOT::BYTE a);
    // The colour of an opaque 4-neighbour (the last of left, right, up, down), 0 if none.
    static ZOT::DWORD GetAnyPix(const ZOT::DWORD* bits, int w, int h, int y, int x);
    // The border pieces as a clockwise ring from the top-left corner.
    void CompleteVectorBorder();

    // --- play ---
    // Every piece's own animations, once per frame.
    void Routin();
    // The pieces at rest, bottom first, each group's shadows under all its pieces.
    void RenderPieces();
    // Draws the group run that ends at pieceList[i]; where the scan goes on.
    int DrawPieceShadowNstr(int i);

    PUZZLEOPT opt;
    PUZZLE_PLAYER_PROFILE* pProFile = nullptr;
    std::deque<PUZZLE_PIECES*> pieceList;    // z-order, 0 on top
    std::vector<PUZZLE_PIECES*> regularList;  // grid order, row * countPieceX + column
    std::vector<PUZZLE_PIECES*> borderList;
    ZSPRITE* frame = nullptr;      // the whole picture
    ZSPRITE* Colored = nullptr;    // the table plate in the player's colour
    ZSPRITE* frameGrid = nullptr;  // the cut lines, picture-sized
    ZSPRITE* scorePanel = nullptr;
    ZST::iPOINT startclip, endclip;
    std::vector<ZST::iPOINT> pointsPieces;  // kOutline points per piece, grid order
    int countPieceX = 0, countPieceY = 0;
    std::string imgAdr;
    std::string imgSmAdr;
    std::string pack_adr;
    int state = 0;
    bool renderborder = false;  // border-only mode
    bool showFrame = false;     // the picture under the pieces
    bool score_saved = false;

private:
    struct Grid {
        int countX, countY;
        int cw, ch;  // cell size
        float d;     // largest node shift as a share of the cell width
    };
    // The grid for a w x h picture with the current options.
    Grid GridFor(int w, int h) const;
};

}  // namespace GAME
