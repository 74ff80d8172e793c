#include "GAME/OBJECTS/CENTRED_TEXT.h"

#include <sstream>
#include <string>

#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

// Calls `draw(line, top)` for every line of `text`, top counted from the first
// line's top; returns the height of all lines.
template <class Draw>
int ForEachLine(const ZOT::ZFONT& font, const char* text, Draw draw) {
    int top = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            top += font.size / 2;
            continue;
        }
        draw(line, top);
        top += font.size;
    }
    return top;
}

}  // namespace

int RenderCentredLines(ZOT::ZFONT& font, int x, int y, const char* text) {
    return ForEachLine(font, text, [&](const std::string& line, int top) {
        font.spot = ZOT::ZENUM::MID;
        font.Rende(x, y + top, line.c_str());
    });
}

int CentredLinesHeight(const ZOT::ZFONT& font, const char* text) {
    return ForEachLine(font, text, [](const std::string&, int) {});
}

}  // namespace GAME
