/*
 * Draws mock screenshots of the game's menu, settings, trophy, play, loading and win screens at
 * any resolution, placing the generated interface pictures and text where the game puts them, and
 * saves each as a PNG. Each Write function builds a Mock, which owns an opaque cairo surface and
 * its context. A Mock looks pictures up by name and pack in InterfacePictures() and places single
 * frames by corner, by centre, tiled or stretched. Pictures are rendered once per run into a
 * shared cache and turned into cairo surfaces once per Mock. The dialog mocks draw the whole menu
 * first, dim it and then draw their window on top, so the order of calls decides what overlaps.
 */
#include "ScreenMock.h"

#include "GameText.h"
#include "InterfaceArt.h"
#include "Canvas.h"

#include <cairo.h>

#include <cmath>
#include <map>

namespace assetgen::ui {

namespace {

// Every mock shows the same pictures: each is drawn once per run.
const Image& Drawn(const PictureSpec& s)
{
    // The map is keyed by the spec's address, which stays fixed because InterfacePictures() holds
    // a static table that never changes. The map lives for the whole process, so each image is
    // rendered on first use and then kept.
    static std::map<const PictureSpec*, Image> drawn;
    auto it = drawn.find(&s);
    if (it == drawn.end())
        it = drawn.emplace(&s, RenderInterfacePicture(s)).first;
    return it->second;
}

// Holds the target surface, its context and one cairo surface for each picture it has drawn. The
// destructor releases all of them.
class Mock {
public:
    // RGB24 has no alpha channel, so the saved screenshot is opaque whatever transparency the
    // pictures have.
    Mock(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr_(cairo_create(surface_))
    {
        // The key is name@pack because the same file name appears in more than one pack. If two
        // entries shared both name and pack, the later one would replace the earlier.
        for (const PictureSpec& s : InterfacePictures())
            specs_[s.name + "@" + s.pack] = &s;
    }
    ~Mock()
    {
        // The cached picture surfaces are released first, then the context, and then the target
        // surface it draws on.
        for (auto& [k, s] : surfaces_)
            cairo_surface_destroy(s);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    cairo_t* Cr() { return cr_; }
    cairo_surface_t* Target() { return surface_; }
    // Returns true only when cairo reports that the PNG was written successfully.
    bool Save(const std::string& path) { return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS; }

    // map::at throws std::out_of_range for a name and pack that are not in the table, so a
    // misspelt picture stops the mock instead of silently drawing nothing.
    const PictureSpec& Spec(const std::string& name, const std::string& pack) { return *specs_.at(name + "@" + pack); }

    // Draws frame `frame` of a picture with its top-left at (x, y), scaled, or
    // repeated over (w, h) when tile is set.
    void Draw(const std::string& name, const std::string& pack, double x, double y, double scale = 1.0, int frame = 0,
              double w = 0, double h = 0, bool tile = false)
    {
        const PictureSpec& s = Spec(name, pack);
        cairo_surface_t* pic = Surface(s);
        // fw is the width of one frame: a 384-wide menu-button strip with 4 frames gives 96.
        const double fw = double(s.width) / s.frames;
        cairo_save(cr_);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(pic);
        // With REPEAT the picture repeats in both directions from (x, y), the way the game tiles
        // the table top and the pocket.
        if (tile)
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        // The pattern matrix maps user space to picture space. Each translate or scale call here
        // runs before the steps already in the matrix, so a user point has (x, y) subtracted, is
        // divided by scale, and is then moved right by frame * fw. User (x, y) therefore lands on
        // the frame's top-left. For example, with frame 3 of a 96-pixel strip drawn at x = 100,
        // user x 100 maps to picture x 288; at scale 0.7, user x 167.2 maps to 384.
        cairo_matrix_t m;
        cairo_matrix_init_identity(&m);
        cairo_matrix_translate(&m, frame * fw, 0);
        cairo_matrix_scale(&m, 1 / scale, 1 / scale);
        cairo_matrix_translate(&m, -x, -y);
        cairo_pattern_set_matrix(p, &m);
        // The pattern is fixed to user space at the moment it is set, so the caller's transforms
        // (DrawMenu's mirror and rotations) move the picture along with the rectangle.
        cairo_set_source(cr_, p);
        // With no w or h the rectangle covers exactly one scaled frame, so the neighbouring frames
        // stay outside it. A larger w or h fills a bigger area; without tile, everything past the
        // picture is transparent, because a surface pattern does not extend by default.
        cairo_rectangle(cr_, x, y, w > 0 ? w : fw * scale, h > 0 ? h : s.height * scale);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
        cairo_restore(cr_);
    }
    // One frame stretched over (x, y, w, h), as the game draws a slider's track.
    void Stretched(const std::string& name, const std::string& pack, int frame, double x, double y, double w, double h)
    {
        // The clip keeps only the target box. The scale turns one frame's width into w and the
        // picture's height into h, and the shift moves the chosen frame to the box's corner, so
        // painting the whole strip leaves only that frame visible. For example, the slider track
        // (frame 1, fw 32) stretched over 288 pixels is scaled 9 times across.
        const PictureSpec& s = Spec(name, pack);
        const double fw = double(s.width) / s.frames;
        cairo_save(cr_);
        cairo_rectangle(cr_, x, y, w, h);
        cairo_clip(cr_);
        cairo_translate(cr_, x, y);
        cairo_scale(cr_, w / fw, h / s.height);
        cairo_translate(cr_, -frame * fw, 0);
        cairo_set_source_surface(cr_, Surface(s), 0, 0);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }
    // Centred on (cx, cy), the way most sprites are placed.
    void Centred(const std::string& name, const std::string& pack, double cx, double cy, double scale = 1.0, int frame = 0)
    {
        const PictureSpec& s = Spec(name, pack);
        // s.width / s.frames is integer division, done before the scale is applied. trunc rounds
        // toward zero onto whole pixels. For example, menu_panel.png (660 x 112) centred at (512,
        // 712) on a 1024 x 768 screen gets its top-left at (182, 656).
        Draw(name, pack, std::trunc(cx - s.width / s.frames * scale / 2), std::trunc(cy - s.height * scale / 2), scale, frame);
    }

private:
    // Converts the shared rendered image once per Mock and keeps the surface until the destructor
    // runs. Later draws of the same picture reuse it.
    cairo_surface_t* Surface(const PictureSpec& s)
    {
        auto it = surfaces_.find(&s);
        if (it != surfaces_.end())
            return it->second;
        return surfaces_[&s] = SurfaceFromImage(Drawn(s));
    }

    cairo_surface_t* surface_;
    cairo_t* cr_;
    // The pointers point into the static table and own nothing.
    std::map<std::string, const PictureSpec*> specs_;
    // Owns each surface it holds; the destructor releases them.
    std::map<const PictureSpec*, cairo_surface_t*> surfaces_;
};

// One page of the book from nine tiles: columns c0..c0+2, outer box (x, y, w, h);
// `skip` leaves out one column (the spine drawn by the other page).
void Page(Mock& m, int c0, int x, int y, int w, int h, int skip)
{
    // Reads a tile's size from the entry that BookTile built from the book size tables.
    auto size = [&](int c, int r) {
        const PictureSpec& s = m.Spec(std::to_string(c) + "-" + std::to_string(r) + ".png", "book");
        return std::pair{s.width, s.height};
    };
    // The left and right column widths and the top and bottom row heights are each read from a
    // single tile. This works because all tiles in a column share a width and all tiles in a row
    // share a height.
    const int lw = size(c0, 1).first, rw = size(c0 + 2, 1).first, th = size(c0, 1).second, bh = size(c0, 3).second;
    // The outer columns keep their own widths and the middle column takes what remains. The right
    // column sits flush with x + w. The rows are split the same way.
    const int xs[3] = {x, x + lw, x + w - rw}, ws[3] = {lw, w - lw - rw, rw};
    const int ys[3] = {y, y + th, y + h - bh}, hs[3] = {th, h - th - bh, bh};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // skip counts from 0 within this page. The left page passes 2 to leave out column 3,
            // and the right page passes -1 to draw all three columns.
            if (c == skip)
                continue;
            // Each cell is tiled, so the middle tiles repeat across the page's stretched size.
            m.Draw(std::to_string(c0 + c) + "-" + std::to_string(r + 1) + ".png", "book", xs[c], ys[r], 1.0, 0, ws[c], hs[r],
                   true);
        }
}

// Paints the main menu bottom layer first: table top, corner objects, edge strips, panels, the
// book with its tabs and thumbnails, the page buttons, the menu buttons and finally the cursor.
// The dialog mocks use it as their backdrop.
void DrawMenu(Mock& m, int W, int H)
{
    m.Draw("lenolium.jpg", "menu", 0, 0, 1.0, 0, W, H, true);
    m.Draw("left_corner.png", "menu", 0, H - 360);
    m.Draw("right_corner.png", "menu", W - 340, H - 268);
    // The edge strip: the left half of the picture, stretched along each edge.
    cairo_t* cr = m.Cr();
    // Each pass draws the same 20-pixel strip at the origin under a different transform, keeping
    // the strip's outer column on the screen edge. With e = 0 it is the left edge as is, and e = 1
    // mirrors it onto the right edge. e = 2 sends user (u, v) to device (v, H - u), the bottom
    // edge, and e = 3 sends it to (W - v, u), the top edge. The length max(W, H) covers the longer
    // side, and the surface cuts off the rest.
    for (int e = 0; e < 4; ++e) {
        cairo_save(cr);
        if (e == 1) { cairo_translate(cr, W, 0); cairo_scale(cr, -1, 1); }
        if (e == 2) { cairo_translate(cr, 0, H); cairo_rotate(cr, -M_PI / 2); }
        if (e == 3) { cairo_translate(cr, W, 0); cairo_rotate(cr, M_PI / 2); }
        m.Draw("Border.png", "menu", 0, 0, 1.0, 0, 20, std::max(W, H), true);
        cairo_restore(cr);
    }
    // Each panel is centred half its own height from its edge, so menu_panel.png's bottom and
    // up_panel.png's top (76 high, centred at 38) lie on the screen edges.
    const int panelH = m.Spec("menu_panel.png", "menu").height;
    m.Centred("menu_panel.png", "menu", W / 2, H - panelH / 2);
    m.Centred("up_panel.png", "menu", W / 2, 38);
    m.Centred("change_player.png", "menu", W / 2 + 360, 38 + 50);
    // The book.
    const int ulx = int(W * 0.1), drx = int(W * 0.9), uly = int(H * 0.15), dry = int(H * 0.85), dx = 80;
    const int pw = W / 2 - ulx + dx / 2, ph = dry - uly;
    const int lcx = W / 2 + dx / 4 - (drx - ulx) / 4, rcx = W / 2 + (drx - ulx) / 4 - dx / 4 - 1;
    Page(m, 1, lcx - pw / 2, H / 2 - ph / 2, pw, ph, 2);
    Page(m, 3, rcx - pw / 2, H / 2 - ph / 2, pw, ph, -1);
    // 704 / 8 = 88 is half of one 176-pixel tab frame, so x = ulx + 24. The tabs step down by 14.5
    // % of the book's height; at 768 high the first centre is int(115 + 77.9 + 30) = 222. Only the
    // first tab shows frame 3, the open tab.
    for (int k = 1; k <= 5; ++k)
        m.Centred("gallery_button.png", "menu", ulx - 704 / 8 + 65 + 47, int(uly + (dry - uly) * 0.145 * k + 30), 1.0,
                  k == 1 ? 3 : 0);
    // Eight thumbnails on their white plates.
    const int x1 = ulx + 65, x2 = drx - 65, y1 = int(H * 0.15) + 40, y2 = int(H * 0.85) - 40;
    const int f = (x2 - x1) / 4, l = (y2 - y1) / 2;
    for (int e = 1; e <= 8; ++e) {
        const int c = e <= 4 ? e : e - 4;
        const double cx = x1 + f * c - f / 2 + (e % 2 ? 0.1 : -0.1) * f;
        const double cy = e <= 4 ? y1 + l - l / 2 + 0.1 * l - 20 : y1 + 2 * l - l / 2 - 0.1 * l - 20;
        const double tw = f * 0.6, th = tw * 0.75;
        // The plate reaches 10 pixels past the thumbnail on every side and is tiled from the
        // 64-pixel white picture.
        m.Draw("white_plain.png", "menu", cx - tw / 2 - 10, cy - th / 2 - 10, 1.0, 0, tw + 20, th + 20, true);
        cairo_rectangle(cr, cx - tw / 2, cy - th / 2, tw, th);
        // Each thumbnail is a two-stop vertical gradient whose colours shift with e, so the eight
        // differ. Every component stays between 0 and 1 for e from 1 to 8.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - th / 2, 0, cy + th / 2);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.4 + 0.07 * e, 0.6, 0.9 - 0.08 * e);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.5 + 0.04 * e, 0.3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // The previous-page button shows frame 3, the unavailable look, as it does on the first page.
    // Both page buttons are placed at fractions of the thumbnail box's far corner.
    m.Centred("button_left.png", "menu", int(x2 * 0.38), int(y2 * 0.98), 1.0, 3);
    m.Centred("button_right.png", "menu", int(x2 * 0.78), int(y2 * 0.98));
    const char* buttons[] = {"trophy_button.png", "top_button.png", "compleate_button.png", "play_button.png",
                             "cut_button.png", "settings_button.png", "exit_button.png"};
    // The buttons step 96 * 0.8 = 76.8 pixels times ks. The 1.2-step gap on each side of
    // play_button.png sets the middle button apart from its neighbours.
    const double ks[] = {-3.2, -2.2, -1.2, 0, 1.2, 2.2, 3.2};
    for (int i = 0; i < 7; ++i)
        m.Centred(buttons[i], "menu", W / 2 + 96 * 0.8 * ks[i], H - panelH / 2, 1.0, i == 2 ? 3 : 0);
    // The cursor is drawn by its top-left corner, not centred, because the pointer's tip is that
    // pixel.
    m.Draw("Cursor.png", "menu", W * 0.62, H * 0.4);
}

// The ARGB colour of most mock text, with alpha first.
const uint32_t kBlue = 0xFF2E4577;

// Text with the game's anchors: 'L' top-left, 'M' centred, 'l' left edge
// centred vertically, 'r' right edge centred vertically.
void Text(Mock& m, const char* font, int x, int y, const std::string& text, char anchor, uint32_t colour = kBlue)
{
    // GameFonts().at throws for an unknown font name.
    const LoadedFont& f = GameFonts().at(font);
    // The same spacing goes to both TextWidth and DrawText, so the anchor offsets match the width
    // that is actually drawn.
    const int spacing = std::string(font) == "PuzzleComix.fnt" ? -6 : -8;
    const int len = TextWidth(f, text, spacing);
    // 'L' and any unknown letter leave both offsets at 0. With 'M', a 200-pixel-wide text at x =
    // 512 starts at 412. Every anchor except 'L' raises the text by half the font size.
    int ox = 0, oy = 0;
    if (anchor == 'M')
        ox = len / 2, oy = int(f.size * 0.5);
    if (anchor == 'l')
        oy = int(f.size * 0.5);
    if (anchor == 'r')
        ox = len, oy = int(f.size * 0.5);
    // DrawText takes the surface rather than the context, so DrawMenu's transforms play no part in
    // the text.
    DrawText(m.Target(), f, x - ox, y - oy, text, spacing, colour);
}

// Covers the whole screen with near-black at alpha 0x99 / 255 (about 0.6), to sit behind a modal
// window.
void Dim(Mock& m, int W, int H)
{
    cairo_rectangle(m.Cr(), 0, 0, W, H);
    cairo_set_source_rgba(m.Cr(), 0, 0, 0.06, 0x99 / 255.0);
    cairo_fill(m.Cr());
}

// A horizontal slider with its buttons, as the game draws one.
void Slider(Mock& m, int x, int y, int total, double percent)
{
    // x and y are the centre of the start cap, and f = 32 is one frame of the 128-wide
    // slider_3.png.
    const int W = 128, f = W / 4;
    m.Centred("slider_3.png", "gui", x, y, 1.0, 0);
    // The track is stretched from the start cap's middle over total - f pixels, 32 high and
    // centred on y.
    m.Stretched("slider_3.png", "gui", 1, x + f / 2, y - 16, total - f, 32);
    m.Centred("slider_3.png", "gui", x + total, y, 1.0, 2);
    // The thumb moves from x + 16 to x + total - 16 as percent goes from 0 to 100. For total 320
    // at 70 % it lands at x + 16 + 288 * 0.7 = x + 217.6.
    m.Centred("slider_3.png", "gui", x + (total - f) * percent / 100 + f / 2, y, 1.0, 3);
    // The minus button sits 18 pixels left of the start cap, and the plus button sits 36 pixels
    // right of the end cap.
    m.Centred("slider_left.png", "gui", x - 144 / 8, y);
    m.Centred("slider_right.png", "gui", x + total + 144 / 4, y);
}

} // namespace

bool WriteMenuMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    DrawMenu(m, W, H);
    // int((76 * 0.4 + 5) * 0.8) = 28, the line of the top panel's paper label.
    Text(m, "Font_big.fnt", W / 2, int((76 * 0.4 + 5) * 0.8), "Добро пожаловать, Игрок!", 'M');
    // The change-player caption starts 43 pixels left of the tag's centre.
    Text(m, "PuzzleComix.fnt", W / 2 + 360 - 43, 38 + 50 + 16, "Выбор игрока", 'l');
    const int ulx = int(W * 0.1), uly = int(H * 0.15), dry = int(H * 0.85);
    const char* tabs[] = {"Пейзажи", "Космос", "Фракталы", "Мозаики", "Сохранения"};
    for (int k = 1; k <= 5; ++k)
        Text(m, "PuzzleComix.fnt", ulx - 704 / 8 + 65 + 47, int(uly + (dry - uly) * 0.145 * k + 30) - 5, tabs[k - 1], 'M');
    return m.Save(path);
}

bool WriteSettingsMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    DrawMenu(m, W, H);
    Dim(m, W, H);
    // Rows are placed at fractions of the 620-pixel window height, measured from its centre: the
    // title at Y - 229.4, music at Y - 124 and sound at Y - 31.
    const int X = W / 2, Y = H / 2, w = 800, h = 620;
    m.Centred("window_standart.png", "gui", X, Y);
    const int header = TextWidth(GameFonts().at("Font_big.fnt"), "Настройки", -8);
    // The gear goes 72 pixels past the right end of the centred title. The title's width is
    // measured with the same font and spacing that Text uses.
    m.Centred("gear.png", "gui", X + header / 2 + 32 + 40, Y - 0.37 * h);
    m.Centred("violin.png", "gui", X - 130, Y - 0.2 * h);
    m.Centred("fortepiano.png", "gui", X - 130, Y - 0.05 * h);
    Text(m, "Font_big.fnt", X, int(Y - 0.37 * h), "Настройки", 'M');
    Text(m, "PuzzleComix.fnt", int(X - 0.45 * w), int(Y - 0.2 * h), "Громкость музыки", 'l');
    Slider(m, X - 50, int(Y - 0.2 * h), int(w / 2.5), 70);
    Text(m, "PuzzleComix.fnt", int(X - 0.45 * w), int(Y - 0.05 * h), "Громкость звука", 'l');
    Slider(m, X - 50, int(Y - 0.05 * h), int(w / 2.5), 35);
    Text(m, "PuzzleComix.fnt", int(X - 0.45 * w), Y + 46, "Игровой курсор", 'l');
    m.Centred("checkbox_button.png", "gui", X - 50, Y + 46, 1.0, 0);
    // The same spot gets frame 0 and then frame 1, so the ticked box is drawn over the empty one.
    m.Centred("checkbox_button.png", "gui", X - 50, Y + 46, 1.0, 1);
    Text(m, "PuzzleComix.fnt", X + w / 2 - 115 - 50, Y + 46 - 10, "Быстрая сборка", 'r');
    m.Centred("checkbox_button.png", "gui", X + w / 2 - 115, Y + 46, 1.0, 0);
    // 688 / 8 = 86 is half of a 172-pixel frame, so the two flat buttons meet at X. The second
    // shows frame 1.
    m.Centred("button_flat.png", "gui", X - 688 / 8, int(Y + 0.25 * h), 1.0, 0);
    m.Centred("button_flat.png", "gui", X + 688 / 8, int(Y + 0.25 * h), 1.0, 1);
    Text(m, "PuzzleComix.fnt", X - 688 / 8, int(Y + 0.25 * h), "Разрешение", 'M');
    Text(m, "PuzzleComix.fnt", X + 688 / 8, int(Y + 0.25 * h), "Авторы", 'M');
    // 288 / 8 = 36 is half of a 72-pixel frame, so OK and Cancel touch at X.
    m.Centred("button_ok.png", "gui", X - 288 / 8, int(Y + 0.45 * h));
    m.Centred("button_cancel.png", "gui", X + 288 / 8, int(Y + 0.45 * h));
    return m.Save(path);
}

bool WriteTrophyMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    DrawMenu(m, W, H);
    Dim(m, W, H);
    const int X = W / 2, Y = H / 2, h = 620;
    m.Centred("window_standart.png", "gui", X, Y);
    m.Centred("trofi_fon.png", "gui", X, Y - 230);
    m.Centred("zoom.png", "gui", X - 80, Y + h / 2 - 60);
    // The OK button's centre is a quarter of its 72-pixel frame above the window's bottom edge: Y
    // + 310 - 18.
    m.Centred("button_ok.png", "gui", X, int(Y + h / 2 - 0.25 * 72));
    Text(m, "Font_big.fnt", X, Y - 255, "Трофеи", 'M');
    // With tw = 108, the upper row's centres at ±64 and ±192 leave 20-pixel gaps, and the lower
    // row's centres at ±118 leave 10-pixel gaps.
    const int tw = 108;
    const struct {
        const char* name;
        int x, y;
    } trophies[] = {
        {"trofi_meditaciya1.png", X - 3 * (tw / 2) - 30, Y - 100}, {"trofi_sobiratel3.png", X - tw / 2 - 10, Y - 100},
        {"trofi_master2.png", X + tw / 2 + 10, Y - 100},           {"trofi_terpenie4.png", X + 3 * (tw / 2) + 30, Y - 100},
        {"trofi_povelitel.png", X - tw - 10, Y + 100},             {"trofi_nepostoyanstvo1.png", X, Y + 100},
        {"trofi_mudrec6.png", X + tw + 10, Y + 100},
    };
    for (const auto& t : trophies)
        m.Centred(t.name, "trofei", t.x, t.y);
    Text(m, "PuzzleComix.fnt", X, Y + 190, "Мудрец — можно получить за безошибочное соединение\n5, 10, 15, 30, 50 и 100 частей подряд", 'M');
    return m.Save(path);
}

