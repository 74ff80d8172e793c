// Every interface picture of the game: entry name, pack, size, frames, what it
// is and who draws it. Sizes follow the layout of the screens that show them.
#include "InterfaceArt.h"

#include "Buttons.h"
#include "Icons.h"
#include "MenuArt.h"
#include "Palette.h"

namespace assetgen::ui {

namespace {

using namespace palette;

// Main-menu buttons: 96-pixel frames, the panel steps them by 0.8 of a frame.
PictureSpec MenuButton(const char* name, const char* what, Rgb colour, IconFn icon)
{
    return {name, "menu", 384, 96, 4, what,
            [=](int w, int h) { return RoundButtonStrip(w / 4, h, colour, icon, 40, 47, 1.12); }};
}

std::vector<PictureSpec> BuildTable()
{
    std::vector<PictureSpec> t = {
        // Main menu (menu pack).
        {"up_panel.png", "menu", 600, 76, 1, "top panel with the paper label for the welcome line; click opens the players", menu::UpPanel},
        {"menu_panel.png", "menu", 660, 112, 1, "wooden tray along the bottom holding the seven menu buttons", menu::MenuPanel},
        MenuButton("top_button.png", "menu button: leader board (podium)", kViolet, icon::Podium),
        MenuButton("trophy_button.png", "menu button: trophies (cup)", kOrange, icon::Cup),
        MenuButton("compleate_button.png", "menu button: achievements (rosette); disabled frame until a puzzle is finished", kTeal, icon::Rosette),
        MenuButton("play_button.png", "menu button: play the selected picture", kGreen, icon::Play),
        MenuButton("cut_button.png", "menu button: set-up screen (scissors); disabled on the saves tab", kBlue, icon::Scissors),
        MenuButton("exit_button.png", "menu button: quit (door)", kRed, icon::Door),
        MenuButton("settings_button.png", "menu button: settings (gear)", kSlate, icon::Gear),
        {"Border.png", "menu", 40, 256, 1, "wooden edge of the table; the left half is stretched along every screen edge", menu::Border},
        {"left_corner.png", "menu", 300, 300, 1, "pencils lying in the lower-left corner", menu::Pencils},
        {"right_corner.png", "menu", 280, 220, 1, "a USB flash drive in the lower-right corner", menu::FlashDrive},
        {"white_plain.png", "menu", 64, 64, 1, "white plate under thumbnails, previews and colour swatches (stretched)", menu::WhitePlain},
        {"QSadow.png", "menu", 128, 128, 1, "soft shadow under the selected thumbnail, the pocket and the chosen swatch (stretched)", menu::Shadow},
        {"lenolium.jpg", "menu", 512, 512, 1, "linoleum table top, tiled over the whole screen", menu::Linoleum},
        {"change_player.png", "menu", 240, 76, 1, "hanging tag under the change-player caption", menu::ChangePlayer},
        {"Cursor.png", "menu", 48, 48, 1, "the game's mouse pointer; its tip is the top-left pixel", menu::Cursor},
        {"complit_rotation.png", "menu", 48, 48, 1, "mark: pieces may be rotated (info boxes, win dialog)", menu::RotationYes},
        {"complit_no_rotation.png", "menu", 48, 48, 1, "mark: pieces are not rotated (info boxes, win dialog)", menu::RotationNo},
    };
    return t;
}

} // namespace

const std::vector<PictureSpec>& InterfacePictures()
{
    static const std::vector<PictureSpec> table = BuildTable();
    return table;
}

} // namespace assetgen::ui
