// A bitmap font made on the spot from a system TrueType font through cairo: the
// page picture (white glyphs on transparent) and its .fnt description.
#pragma once

#include <string>

struct MadeFont {
    std::string fnt;   // the description, naming `pageName` as its page
    std::string page;  // PNG bytes
};

// Every character of `charsUtf8` in cells of its advance by the line height.
MadeFont MakeFont(const std::string& charsUtf8, const char* face, double pixelSize, const std::string& pageName);