bool WritePlayMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    cairo_t* cr = m.Cr();
    m.Draw("lenolium.jpg", "menu", 0, 0, 1.0, 0, W, H, true);
    // The mat, tinted with the second table colour.
    cairo_push_group(cr);
    m.Stretched("window_standart_2_2.png", "gui", 0, 50, 50, W - 100, H - 100);
    cairo_pattern_t* mat = cairo_pop_group(cr);
    cairo_push_group(cr);
    cairo_set_source(cr, mat);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    cairo_set_source_rgb(cr, 0xD4 / 255.0, 1.0, 0xC3 / 255.0);
    cairo_mask(cr, mat);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    // Releases the reference that cairo_pop_group handed over.
    cairo_pattern_destroy(mat);
    const int sh = m.Spec("score_panel.png", "level").height, sw = m.Spec("score_panel.png", "level").width;
    m.Draw("score_panel.png", "level", W / 2 - sw / 2, 0);
    // sh / 3 + 5 = 35 for the 90-high sign, which is where the score line is written.
    Text(m, "Font_big.fnt", W / 2, sh / 3 + 5, "счёт: 1250", 'M', 0xFFD53E07);
    // The panel is centred at 97 % of the height, so the lower half of the shelf falls off the
    // screen.
    m.Centred("PlayPanel.png", "level", W / 2, int(H * 0.97));
    const struct {
        const char* name;
        double dx;
    } tools[] = {{"button_image.png", -340}, {"button_ghost.png", -255}, {"button_magnifier.png", -170},
                 {"button_border.png", -85},  {"button_hint.png", 0},     {"button_sort.png", 85},
                 {"settings_button.png", 212.5}, {"exit_button.png", 306}};
    for (const auto& t : tools) {
        // The hint tool (dx 0) is shown under the mouse: scale 1.4 instead of 0.7, raised 31
        // pixels and showing frame 1. Its neighbours at ±85 are pushed 14 pixels outward. The
        // ghost tool (dx -255) shows frame 3, switched on.
        const bool hovered = t.dx == 0, on = t.dx == -255;
        const double scale = hovered ? 1.4 : 0.7;
        const int y = int(H * 0.97) - (hovered ? 31 : 0);
        const double push = t.dx == -85 ? -14 : t.dx == 85 ? 14 : 0;
        m.Centred(t.name, "level", W / 2 + t.dx + push, y, scale, hovered ? 1 : on ? 3 : 0);
    }
    // The pocket, fully open, with its shadow.
    const int pw = int(W * 0.6), ph = int(H * 0.6), c = 56, ox = pw - c, oy = ph - c;
    // c + ox equals pw, so the shadow box starts at (10, 10) and ends 20 pixels past the pocket's
    // right and bottom edges.
    m.Stretched("QSadow.png", "menu", 0, c + ox + 20 - (pw + 10), c + oy + 20 - (ph + 10), pw + 10, ph + 10);
    // Each piece is tiled from its own top-left corner, so the hem repeats line up across pieces.
    m.Draw("pocket1-1.png", "pocket", 0, 0, 1.0, 0, ox, oy, true);
    m.Draw("pocket1-2.png", "pocket", 0, oy, 1.0, 0, ox, c, true);
    m.Draw("pocket2-1.png", "pocket", ox, 0, 1.0, 0, c, oy, true);
    // The corner piece is drawn once, at its natural 56 x 56.
    m.Draw("pocket2-2.png", "pocket", ox, oy);
    // Frame 3 is the open pocket. The centre at 48 is half the 96-pixel frame, so the button sits
    // flush in the screen corner.
    m.Centred("button_pocket.png", "pocket", 48, 48, 1.0, 3);
    return m.Save(path);
}

