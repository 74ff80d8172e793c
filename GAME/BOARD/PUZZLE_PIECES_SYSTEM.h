// The board: one puzzle's picture, its cutting grid and every piece. The set-up
// screen shows it as the picture with the grid over it; in play it cuts the
// picture, lets the pieces fly in, and lets the player pick, drag, turn and
// snap them together, scoring every connection until the picture is whole.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "GAME/BOARD/TABLE_VIEW.h"
#include "GAME/KEEPING/PUZZLEOPT.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "ST/ST.h"
#include "ST/STDATA.h"
#include "ST/ST_E.h"

class ZSPRITE;
class PUZZLE_POCKET;
namespace ZOT {
class ST_INPUT;
}

namespace GAME {

// How far a dropped piece may lie from its exact place across a joint and
// along it, in table units like the cell: about a fifth of the cell's shorter
// side, so big pieces join where a player would expect them to, and never
// under 9 for small ones.
constexpr int kMinSnap = 9;
int SnapTolerance(ZST::iPOINT cell);

class FLUING_FRAME;
class PUZZLE_PIECES;
class PUZZLE_SCORE;
class ZDIALOGWIN;
struct PUZZLE_PLAYER_PROFILE;

class PUZZLE_PIECES_SYSTEM : public ZST::ST {
public:
    // Outline points per piece: four corners and five points on each side.
    static constexpr int kOutline = 24;

    // What Update reports to the menu controller besides 0.
    enum Result : int {
        COMPLETE = 1,          // the picture is whole; the play panel goes idle
        WON = 0x36,            // the win dialog has just opened: record the game
        RELEASE_MAGNIFIER = 0x3ef,
        RELEASE_PREVIEW = 0x3ed,
        RELEASE_HINT = 0x3ec,
        SECOND_HELP = 0x7e,    // the player needs the second help screen first
    };

    PUZZLE_PIECES_SYSTEM();
    ~PUZZLE_PIECES_SYSTEM() override;
    PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
    PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

    // The state machine; 0 while nothing is to report, else a Result or EXIT (-8).
    int Update(int, float) override;
    int Render(int) override;
    int Message(int) { return 0; }
    // Drawn over the play panel: the magnifier and the win dialog.
    void PostRender();

    // Loads the picture `img` from the current pack (none: `img` is the path of
    // one of the player's own pictures) and lays out the preview in `height`
    // pixels (0: the screen height).
    void Init(const char* img, int minCount, int height, PUZZLE_PLAYER_PROFILE* profile, bool rotata,
              float distortion, int typeBorder);
    void SetOptions(int minCount, float distortion, bool rotata, int typeBorder);
    void SetSmImg(const char* adr) { imgSmAdr = adr; }
    // The picture is a file of the player's own pictures, not an entry of a pack.
    bool OwnPicture() const { return pack_adr.empty(); }
    // The thumbnail's name as a record or a save keeps it: an own picture's
    // without its folder.
    std::string ThumbnailName() const;
    void SetColored(ZOT::ZENUM::COLORS col);
    void SetSize(float sx, float sy);
    // The table takes the screen 50 pixels in from the edges of a screen w
    // pixels wide, and down to `bottom` (the top of the play panel); the
    // puzzle in play is fitted to it again.
    void SetTable(int w, int bottom);
    // The view that fits the target and the pieces to the table's screen area;
    // every unit of the puzzle in play is kept on the table.
    void FitView();
    // Every unit's place scaled about the target's middle by (kx, ky), then
    // pulled whole onto the table; a pocket piece the pocket no longer holds
    // gets a new place in it.
    void KeepOnTable(float kx, float ky);
    // The screen point of a table point, and the table point of a screen point,
    // both to the nearest pixel or unit.
    ZST::iPOINT OnScreen(float x, float y) const;
    ZST::iPOINT AtTable(float x, float y) const;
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

