#pragma once

#include "Image.h"

// The main menu: the table, its edge, the corner decorations, the panels and
// the small shared plates.
namespace assetgen::ui::menu {

Image UpPanel(int w, int h);
Image MenuPanel(int w, int h);
Image Border(int w, int h);
Image Pencils(int w, int h);
Image FlashDrive(int w, int h);
Image WhitePlain(int w, int h);
Image Shadow(int w, int h);
Image Linoleum(int w, int h);
Image ChangePlayer(int w, int h);
Image Cursor(int w, int h);
Image RotationYes(int w, int h);
Image RotationNo(int w, int h);

} // namespace assetgen::ui::menu
