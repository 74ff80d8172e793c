#include "GAME/WIDGETS/CENTRED_TEXT.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

// Calls `draw(line, top)` for every line of `text`, top counted from the first
// line's top; returns the height of all lines.
template <class Draw>
int ForEachLine(const ZOT::ZFONT& font, const char* text, Draw draw) {
    const int step = static_cast<int>(static_cast<float>(font.size) * font.GetSize());
    int top = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            top += step / 2;
            continue;
        }
        draw(line, top);
        top += step;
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

void RenderFittedLines(ZOT::ZFONT& font, int x, int y, const char* text, float room, float roomHigh) {
    int widest = 1;
    ForEachLine(font, text, [&](const std::string& line, int) {
        widest = std::max(widest, font.GetStringLenght(line.c_str()));
    });
    const float scale = font.GetSize();
    float fit = std::min(1.0f, room / (static_cast<float>(widest) * scale));
    if (roomHigh > 0) fit = std::min(fit, roomHigh / static_cast<float>(std::max(1, CentredLinesHeight(font, text))));
    font.SetSize(scale * fit);
    // The first line is centred on its y: the block's middle is half a line lower.
    const int step = static_cast<int>(static_cast<float>(font.size) * font.GetSize());
    RenderCentredLines(font, x, y - (CentredLinesHeight(font, text) - step) / 2, text);
    font.SetSize(scale);
}

}  // namespace GAME