    // --- the mouse and the order of pieces ---
    // One frame of mouse handling; 0 or a Result for the controller.
    int PlayerActivity();
    // 1-based pieceList index of the top-most piece the player can take at
    // (x, y), 0 if none.
    int WhoIn(int x, int y);
    // Every piece's own animations, the clip rule, landing groups, the locked
    // frame and the effect timers, once per frame.
    void Routin();
    // Moves the unit of pieceList[i]: its selection, its group, or the piece.
    void PieceMove(int i, float dx, float dy);
    void MoveStr(int n, float dx, float dy);
    void MoveVstr(float dx, float dy);
    // A quarter turn about (x, y) for every idle piece of group n.
    void RotStr(int n, int x, int y);
    // Group n to the top of the z-order, each member lifted (or set down flat).
    void SwapStrDown(int n, bool lift);
    // Group n to the bottom, above the locked frame; each member falls if `drop`.
    void SwapStrUp(int n, bool drop);
    // The loose piece pieceList[i] under all other loose pieces.
    void SwapDown(int i);
    // The selection to the top, lifted.
    void SwapVstr();
    void GlowNstr(int n);
    void ChangeShadow(int dir, int n, bool setHeight);
    void ChangeShadowVstr(int dir);
    // The rubber band.
    void SelectionStart();
    void CheckTheSelection();
    int VidelStr(int i);
    void CheckCountAllocation();
    void ResetAllocation();
    // Pocket-layer membership of the selection, or of group n.
    void VK(bool on);
    void VKoffNSTR(int n);
    // The pieces at rest, bottom first, each group's shadows under all its pieces.
    void RenderPieces();
    // Draws the group run that ends at pieceList[i]; where the scan goes on.
    int DrawPieceShadowNstr(int i);
    // Draws pieceList[i] with its shadow, or its whole group; where the scan goes on.
    int DrawUnit(int i);
    // The lifted pieces and the pocket's pieces, over everything else.
    void Odnoklasniki();

    // --- snapping and groups ---
    // Glues every true neighbour lying ready against pieceList[i]; true if any.
    bool Banzai(int i);
    bool RadiusTest(int i, int j);
    // 1 horizontal, 2 vertical picture neighbours in the same turn, else 0.
    int TestTwo(int i, int j);
    bool GlueTest(int i, int j);
    void GlueTwo(int i, int j);
    void Campai(int i, int j);
    void SetNewStrTo(int from, int to);
    void GlueNstr(int i);
    // Keeps every group's pieces exactly one cell apart.
    void Debug();
    void GlueTwoRot(int i, int j);
    int TestFastCollector(int i);
    void DisablePieces(int i);
    // Holds the finished frame upright at its home around the target.
    void BorderToCenter();
    // Where p lies in the finished picture, on the target.
    ZST::iPOINT HomePosition(const PUZZLE_PIECES* p) const;
    // p is in the finished frame, which can no longer be taken, turned or selected.
    bool Locked(const PUZZLE_PIECES* p) const;

    // --- scoring and effects ---
    void ResetRegistr();
    int CalculateRegistr(int i, int j);
    void CheckRegistr(int ga, int gb, bool single);
    void eCreateGlue(int x, int y, const char* text);
    ZST::STE* eCreateExpense(const char* text, int x, int y);
    ZST::STE* eCreateBulletPartic(int x, int y);
    void eAdd(ZST::STE* e);
    void UpdateEffects();
    void RenderEffects();
    // The picture has just become whole: its bonus, the win sound and the
    // closing flashes, after which the win dialog opens; once a puzzle.
    void PictureWhole();
    // Credits the player and opens the win dialog.
    void LevelWin();

