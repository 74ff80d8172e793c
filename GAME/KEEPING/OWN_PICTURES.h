// The player's own pictures: photos he brings from outside (dropped on the
// window or named on the command line), kept as copies in a folder of his own
// beside his saves, each with a thumbnail for the book. The original file is
// only read; everything written goes through a name made here, never through a
// name taken from outside.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ST/STDATA.h"

namespace GAME {

// The folder's name inside the player's folder.
inline constexpr const char* kOwnFolder = "Мои картинки";
// The shortest side a kept picture may have, once fitted to the screen: the
// fewest pieces the set-up screen offers along a side (3) are still pieces of
// some 65 pixels a hand can take and an eye can place.
inline constexpr int kOwnMinSide = 200;
// The thumbnail's longer side: the size of the book's own thumbnails.
inline constexpr int kOwnThumbSide = 200;

// TooNarrow: large enough, but of a shape that leaves the shorter side under
// kOwnMinSide once the longer one fits the screen.
enum class OwnAdd { Added, Unreadable, NotPicture, TooSmall, TooNarrow, TooBig, Damaged, NotWritten };

struct OwnPicture {
    std::string picture;    // full paths
    std::string thumbnail;
};

// The own pictures' folder of the player whose folder is `playerDir` (ending in
// a separator); the result ends in one too.
std::string OwnPicturesDir(const std::string& playerDir);
// The area a kept picture fits in on a w x h screen: about what the board
// shows of a picture of the game's own.
ZST::iPOINT OwnPictureBox(int w, int h);
// A harmless file stem from the last part of `path`: letters (any script),
// digits, spaces, '-' and '_' kept, anything else (dots, separators, control
// bytes, broken UTF-8) turned into '_', at most 48 bytes; "картинка" when
// nothing is left.
std::string OwnStem(std::string_view path);

// Copies the picture at `source` into the player's folder: shrunk to `box`,
// with its thumbnail, both written whole or not at all. Anything but Added
// leaves the folder as it was.
OwnAdd AddOwnPicture(const std::string& playerDir, const std::string& source, ZST::iPOINT box,
                     OwnPicture* added);
// Whether the picture kept at `path` is still one AddOwnPicture would keep:
// a regular file of a whole PNG or JPEG that decodes, at least kOwnMinSide a
// side. Added when it is, else why not.
OwnAdd CheckOwnPicture(const std::string& path);
// The player's own pictures that have their thumbnail, oldest first.
std::vector<OwnPicture> ListOwnPictures(const std::string& playerDir);
// Both files gone; false when the picture is still there.
bool RemoveOwnPicture(const OwnPicture& p);
// What the player is told when a picture was not added; null for Added.
const char* OwnAddMessage(OwnAdd result);

}  // namespace GAME