bool WriteLoadingMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    m.Draw("lenolium.jpg", "menu", 0, 0, 1.0, 0, W, H, true);
    m.Centred("loadwin.png", "loading", W / 2, H / 2);
    // The percentage is written in white, 10 pixels left of and 130 pixels below the loading
    // picture's centre, on its plaque.
    Text(m, "Font_big.fnt", W / 2 - 10, H / 2 + 130, "57%", 'M', 0xFFFFFFFF);
    return m.Save(path);
}

bool WriteWinMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    DrawMenu(m, W, H);
    Dim(m, W, H);
    const int X = W / 2, Y = H / 2, h = 620;
    m.Centred("window_standart.png", "gui", X, Y);
    // The plaque's top is at Y - h / 3 = Y - 206. The pieces and score columns sit 130 pixels
    // either side of its middle, and the time sits in the middle.
    const int bx = X, by = Y - h / 3, pw = m.Spec("complit_tablica.png", "gui").width;
    m.Draw("complit_tablica.png", "gui", bx - pw / 2, by);
    Text(m, "PuzzleComix.fnt", bx - 130, by + 20, "Кусочки", 'M');
    Text(m, "PuzzleComix.fnt", bx + 130, by + 20, "Очки", 'M');
    Text(m, "Font_big.fnt", bx - 130, by + 75, "48", 'M');
    Text(m, "PuzzleComix.fnt", bx - 130, by + 110, "с поворотом", 'M');
    Text(m, "Font_big.fnt", bx + 130, by + 85, "1250", 'M');
    Text(m, "PuzzleComix.fnt", bx, by + 230, "Время", 'M');
    Text(m, "Font_big.fnt", bx, by + 175, "05:07", 'M');
    m.Centred("button_ok.png", "gui", X, int(Y + h / 2 - 0.25 * 72));
    Text(m, "Font_big.fnt", X, by - 35, "Поздравляем!", 'M');
    // Three trophies in one row at three quarters of their size, each named under it.
    const struct {
        const char* picture;
        const char* name;
        int x;
    } trophies[] = {{"trofi_nepostoyanstvo1.png", "Непостоянство", X},
                    {"trofi_sobiratel2.png", "Собиратель", X + 190},
                    {"trofi_mudrec1.png", "Мудрец", X - 190}};
    // At 0.75 a trophy is 111 pixels high, so int(55.5) = 55 reaches its bottom edge. The name
    // sits 12 pixels below that, at Y + 187, and the trophy centres are 190 pixels apart.
    for (const auto& t : trophies) {
        m.Centred(t.picture, "trofei", t.x, Y + 120, 0.75);
        Text(m, "PuzzleComix.fnt", t.x, Y + 120 + int(148 * 0.75 / 2) + 12, t.name, 'M');
    }
    return m.Save(path);
}

} // namespace assetgen::ui
