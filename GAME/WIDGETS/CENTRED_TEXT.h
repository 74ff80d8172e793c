// Text of several lines, each centred on its own: a font's centred drawing
// measures only the first line, so the others would lean to one side.
#pragma once

namespace ZOT {
class ZFONT;
}

namespace GAME {

// Draws `text` with every line centred on x, the first vertically centred on y
// and the others one font height (at the font's scale) apart; an empty line
// takes half a height, so a blank line between names only parts them a little.
// Returns the height the lines took.
int RenderCentredLines(ZOT::ZFONT& font, int x, int y, const char* text);
// The height RenderCentredLines gives `text`.
int CentredLinesHeight(const ZOT::ZFONT& font, const char* text);
// Draws `text` as a block centred on (x, y), the font scaled down for the
// call so its widest line fits `room` pixels and, when `roomHigh` is given,
// all its lines fit that many.
void RenderFittedLines(ZOT::ZFONT& font, int x, int y, const char* text, float room, float roomHigh = 0);

}  // namespace GAME
