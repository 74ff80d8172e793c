// Shrinking a decoded picture for keeping: every pixel of the result is the
// average of the source area it covers, so fine detail turns into its true
// mean colour instead of the shimmer that sampling leaves.
#pragma once

#include "gfx/ZOTGL/ImageDecode.h"

namespace ZOT {

struct FittedSize {
    int w, h;
};
// The size ShrinkToFit gives a w x h picture, without any pixels.
FittedSize FitInside(int w, int h, int maxW, int maxH);

// The picture shrunk to fit inside maxW x maxH with its aspect ratio kept (each
// side rounded to whole pixels, at least one). A picture that already fits is
// returned as it is: enlarging adds nothing but blur.
DecodedImage ShrinkToFit(const DecodedImage& src, int maxW, int maxH);

// Every pixel laid over opaque white, so a transparent area stays light in a
// format without alpha.
void FlattenOnWhite(DecodedImage& img);

}  // namespace ZOT
