// Every interface picture of the game: entry name, pack, size, frames, what it
// is and who draws it. Sizes follow the layout of the screens that show them
// at 1024 x 768 and 1920 x 1080.
#include "InterfaceArt.h"

#include "BookArt.h"
#include "Buttons.h"
#include "DecorArt.h"
#include "DialogArt.h"
#include "HelpArt.h"
#include "Icons.h"
#include "LoadingArt.h"
#include "MenuArt.h"
#include "Palette.h"
#include "ParticleArt.h"
#include "PlayArt.h"
#include "TrophyArt.h"
#include "WindowArt.h"

#include <string>

namespace assetgen::ui {

namespace {

using namespace palette;

// A round four-frame button: frame size, disc radius and centre height.
PictureSpec Round(const char* name, const char* pack, int frame, double radius, double cy, Rgb colour, IconFn icon,
                  FourthFrame fourth, const char* what, double iconScale = 1.12)
{
    // The strip is four frames side by side, so it is four frames wide and one frame high:
    // MenuButton's 96 gives a 384 x 96 entry. The draw function divides the width it is given by
    // four to get back one frame. The captured radius, centre height and icon scale are therefore
    // in frame pixels.
    return {name, pack, frame * 4, frame, 4, what, [=](int w, int h) {
                return RoundButtonStrip(w / 4, h, colour, icon, radius, cy, iconScale, fourth);
            }};
}

// Main-menu buttons: 96-pixel frames that the panel steps 0.8 of a frame apart.
PictureSpec MenuButton(const char* name, Rgb colour, IconFn icon, FourthFrame fourth, const char* what)
{
    // A radius of 36 in a 96-pixel frame leaves 12 pixels on each side of the disc. The centre at
    // 47 is one pixel above the frame's middle.
    return Round(name, "menu", 96, 36, 47, colour, icon, fourth, what);
}

// Play-panel tools: 128-pixel frames shown at 0.7 and magnified up to 1.4 under
// the mouse; the disc sits a little high because the panel is sunk into the
// bottom edge. The fourth frame is the switched-on tool.
PictureSpec Tool(const char* name, Rgb colour, IconFn icon, const char* what)
{
    // The centre at 58 is 6 pixels above the middle of the 128-pixel frame, and the radius of 46
    // leaves an 18-pixel margin. The fourth frame is always FourthFrame::SwitchedOn here, so
    // unlike MenuButton a tool takes no fourth-frame argument.
    return Round(name, "level", 128, 46, 58, colour, icon, FourthFrame::SwitchedOn, what);
}

// Size and close buttons on the corner of the floating preview.
PictureSpec PreviewButton(const char* name, Rgb colour, IconFn icon, FourthFrame fourth, const char* what)
{
    // At 44 pixels the disc of radius 19 nearly fills the frame, so the icon scale drops to 1.05
    // from Round's default of 1.12. The centre at 21 is one pixel above the middle.
    return Round(name, "level", 44, 19, 21, colour, icon, fourth, what, 1.05);
}

// Builds one of the 15 tiles of the open book. column must lie in 1..5 and row in 1..3, because
// one is subtracted from each and they then index the book size tables. The draw function ignores
// the size it is handed and draws the tile from its column and row alone.
PictureSpec BookTile(int column, int row)
{
    // Column 2, row 3 gives "2-3.png". ScreenMock's Page builds the same names to look the tiles
    // up.
    const std::string name = std::to_string(column) + "-" + std::to_string(row) + ".png";
    // The width comes from the column and the height from the row, so every tile in a column
    // shares one width and every tile in a row shares one height. Page relies on this when it
    // reads the page margins from single tiles.
    return {name, "book", book::kColumnWidth[column - 1], book::kRowHeight[row - 1], 1,
            "open book, column " + std::to_string(column) + " of 5 (cover edge, page, spine, page, cover edge), row " +
                std::to_string(row) + " of 3 (top, middle, bottom); middle tiles repeat",
            [=](int, int) { return book::Tile(column, row); }};
}

// Appends single-frame 108 x 148 entries to the trofei pack, one per kind and level. That gives 5
// + 3 + 4 + 4 + 4 + 6 = 26 numbered files, then the crown, for 27 entries in all.
void AddTrophies(std::vector<PictureSpec>& t)
{
    // file is the name stem and levels is how many numbered files the kind gets. what is the
    // description stem that the level is appended to.
    struct Kind {
        const char* file;
        trophy::Kind kind;
        int levels;
        const char* what;
    };
    // The trophy panel and the win dialog load kind + level + ".png".
    const Kind kinds[] = {
        {"trofi_sobiratel", trophy::Collector, 5, "Собиратель: a cup with a piece engraved"},
        {"trofi_master", trophy::Master, 3, "Мастер: a medal on a ribbon"},
        {"trofi_terpenie", trophy::Endurance, 4, "Терпение: a shield with a tower of pieces"},
        {"trofi_meditaciya", trophy::Meditation, 4, "Медитация: an hourglass"},
        {"trofi_nepostoyanstvo", trophy::Inconstancy, 4, "Непостоянство: three framed pictures"},
        {"trofi_mudrec", trophy::Sage, 6, "Мудрец: an owl on a book"},
    };
    // For trofi_master, with 3 levels, this adds trofi_master1.png to trofi_master3.png. The
    // lambda copies kind and level into itself, because k and the loop counter are gone long
    // before the table is drawn.
    for (const Kind& k : kinds)
        for (int level = 1; level <= k.levels; ++level)
            t.push_back({std::string(k.file) + std::to_string(level) + ".png", "trofei", 108, 148, 1,
                         std::string(k.what) + ", level " + std::to_string(level) + " (metal and stars by level)",
                         [kind = k.kind, level](int w, int h) { return trophy::Trophy(kind, level, w, h); }});
    // The crown gets one file with no level digit in its name, drawn as level 1 of
    // trophy::Overlord.
    t.push_back({"trofi_povelitel.png", "trofei", 108, 148, 1, "Повелитель: a jewelled crown (a single level)",
                 [](int w, int h) { return trophy::Trophy(trophy::Overlord, 1, w, h); }});
}

std::vector<PictureSpec> BuildTable()
{
    // Short names for the two fourth-frame states keep each row on one line. off gives the fourth
    // frame the unavailable look, and on gives it the switched-on look.
    const auto off = FourthFrame::Unavailable;
    const auto on = FourthFrame::SwitchedOn;
    // Each row holds name, pack, width, height, frame count, description and draw function. For
    // strips the width is the frame width times the frame count: button_trash.png is 4 x 64,
    // checkbox_button.png is 2 x 40 and gallery_button.png is 4 x 176. Each inline lambda divides
    // the width by that same count before drawing one frame.
    std::vector<PictureSpec> t = {
        // Main menu (menu pack).
        {"up_panel.png", "menu", 680, 76, 1, "top panel; the welcome line is written on its paper label (28 px down); click opens the players", menu::UpPanel},
        {"menu_panel.png", "menu", 660, 112, 1, "wooden tray along the bottom edge holding the seven menu buttons", menu::MenuPanel},
        MenuButton("top_button.png", kViolet, icon::Podium, off, "menu button: leader board"),
        MenuButton("trophy_button.png", kOrange, icon::Cup, off, "menu button: trophies"),
        MenuButton("compleate_button.png", kTeal, icon::Rosette, off, "menu button: achievements; unavailable until a puzzle is finished"),
        MenuButton("play_button.png", kGreen, icon::Play, off, "menu button: play the selected picture"),
        MenuButton("cut_button.png", kBlue, icon::Scissors, off, "menu button: set-up screen; unavailable on the saves tab"),
        MenuButton("exit_button.png", kRed, icon::Door, off, "menu button: quit"),
        MenuButton("settings_button.png", kSlate, icon::Gear, off, "menu button: settings"),
        {"Border.png", "menu", 40, 256, 1, "wooden edge of the table: the left half is stretched along each screen edge", menu::Border},
        {"left_corner.png", "menu", 360, 360, 1, "pencils lying in the lower-left corner", menu::Pencils},
        {"right_corner.png", "menu", 340, 268, 1, "a USB flash drive in the lower-right corner", menu::FlashDrive},
        {"white_plain.png", "menu", 64, 64, 1, "white plate under thumbnails, previews and swatches (stretched to any size)", menu::WhitePlain},
        {"QSadow.png", "menu", 128, 128, 1, "soft shadow under the selected thumbnail, the pocket and the chosen swatch (stretched)", menu::Shadow},
        {"button_trash.png", "menu", 256, 64, 4, "saves tab: delete the selected save",
         [](int w, int h) { return RoundButtonStrip(w / 4, h, kRed, icon::Trash, 27, 31, 1.1); }},
        {"button_right.png", "menu", 256, 64, 4, "book: next page; unavailable on the last page",
         [](int w, int h) { return RoundButtonStrip(w / 4, h, kOrange, icon::ArrowRight, 27, 31, 1.1); }},
        {"button_left.png", "menu", 256, 64, 4, "book: previous page; unavailable on the first page",
         [](int w, int h) { return RoundButtonStrip(w / 4, h, kOrange, icon::ArrowLeft, 27, 31, 1.1); }},
        {"lenolium.jpg", "menu", 512, 512, 1, "linoleum table top, tiled over the whole screen", menu::Linoleum},
        {"gallery_button.png", "menu", 704, 58, 4, "book category tab; the category name is written on it; the fourth frame is the open tab", book::Tab},
        {"change_player.png", "menu", 240, 76, 1, "tag hanging under the top panel; the change-player caption is written on it", menu::ChangePlayer},
        {"Cursor.png", "menu", 48, 48, 1, "the game's mouse pointer; its tip is the top-left pixel", menu::Cursor},
        {"complit_rotation.png", "menu", 48, 48, 1, "mark: pieces may be turned (info boxes, win dialog)", menu::RotationYes},
        {"complit_no_rotation.png", "menu", 48, 48, 1, "mark: pieces are not turned (info boxes, win dialog)", menu::RotationNo},

        // Dialogs, settings and boards (gui pack).
        Round("button_ok.png", "gui", 72, 30, 35, kGreen, icon::Check, off, "OK in every window", 1.0),
        Round("button_cancel.png", "gui", 72, 30, 35, kRed, icon::Cross, off, "Cancel in every window", 1.0),
        Round("button_replay.png", "gui", 72, 30, 35, kBlue, icon::Replay, off, "replay (named by the win dialog's resources, not shown)", 1.0),
        {"button_flat.png", "gui", 688, 56, 4, "flat button; its caption (resolution, authors, add, delete) is written on it",
         [](int w, int h) { return CardButtonStrip(w / 4, h, kWood); }},
        Round("slider_right.png", "gui", 36, 15, 17, kOrange, icon::Plus, off, "slider plus step (volume, pieces, scroll down)", 1.0),
        Round("slider_left.png", "gui", 36, 15, 17, kOrange, icon::Minus, off, "slider minus step (volume, pieces, scroll up)", 1.0),
        {"slider_3.png", "gui", 128, 32, 4, "slider: start cap, track (stretched), end cap, thumb", [](int w, int h) { return SliderStrip(w / 4, h); }},
        {"checkbox_button.png", "gui", 80, 40, 2, "check box: empty, ticked (settings, resolution rows)",
         [](int w, int h) { return CheckBoxStrip(w / 2, h, kGreen, false); }},
        {"check_rotate.png", "gui", 96, 48, 2, "set-up screen rotation check box: empty, ticked",
         [](int w, int h) { return CheckBoxStrip(w / 2, h, kBlue, true); }},
        {"window_mini.png", "gui", 600, 360, 1, "small window: questions, messages, pocket help, new player", window::Card},
        {"window_standart.png", "gui", 800, 620, 1, "big window: settings, boards, trophies, win dialog, credits, help; its top third is the set-up panel", window::Card},
        {"window_standart_2_2.png", "gui", 256, 256, 1, "near-white felt tinted with the table colour: the board's mat and the colour swatches", window::TintableMat},
        {"liderboard_fon.png", "gui", 460, 130, 1, "leader board title banner (title 10 px below its middle)",
         [](int w, int h) { return window::Banner(w, h, 1, 10); }},
        {"liderboard_tablica.png", "gui", 620, 48, 1, "leader board row: place, name and score cells", window::LeaderRow},
        {"under_table.png", "gui", 660, 68, 1, "golden glow under the rows of the first three places", window::LeaderMark},
        {"players_fon.png", "gui", 420, 72, 1, "players window title banner", [](int w, int h) { return window::Banner(w, h, 0, 4); }},
        {"players_stroke.png", "gui", 360, 40, 1, "marker stroke under the selected player", window::SelectionStroke},
        {"Names_back.jpg", "gui", 400, 400, 1, "lined notebook page behind the list of players", window::NamesBack},
        {"edit_name_box.png", "gui", 400, 60, 1, "text field of the new-player dialog", window::EditBox},
        {"violin.png", "gui", 60, 60, 1, "settings: beside the music volume", decor::Violin},
        {"gear.png", "gui", 64, 64, 1, "settings: beside the title", decor::BrassGear},
        {"fortepiano.png", "gui", 60, 60, 1, "settings: beside the sound volume", decor::Fortepiano},
        {"score_fon.png", "gui", 120, 150, 1, "achievements window: rosette at the top right", dialog::ScoreRosette},
        {"select_fon.png", "gui", 230, 190, 1, "resolution window: a monitor", decor::Monitor},
        {"ExitQ.png", "gui", 150, 150, 1, "quit question: an open door", dialog::QuitPicture},
        {"window_save_fon.png", "gui", 150, 150, 1, "save question: pieces going into their box", dialog::SavePicture},
        {"notice.png", "gui", 150, 150, 1, "plain notice: an information plaque", dialog::NoticePicture},
        {"rotation_text.png", "gui", 64, 64, 1, "set-up screen: a turning piece beside the rotation caption", dialog::RotationCaption},
        {"trofi_fon.png", "gui", 460, 120, 1, "trophy window title banner (title 25 px above its middle)",
         [](int w, int h) { return window::Banner(w, h, 2, -25); }},
        {"zoom.png", "gui", 100, 100, 1, "trophy window: a magnifying glass", decor::Magnifier},
        {"complit_tablica.png", "gui", 520, 260, 1, "win dialog plaque: cells for pieces, score and time", dialog::WinPlaque},
        {"avtor_fon.png", "gui", 280, 380, 1, "credits: palette, brush and piece sketches", dialog::ArtistCorner},
        {"windows_FAQ_fon1.png", "gui", 150, 180, 1, "help: the pocket in the corner", help::PocketCorner},
        {"windows_FAQ_fon2.png", "gui", 150, 180, 1, "help: right mouse button turns a piece", help::MouseRotate},
        {"windows_FAQ_fon3.png", "gui", 150, 180, 1, "help: left mouse button drags a piece", help::MouseMove},

        // The board (level pack).
        {"PlayPanel.png", "level", 800, 150, 1, "play panel shelf under the tool buttons", play::Panel},
        Tool("button_image.png", kTeal, icon::Picture, "tool: floating preview"),
        Tool("button_ghost.png", kViolet, icon::Ghost, "tool: faint picture under the pieces"),
        Tool("button_magnifier.png", kBlue, icon::Magnifier, "tool: magnifier"),
        Tool("button_border.png", kGreen, icon::Border, "tool: border pieces only"),
        Tool("button_hint.png", kOrange, icon::Bulb, "tool: hint"),
        Tool("button_sort.png", Hex(0xC2507A), icon::Sort, "tool: sort pieces into the corners"),
        Tool("help_button.png", kTeal, icon::Question, "tool: the help cards again"),
        Tool("settings_button.png", kSlate, icon::Gear, "tool: settings during play"),
        Tool("exit_button.png", kRed, icon::Door, "tool: leave the puzzle"),
        {"score_panel.png", "level", 320, 90, 1, "sign hanging from the top edge; the score is written on it (35 px down)", play::ScoreSign},
        PreviewButton("x1_button.png", kBlue, icon::SizeSmall, on, "floating preview: small; the fourth frame marks the current size"),
        PreviewButton("x2_button.png", kBlue, icon::SizeMedium, on, "floating preview: medium"),
        PreviewButton("x3_button.png", kBlue, icon::SizeLarge, on, "floating preview: large"),
        PreviewButton("close_button.png", kRed, icon::Cross, off, "floating preview: close"),

        // The pocket (pocket pack).
        Round("button_pocket.png", "pocket", 96, 40, 46, kDenim, icon::Pocket, on, "pocket button in the top-left corner; the fourth frame is the open pocket"),
        {"pocket1-1.png", "pocket", 128, 128, 1, "pocket inside: denim, repeats both ways", play::PocketInside},
        {"pocket1-2.png", "pocket", 128, 56, 1, "pocket bottom hem, repeats across", play::PocketBottom},
        {"pocket2-1.png", "pocket", 56, 128, 1, "pocket right hem, repeats down", play::PocketRight},
        {"pocket2-2.png", "pocket", 56, 56, 1, "pocket bottom-right corner", play::PocketCorner},

        // Particles (effects pack).
        {"1trackbar_but.png", "effects", 96, 96, 1, "white twinkle: cursor trail, glue burst, score bullet", particle::Twinkle},
        {"cursor_stars1.png", "effects", 128, 128, 1, "white star: burst under each click", particle::StarBurst},
        {"bonus.png", "effects", 128, 128, 1, "golden bonus star", particle::BonusStar},
        {"ice_piece.png", "effects", 64, 64, 1, "ice crystal shed by hinted pieces", particle::IceCrystal},

        // Before the menu (loading pack, and the game folder for the splash).
        {"loadwin.png", "loading", 560, 400, 1, "loading picture; the percentage is written on its plaque", loading::LoadingPicture},
        {"Loading.png", "loading", 128, 128, 1, "brass gear of the loading screen", decor::BrassGear},
        {"logo1.png", "", 800, 450, 1, "splash logo with the game's title (optional file in the game folder)",
         [](int w, int h) { return loading::Logo(w, h, kGameTitle); }},
    };
    // The tiles go in column by column: 1-1, 1-2, 1-3, 2-1 and so on up to 5-3.
    for (int column = 1; column <= 5; ++column)
        for (int row = 1; row <= 3; ++row)
            t.push_back(BookTile(column, row));
    // The trophies go last, after the book tiles.
    AddTrophies(t);
    return t;
}

} // namespace

// The table is built on the first call only. The function-local static is initialised once
// (thread-safely since C++11) and never changed afterwards, so its entries keep their addresses
// for the whole run. ScreenMock keys its caches by those addresses.
const std::vector<PictureSpec>& InterfacePictures()
{
    static const std::vector<PictureSpec> table = BuildTable();
    return table;
}

} // namespace assetgen::ui
