#pragma once

#include "Image.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen::ui {

// The game's title as the splash logo shows it; config.xml's product name
// should match.
inline constexpr const char* kGameTitle = "Уютные пазлы";

// One interface picture: where the game looks for it and what it is.
struct PictureSpec {
    std::string name;  // entry name, exactly as the resource table gives it
    std::string pack;  // pack key: "menu" is DATA/menu and so on; "" = the game folder
    int width = 0;     // the whole picture
    int height = 0;
    int frames = 1;    // equal frames side by side (button strips, check boxes, sliders)
    std::string what;  // what it shows and which screen draws it
    std::function<Image(int w, int h)> draw;
};

// Every picture the game loads by a fixed name, in one table.
const std::vector<PictureSpec>& InterfacePictures();

// Draws one picture at its table size.
Image RenderInterfacePicture(const PictureSpec& spec);

struct GeneratedPicture {
    std::string name;
    std::string pack;
    std::vector<uint8_t> bytes; // PNG, or JPEG for ".jpg" names
    Image image;                // as drawn, for the review sheet
};

// All interface pictures in table order, encoded; the same bytes on every run.
std::vector<GeneratedPicture> MakeInterfaceArt();

} // namespace assetgen::ui
