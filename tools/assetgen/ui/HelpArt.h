#pragma once

#include "Image.h"

// The help windows' illustrations.
namespace assetgen::ui::help {

// A mouse with its right button lit and a turning piece: rotate with the right button.
Image MouseRotate(int w, int h);
// A mouse with its left button lit dragging a piece: move with the left button.
Image MouseMove(int w, int h);
// The corner of the table with the pocket open and pieces inside.
Image PocketCorner(int w, int h);

} // namespace assetgen::ui::help
