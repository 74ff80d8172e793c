// A decoded picture written as JPEG into memory, for files the game keeps for
// the player: photos stay a fraction of their PNG size and load back through
// DecodeImage.
#pragma once

#include <string>

#include "gfx/ZOTGL/ImageDecode.h"

namespace ZOT {

// The picture's colours as a JPEG of `quality` (1-100); alpha is dropped.
// False when the encoder fails; `out` is then empty.
bool EncodeJpeg(const DecodedImage& img, int quality, std::string& out);

}  // namespace ZOT