    // --- the saved file ---
    // Whether there is anything to save: a puzzle in play that is not whole.
    bool CanSave() const;
    // Writes the puzzle in play into `dir` (the player's folder, ending in a
    // separator); res is the current screen-size class. False when nothing was
    // written: no puzzle in play, a finished one, or a failed write.
    bool SavePuzzleState(const char* dir, int res);
    // Everything a save keeps of the puzzle in play, ready to be written.
    SAVE_FILE Snapshot(int res) const;
    // Rebuilds the puzzle of the file `path` on a fresh board; false, with the
    // board to be thrown away, when the file is not a puzzle of this game.
    bool LoadPuzzleState(const char* path, PUZZLE_PLAYER_PROFILE* profile);
    // The restored groups under the loose pieces, settling.
    void PlacementPuzzle();
    // Removes the file a won puzzle was resumed from; called once the win is
    // recorded, so a failure before that still finds the save.
    void DeleteOwnSave();

    // --- the player's tools ---
    // Brings two pieces that fit together to the top and makes them pulse;
    // false when none were found.
    bool Help();
    void HelpOff();
    // The loose pieces fly into rows around the target, one place each, border
    // pieces first; only when the ring is full do rows go over the target too.
    void Sort();
    // Each switch returns its new state.
    bool SetBorder();
    bool bShowFrame();
    bool bShowLitleFrame();
    bool SetMagnifer();
    // The floating preview while it is shown: the picture on its white sheet and
    // the window's buttons.
    void RenderLitleFrame();

    PUZZLEOPT opt;
    FLUING_FRAME* Frame = nullptr;  // the floating preview
    PUZZLE_SCORE* Score = nullptr;
    PUZZLE_POCKET* pocket = nullptr;
    PUZZLE_PLAYER_PROFILE* pProFile = nullptr;
    ZDIALOGWIN* winPanel = nullptr;
    TABLE_VIEW view;       // table units to the screen and back
    TABLE_RECT tableArea;  // the table's part of the screen, in screen pixels
    // The closed pocket's button in its corner, in screen pixels: a piece under
    // it could not be taken, so nothing is laid there.
    TABLE_RECT pocketCorner;
    std::deque<PUZZLE_PIECES*> pieceList;     // z-order, 0 on top
    std::vector<PUZZLE_PIECES*> regularList;  // grid order, row * countPieceX + column
    std::vector<PUZZLE_PIECES*> borderList;
    std::vector<ZST::STE*> PuzzEff;
    ZSPRITE* frame = nullptr;      // the whole picture
    ZSPRITE* Colored = nullptr;    // the table plate in the player's colour
    ZSPRITE* frameGrid = nullptr;  // the cut lines, picture-sized
    ZSPRITE* allocation = nullptr;  // the rubber band
    ZSPRITE* magnifier = nullptr;   // on the screen picture
    ZSPRITE* bonus = nullptr;
    ZSPRITE* eSphere = nullptr;  // the score bullets' glowing sphere
    ZSPRITE* scorePanel = nullptr;
    ZST::iPOINT startclip, endclip;  // the table, in table units
    std::vector<ZST::iPOINT> pointsPieces;  // kOutline points per piece, grid order
    ZST::iPOINT oldHelp1, oldHelp2;         // (column, row) of the hint's pieces
    ZST::iPOINT videlXY0, videlXY1;         // the rubber band's anchor and moving corner, table units
    int countPieceX = 0, countPieceY = 0;
    int nstrDown = -1;     // the dropped group still falling
    int nstrGlow = -1;     // the freshly glued group
    int noBorder = -1;     // borderList index lit by the walk; -2 when it has run
    int noGlowPiece = -1;  // regularList index flashing at the end; -2 when won
    bool videl = false;    // a rubber band is being dragged
    bool help = false;     // a hint is shown
    bool ClickInPocket = false;
    float timePartic = 0;
    float timeGlow = 0;
    float timeBorF = 0;
    float maxTimeBor = 0;
    int maxGlowPiece = 0;
    float timeGlowPiece = 0;
    float timePieceUp = 0;
    ZOT::ST_INPUT* inp = nullptr;
    std::string imgAdr;
    std::string imgSmAdr;
    std::string saveAdr;
    std::string pack_adr;
    int state = 0;
    int numcatched = 0;  // 1-based pieceList index of the caught or hovered piece
    int xl = 0, yl = 0;  // mouse at the previous drag step, screen pixels
    int countstr = 0;    // the last group number handed out
    bool showMagnifer = false;
    bool renderborder = false;  // border-only mode
    bool showFrame = false;     // the picture under the pieces
    bool showLitleFrame = false;
    bool score_saved = false;
    bool firstFAQ = false;
    // This picture had never been finished before the win just recorded.
    bool regBitch = false;

