// Small puzzle lists for the book's tests, made from the generated game's
// thumbnails so every picture loads from the preview pack.
#pragma once

#include <string>

namespace booktest {

// A category element of `pictures` puzzles. The thumbnails repeat after eight;
// the piece counts run 48, 63, 88, 108 and every other puzzle may be turned.
inline std::string CategoryXml(int pictures) {
    static const char* const kNames[] = {"lake", "meadow", "forest", "aurora", "canyon", "autumn", "island", "village"};
    static const int kAmounts[] = {48, 63, 88, 108};
    std::string xml = "<category>";
    for (int i = 0; i < pictures; ++i) {
        const std::string name = std::string("landscape_") + kNames[i % 8];
        xml += "<puzzle adrSm=\"" + name + "_pre.png\" adrFm=\"" + name + ".png\" amount=\"" +
               std::to_string(kAmounts[i % 4]) + "\" rot=\"" + (i % 2 != 0 ? "true" : "false") + "\"/>";
    }
    return xml + "</category>";
}

}  // namespace booktest
