/*
 * Converts packed 0xAARRGGBB colours to four floats in 0..1 and back, clamping each channel and
 * rounding it to the nearest byte.
 */
#include "ST/STDATA.h"

namespace ZOT {

ZOTCOLORRGBA::ZOTCOLORRGBA(ZOTCOLOR c)
    : r(((c >> 16) & 0xFF) / 255.0f),
      g(((c >> 8) & 0xFF) / 255.0f),
      b((c & 0xFF) / 255.0f),
      a(((c >> 24) & 0xFF) / 255.0f) {}

static ZOTCOLOR ToByte(float v) {
    if (v >= 1.0f) return 255;
    if (v <= 0.0f) return 0;
    return static_cast<ZOTCOLOR>(v * 255.0f + 0.5f);
}

ZOTCOLORRGBA::operator ZOTCOLOR() const {
    return ToByte(a) << 24 | ToByte(r) << 16 | ToByte(g) << 8 | ToByte(b);
}

}  // namespace ZOT
