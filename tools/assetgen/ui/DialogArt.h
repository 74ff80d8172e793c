#pragma once

#include "Image.h"

// Pictures inside the question dialogs, the win dialog, the score and credits
// windows and the set-up screen.
namespace assetgen::ui::dialog {

Image QuitPicture(int w, int h);
Image SavePicture(int w, int h);
// A plain notice: a round blue plaque on a wooden rim with a cream "i".
Image NoticePicture(int w, int h);
Image RotationCaption(int w, int h);
// The plaque of the win dialog: cells for the piece count and rotation mark, the
// score and the time, laid out where the dialog writes them.
Image WinPlaque(int w, int h);
Image ScoreRosette(int w, int h);
Image ArtistCorner(int w, int h);

} // namespace assetgen::ui::dialog
