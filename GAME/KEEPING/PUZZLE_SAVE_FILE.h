// A saved puzzle as it lies on disk: the picture's names, the options, the
// registers and every piece's place. Reading checks everything a board would
// trust, so a damaged or foreign file is refused with a short reason the player
// can read instead of being opened; writing replaces the file whole or not at all.
#pragma once

#include <string>
#include <vector>

namespace GAME {

// Counts and times far beyond any real game, and far enough below INT_MAX that
// the counting and adding of further play cannot overflow; a save holds none
// above it.
inline constexpr int kMaxSaveCount = 1000000000;

struct SAVED_PIECE {
    float x = 0, y = 0;  // table units; screen pixels in a file without a table
    int turn = 0;   // quarter turns clockwise, 0-3
    int group = 0;  // 0 for a loose piece
    int pocket = 0;
};

struct SAVE_FILE {
    std::string imgAdr;
    std::string imgSmAdr;
    std::string packAdr;  // empty: one of the player's own pictures
    int minCount = 0;
    int distort = 0;  // whole percent
    int typeBorder = 0;
    bool fly = false;
    bool frame = false;
    bool rotata = false;
    double regT = 0, regTa = 0;
    int regH = 0, regCg = 0, regScore = 0, regPafos = 0, regBr = 0, regF = 0;
    bool regGovno = false, regGovno2 = false;
    int regFastGlue = 0, regFinishP = 0;
    int res = 0;   // the screen-size class at saving
    // The table's size in table units at saving, centred on the target; 0 in
    // files written before the table had units of its own.
    float tableW = 0, tableH = 0;
    int cstr = 0;  // the last group number handed out
    std::vector<SAVED_PIECE> pieces;  // grid order
    // Only in the file kept aside during play: the numbered save the puzzle
    // was resumed from, by its file name, which leaving with a save replaces.
    std::string origin;

    bool OwnPicture() const { return packAdr.empty(); }
};

// Reads and checks `path`; a save of one of the player's own pictures (no
// pack) comes back with the picture's and thumbnail's full paths in the folder
// of own pictures beside the save. The counts its pieces tell are taken from
// them (RecountSave). False with a reason in Russian, in a few short lines
// the saves tab shows, when the file cannot be a puzzle of this game (the reason
// is left alone on success): not a regular file of a sane size, not a save,
// names that are no pictures of the image packs, a piece count the board does
// not cut, a picture already whole, negative or huge counts and times, pieces
// far off the table.
bool ReadSaveFile(const std::string& path, SAVE_FILE& out, std::string* reason);
// Whether one of the image packs holds `name`, and what the player is told when not.
bool PictureInPack(const std::string& pack, const std::string& name);
extern const char* const kPictureMissing;
// What he is told when the player's own picture of a save has been removed.
extern const char* const kOwnPictureGone;
// How far a puzzle of `pieces` is put together after `joins`, in whole percent
// from 0 to 100: a puzzle of n pieces is whole after n - 1 joins. -1 (nothing
// to show) below two pieces.
int SavePercent(int joins, int pieces);
// Writes through a temporary file, with the counts its pieces tell; false
// leaves any earlier file as it was, and so does a puzzle ReadSaveFile would
// refuse, which is never written.
bool WriteSaveFile(const std::string& path, const SAVE_FILE& save);
// Where a new save goes in `dir` (ending in a separator): the first number
// with no file. Another save is never overwritten.
std::string FreeSavePath(const std::string& dir);

}  // namespace GAME