    // Registers: the statistics of this puzzle.
    float regT = 0;   // seconds since the last connection
    float regTa = 0;  // seconds of play
    int regN = 0, regA = 0, regB = 0;
    int regBr = 0;    // separate units holding border pieces
    int regF = 0;     // pieces minus connections; 1 when complete
    int regH = 0;     // hints used
    int regCg = 0;    // connections
    int regScore = 0;
    int regPafos = 0;
    bool regGovno = false;   // the pocket was used
    bool regGovno2 = false;  // sorting was used
    int regFinishP = 0;      // pieces in the frame group once the border is whole
    int regFastGlue = 0;     // connections made within two seconds of the pick-up

private:
    struct Grid {
        int countX, countY;
        int cw, ch;  // cell size
        float d;     // largest node shift as a share of the cell width
    };
    // The grid for a w x h picture with the current options.
    Grid GridFor(int w, int h) const;

    PUZZLE_PIECES* PieceAt(int i) const { return pieceList[static_cast<std::size_t>(i)]; }
    int Count() const { return static_cast<int>(pieceList.size()); }
    // Moves pieceList[from] to index `to`, shifting the pieces between.
    void MoveInList(int from, int to);
    // The group of the top-left piece, which becomes the locked frame.
    int FrameGroup() const;
    bool IsHintPiece(const PUZZLE_PIECES* p) const;
    // Where the scan of a group's run starting at i (top first) ends.
    int GroupRunEnd(int i) const;
    // The lowest place a unit may sink to: above the locked frame while it waits
    // for the rest of the picture.
    int BottomSlot(int n) const;

    // What the table has to hold.
    TABLE_LOAD Load() const;
    // A place of its own for each piece of the cut, around the target while
    // the ring has room, in an order drawn from the engine's generator.
    std::vector<ZST::iPOINT> ScatterPlaces();
    // Moves the unit of p by what keeps every piece of it on the table.
    void PullOntoTable(PUZZLE_PIECES* p);

    // Mouse handling by button state; the mouse in screen pixels.
    int Press(float mx, float my);
    int Held(float mx, float my);
    int Release();
    int Hover(float mx, float my);
    int RightPress(float mx, float my);
    int Cancel();
    void DropIntoPocket(PUZZLE_PIECES* p);
    // At a random place of the closed pocket.
    void PlaceInPocket(PUZZLE_PIECES* p);

    // The floating preview's share of the mouse: what PlayerActivity reports
    // when the preview took it, nothing when it leaves the mouse to the table.
    std::optional<int> PreviewActivity();
    // Hint pieces come from what the player may take: in the border-only view
    // border pieces only, pocket pieces only while the pocket is open.
    bool HintCandidate(const PUZZLE_PIECES* p) const;
    // The hint shows p on top: a loose piece, or the group of an inner piece.
    void HintToTop(PUZZLE_PIECES* p);
    void RenderMagnifier();

    // The effects of the finished picture: the glow of a new group, the walk
    // around the border and the closing flashes.
    void EffectTimers();
    void HintParticles();
    void RenderPieceEffects(PUZZLE_PIECES* p);
    void RenderSelection();
    // A rectangle's four edges, top first.
    static void Outline(float x0, float y0, float x1, float y1, ZOT::ZOTCOLOR col);
    // Switches a tool on or off with its sound; the new state.
    static bool Toggle(bool& tool);
};

}  // namespace GAME
