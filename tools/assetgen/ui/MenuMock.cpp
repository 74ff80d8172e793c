/*
 * Renders a preview of the main menu into one RGB cairo surface and writes it as a PNG. Mock looks
 * pictures up by name and pack among InterfacePictures(). It renders each picture once, on first
 * use, and keeps that surface until the mock is destroyed. It draws pictures by top-left corner or
 * by centre, optionally scaled, at a given frame, or tiled. Page builds a stretchable book page
 * out of nine tiles, and WriteMenuMock places every piece back to front, from the table texture up
 * to the cursor.
 */
#include "MenuMock.h"

#include "InterfaceArt.h"
#include "Layer.h"

#include <cairo.h>

#include <cmath>
#include <map>

namespace assetgen::ui {

namespace {

class Mock {
public:
    // The spec map is keyed "name@pack", so one file name can appear in several packs; it holds
    // pointers to the specs, which therefore have to outlive the mock.
    Mock(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr_(cairo_create(surface_))
    {
        for (const PictureSpec& s : InterfacePictures())
            specs_[s.name + "@" + s.pack] = &s;
    }
    ~Mock()
    {
        for (auto& [k, s] : surfaces_)
            cairo_surface_destroy(s);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    cairo_t* Cr() { return cr_; }
    bool Save(const std::string& path) { return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS; }

    // at() throws std::out_of_range for an unknown name or pack instead of inserting an empty
    // entry.
    const PictureSpec& Spec(const std::string& name, const std::string& pack) { return *specs_.at(name + "@" + pack); }

    // Draws frame `frame` of a picture with its top-left at (x, y), scaled, or
    // repeated over (w, h) when tile is set.
    void Draw(const std::string& name, const std::string& pack, double x, double y, double scale = 1.0, int frame = 0,
              double w = 0, double h = 0, bool tile = false)
    {
        const PictureSpec& s = Spec(name, pack);
        cairo_surface_t* pic = Surface(s);
        // Frames sit side by side in the picture, so one frame is width/frames wide.
        const double fw = double(s.width) / s.frames;
        cairo_save(cr_);
        cairo_pattern_t* p = cairo_pattern_create_for_surface(pic);
        if (tile)
            cairo_pattern_set_extend(p, CAIRO_EXTEND_REPEAT);
        // The pattern matrix maps user space to picture space, and cairo applies the last-added
        // step first: a point is shifted by -(x, y), divided by scale, then moved to the frame's
        // column. For frame 2, fw 64, scale 0.5 and x 100, user x 132 becomes 32, then 64, then
        // 192, which is 64 pixels into frame 2.
        cairo_matrix_t m;
        cairo_matrix_init_identity(&m);
        cairo_matrix_translate(&m, frame * fw, 0);
        cairo_matrix_scale(&m, 1 / scale, 1 / scale);
        cairo_matrix_translate(&m, -x, -y);
        cairo_pattern_set_matrix(p, &m);
        cairo_set_source(cr_, p);
        // A zero w or h means one frame at its scaled size; a larger area repeats the whole
        // picture only when tile is set, and otherwise nothing is drawn past the picture's edge.
        cairo_rectangle(cr_, x, y, w > 0 ? w : fw * scale, h > 0 ? h : s.height * scale);
        cairo_fill(cr_);
        cairo_pattern_destroy(p);
        cairo_restore(cr_);
    }
    // Centred on (cx, cy), the way most sprites are placed.
    void Centred(const std::string& name, const std::string& pack, double cx, double cy, double scale = 1.0, int frame = 0)
    {
        const PictureSpec& s = Spec(name, pack);
        // The picture width is divided by frames as integers before scaling, and trunc keeps the
        // corner on whole pixels.
        Draw(name, pack, std::trunc(cx - s.width / s.frames * scale / 2), std::trunc(cy - s.height * scale / 2), scale, frame);
    }

private:
    cairo_surface_t* Surface(const PictureSpec& s)
    {
        auto it = surfaces_.find(&s);
        if (it != surfaces_.end())
            return it->second;
        // Later draws of the same spec reuse this surface; the destructor frees it.
        return surfaces_[&s] = SurfaceFromImage(RenderInterfacePicture(s));
    }

    cairo_surface_t* surface_;
    cairo_t* cr_;
    std::map<std::string, const PictureSpec*> specs_;
    std::map<const PictureSpec*, cairo_surface_t*> surfaces_;
};

// One page of the book from nine tiles: columns c0..c0+2, outer box (x, y, w, h);
// `skip` leaves out one column (the spine drawn by the other page).
void Page(Mock& m, int c0, int x, int y, int w, int h, int skip)
{
    auto size = [&](int c, int r) {
        const PictureSpec& s = m.Spec(std::to_string(c) + "-" + std::to_string(r) + ".png", "book");
        return std::pair{s.width, s.height};
    };
    // Column widths come from row 1 of the first and last columns, and the top and bottom heights
    // from rows 1 and 3 of the first column; the middle column and row take whatever is left of
    // the box.
    const int lw = size(c0, 1).first, rw = size(c0 + 2, 1).first, th = size(c0, 1).second, bh = size(c0, 3).second;
    const int xs[3] = {x, x + lw, x + w - rw}, ws[3] = {lw, w - lw - rw, rw};
    const int ys[3] = {y, y + th, y + h - bh}, hs[3] = {th, h - th - bh, bh};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // A skip of -1 keeps all three columns.
            if (c == skip)
                continue;
            // Each tile is repeated to fill its cell rather than stretched.
            m.Draw(std::to_string(c0 + c) + "-" + std::to_string(r + 1) + ".png", "book", xs[c], ys[r], 1.0, 0, ws[c], hs[r],
                   true);
        }
}

} // namespace

bool WriteMenuMock(const std::string& path, int W, int H)
{
    Mock m(W, H);
    m.Draw("lenolium.jpg", "menu", 0, 0, 1.0, 0, W, H, true);
    m.Draw("left_corner.png", "menu", 0, H - 360);
    m.Draw("right_corner.png", "menu", W - 340, H - 268);
    // The edge strip: the left half of the picture, stretched along each edge.
    cairo_t* cr = m.Cr();
    // Each pass draws the same 20-pixel strip down x = 0 under a different transform. Pass 0 is
    // the left edge and pass 1 is mirrored onto the right edge. Pass 2 puts (u, v) at (v, H - u),
    // the bottom edge, and pass 3 puts it at (W - v, u), the top edge. A length of max(W, H)
    // covers the longer side in every pass.
    for (int e = 0; e < 4; ++e) {
        cairo_save(cr);
        if (e == 1) { cairo_translate(cr, W, 0); cairo_scale(cr, -1, 1); }
        if (e == 2) { cairo_translate(cr, 0, H); cairo_rotate(cr, -M_PI / 2); }
        if (e == 3) { cairo_translate(cr, W, 0); cairo_rotate(cr, M_PI / 2); }
        m.Draw("Border.png", "menu", 0, 0, 1.0, 0, 20, std::max(W, H), true);
        cairo_restore(cr);
    }
    const int panelH = m.Spec("menu_panel.png", "menu").height;
    m.Centred("menu_panel.png", "menu", W / 2, H - panelH / 2);
    m.Centred("up_panel.png", "menu", W / 2, 38);
    m.Centred("change_player.png", "menu", W / 2 + 360, 38 + 50);
    // The book.
    const int ulx = int(W * 0.1), drx = int(W * 0.9), uly = int(H * 0.15), dry = int(H * 0.85), dx = 80;
    const int pw = W / 2 - ulx + dx / 2, ph = dry - uly;
    const int lcx = W / 2 + dx / 4 - (drx - ulx) / 4, rcx = W / 2 + (drx - ulx) / 4 - dx / 4 - 1;
    // The left page uses tile columns 1 to 3 and skips its last one, column 3; the right page uses
    // columns 3 to 5 and draws all of them, so column 3 is drawn once, by the right page, over the
    // overlap.
    Page(m, 1, lcx - pw / 2, H / 2 - ph / 2, pw, ph, 2);
    Page(m, 3, rcx - pw / 2, H / 2 - ph / 2, pw, ph, -1);
    // Five tabs run down the left of the book, 14.5% of the page height apart; only the first
    // shows frame 3.
    for (int k = 1; k <= 5; ++k)
        m.Centred("gallery_button.png", "menu", ulx - 704 / 8 + 65 + 47, int(uly + (dry - uly) * 0.145 * k + 30), 1.0,
                  k == 1 ? 3 : 0);
    // Eight thumbnails on their white plates.
    const int x1 = ulx + 65, x2 = drx - 65, y1 = int(H * 0.15) + 40, y2 = int(H * 0.85) - 40;
    // f is one of four column widths and l is half the height between y1 and y2. Thumbnails 1 to 4
    // form the upper row and 5 to 8 the lower; odd ones shift a tenth of a column right and even
    // ones left. At 1280 wide, x1 = 193 and f = 223, so thumbnail 1 is centred at x 327.3 and
    // measures 133.8 by 100.35.
    const int f = (x2 - x1) / 4, l = (y2 - y1) / 2;
    for (int e = 1; e <= 8; ++e) {
        const int c = e <= 4 ? e : e - 4;
        const double cx = x1 + f * c - f / 2 + (e % 2 ? 0.1 : -0.1) * f;
        const double cy = e <= 4 ? y1 + l - l / 2 + 0.1 * l - 20 : y1 + 2 * l - l / 2 - 0.1 * l - 20;
        const double tw = f * 0.6, th = tw * 0.75;
        m.Draw("white_plain.png", "menu", cx - tw / 2 - 10, cy - th / 2 - 10, 1.0, 0, tw + 20, th + 20, true);
        cairo_rectangle(cr, cx - tw / 2, cy - th / 2, tw, th);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - th / 2, 0, cy + th / 2);
        // The stops change with e so the eight thumbnails differ; up to e = 8 every channel stays
        // within 0..1 (e = 8 gives 0.96, 0.26 and 0.82).
        cairo_pattern_add_color_stop_rgb(g, 0, 0.4 + 0.07 * e, 0.6, 0.9 - 0.08 * e);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.5 + 0.04 * e, 0.3);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    m.Centred("button_left.png", "menu", int(x2 * 0.38), int(y2 * 0.98), 1.0, 3);
    m.Centred("button_right.png", "menu", int(x2 * 0.78), int(y2 * 0.98));
    const char* buttons[] = {"trophy_button.png", "top_button.png", "compleate_button.png", "play_button.png",
                             "cut_button.png", "settings_button.png", "exit_button.png"};
    const double ks[] = {-3.2, -2.2, -1.2, 0, 1.2, 2.2, 3.2};
    // Buttons sit 76.8 pixels apart per step of ks, centred on the bottom panel, with ks 0 in the
    // middle; only the third button shows frame 3.
    for (int i = 0; i < 7; ++i)
        m.Centred(buttons[i], "menu", W / 2 + 96 * 0.8 * ks[i], H - panelH / 2, 1.0, i == 2 ? 3 : 0);
    m.Draw("Cursor.png", "menu", W * 0.62, H * 0.4);
    // True only when cairo writes the PNG without error.
    return m.Save(path);
}

} // namespace assetgen::ui
