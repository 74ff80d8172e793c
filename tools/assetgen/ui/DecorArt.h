#pragma once

#include "Image.h"

// Small illustrations placed beside labels and titles in the windows.
namespace assetgen::ui::decor {

Image Violin(int w, int h);
Image Fortepiano(int w, int h);
Image BrassGear(int w, int h);
Image Magnifier(int w, int h);
Image Monitor(int w, int h);

} // namespace assetgen::ui::decor
