#pragma once

#include "Colour.h"

// The colours every interface picture shares: warm wood and paper, with a few
// candy colours for buttons. The game's own text colour is a dark blue
// (0xFF2E4577), so everything that carries text stays light.
namespace assetgen::ui::palette {

inline const Rgb kPaper = Hex(0xFBF3E1);
inline const Rgb kPaperShade = Hex(0xEAD9B6);
inline const Rgb kWoodLight = Hex(0xD39A5B);
inline const Rgb kWood = Hex(0xA8693A);
inline const Rgb kWoodDark = Hex(0x6E3F1E);
inline const Rgb kGold = Hex(0xF2B632);
inline const Rgb kCream = Hex(0xFFF8EC);
inline const Rgb kTextBlue = Hex(0x2E4577);

inline const Rgb kRed = Hex(0xE0533F);
inline const Rgb kOrange = Hex(0xF08A24);
inline const Rgb kYellow = Hex(0xF5C23E);
inline const Rgb kGreen = Hex(0x5DAE3C);
inline const Rgb kTeal = Hex(0x2E9C95);
inline const Rgb kBlue = Hex(0x3C7DD0);
inline const Rgb kViolet = Hex(0x8C5BC2);
inline const Rgb kSlate = Hex(0x5B6F8C);
inline const Rgb kDenim = Hex(0x3F5E8C);

} // namespace assetgen::ui::palette
