#include "BookArt.h"

#include "Buttons.h"
#include "Canvas.h"
#include "Layer.h"
#include "Materials.h"
#include "Paint.h"
#include "Palette.h"

#include <map>
#include <mutex>

namespace assetgen::ui::book {

namespace {

using namespace palette;

const Rgb kCover = Hex(0x8E3B33);
const Rgb kCoverDark = Hex(0x5E221D);

int ColumnX(int c)
{
    int x = 0;
    for (int i = 0; i < c; ++i)
        x += kColumnWidth[i];
    return x;
}

int RowY(int r)
{
    int y = 0;
    for (int i = 0; i < r; ++i)
        y += kRowHeight[i];
    return y;
}

// The whole book with one copy of every repeating tile, cut into tiles later.
// Repeating tiles are uniform along the direction they repeat in, and the paper
// texture is laid from each tile's own origin so every tile wraps onto itself.
Image WholeBook()
{
    const int W = ColumnX(5), H = RowY(3);
    Layer layer(W, H);
    cairo_t* cr = layer.Cr();
    const double shL = 8, shT = 4, shR = 8, shB = 12; // room for the shadow
    const double cover = 12, stack = 7;
    const double x0 = shL, y0 = shT, x1 = W - shR, y1 = H - shB;

    auto outer = [&](cairo_t* c) { RoundedRect(c, x0, y0, x1 - x0, y1 - y0, 12); };
    DropShadow(cr, outer, 6, 0.6, 0, 4);
    // Cloth cover.
    cairo_new_path(cr);
    outer(cr);
    SetColour(cr, kCover);
    cairo_fill(cr);
    SaveAndClip(cr, outer);
    PaintTiled(cr, FeltTexture(64, 64, Rgb{1, 1, 1}, 5), 0, 0, 0.10);
    // The cover's rim is lit evenly all round: the edge tiles repeat along it.
    cairo_new_path(cr);
    RoundedRect(cr, x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 9);
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 1, 0.9, 0.8, 0.22);
    cairo_stroke(cr);
    cairo_restore(cr);
    Outline(cr, outer, 1.5, kCoverDark, 0.9);

    // Stacked page edges: thin light lines between the cover and the page.
    const double px0 = x0 + cover, py0 = y0 + cover, px1 = x1 - cover, py1 = y1 - cover;
    cairo_rectangle(cr, px0, py0, px1 - px0, py1 - py0);
    SetColour(cr, Hex(0xE9DCC0));
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    for (int i = 1; i < stack; i += 2) {
        cairo_rectangle(cr, px0 + i + 0.5, py0 + i + 0.5, px1 - px0 - 2 * i - 1, py1 - py0 - 2 * i - 1);
        cairo_set_source_rgba(cr, 0.55, 0.42, 0.25, 0.35);
        cairo_stroke(cr);
    }
    // The page surfaces.
    const double qx0 = px0 + stack, qy0 = py0 + stack, qx1 = px1 - stack, qy1 = py1 - stack;
    const Image paper = PaperTexture(128, 128, kPaper, 77, 1.2f);
    for (int c = 0; c < 5; ++c) {
        cairo_save(cr);
        cairo_rectangle(cr, std::max(qx0, double(ColumnX(c))), qy0,
                        std::min(qx1, double(ColumnX(c + 1))) - std::max(qx0, double(ColumnX(c))), qy1 - qy0);
        cairo_clip(cr);
        PaintTiled(cr, paper, ColumnX(c), RowY(1));
        cairo_restore(cr);
    }
    // The gutter: the pages curve down into the spine, darkest at the fold.
    const double sx0 = ColumnX(2), sx1 = ColumnX(3), mid = (sx0 + sx1) / 2;
    cairo_rectangle(cr, sx0, y0, sx1 - sx0, y1 - y0);
    SetLinear(cr, sx0, 0, sx1, 0,
              {{0, Rgb{0.3f, 0.18f, 0.06f}, 0.0},
               {0.30, Rgb{0.3f, 0.18f, 0.06f}, 0.08},
               {0.47, Rgb{0.3f, 0.18f, 0.06f}, 0.34},
               {0.5, Rgb{0.25f, 0.14f, 0.05f}, 0.5},
               {0.53, Rgb{0.3f, 0.18f, 0.06f}, 0.34},
               {0.70, Rgb{0.3f, 0.18f, 0.06f}, 0.08},
               {1, Rgb{0.3f, 0.18f, 0.06f}, 0.0}});
    cairo_fill(cr);
    cairo_rectangle(cr, mid - 0.5, qy0 - stack, 1, qy1 - qy0 + 2 * stack);
    cairo_set_source_rgba(cr, 0.35, 0.2, 0.08, 0.45);
    cairo_fill(cr);
    // A soft shade under the top edge, kept inside the top row (it does not repeat).
    cairo_rectangle(cr, qx0, qy0, qx1 - qx0, RowY(1) - qy0);
    SetLinear(cr, 0, qy0, 0, RowY(1), {{0, Rgb{0.4f, 0.25f, 0.1f}, 0.10}, {1, Rgb{0.4f, 0.25f, 0.1f}, 0.0}});
    cairo_fill(cr);
    // A ribbon bookmark hanging out at the bottom of the spine (only in the
    // bottom row, which does not repeat).
    cairo_new_path(cr);
    cairo_move_to(cr, mid + 8, RowY(2) + 2);
    cairo_line_to(cr, mid + 20, RowY(2) + 2);
    cairo_line_to(cr, mid + 20, H - 2);
    cairo_line_to(cr, mid + 14, H - 8);
    cairo_line_to(cr, mid + 8, H - 2);
    cairo_close_path(cr);
    SetLinear(cr, mid + 8, 0, mid + 20, 0, {{0, Hex(0xE8B23A)}, {0.5, Hex(0xF7D46A)}, {1, Hex(0xC98F20)}});
    cairo_fill(cr);
    return layer.Snapshot();
}

} // namespace

Image Tile(int column, int row)
{
    static std::once_flag once;
    static Image book;
    std::call_once(once, [] { book = WholeBook(); });
    const int x = ColumnX(column - 1), y = RowY(row - 1);
    Image tile(kColumnWidth[column - 1], kRowHeight[row - 1], 0);
    for (int j = 0; j < tile.height; ++j)
        for (int i = 0; i < tile.width; ++i)
            tile.At(i, j) = book.At(x + i, y + j);
    return tile;
}

Image Tab(int w, int fh)
{
    const int fw = w / 4;
    return ButtonStrip(fw, fh, [&](cairo_t* cr, State s) {
        const bool current = s == State::Disabled;
        const double out = current ? 0 : 8; // the current tab sticks out further
        const double top = 3, h = fh - 12;
        auto tab = [&](cairo_t* c) {
            cairo_move_to(c, fw, top);
            cairo_line_to(c, out + 16, top);
            cairo_curve_to(c, out + 4, top, out + 2, top + 4, out + 2, top + 14);
            cairo_line_to(c, out + 2, top + h - 14);
            cairo_curve_to(c, out + 2, top + h - 4, out + 4, top + h, out + 16, top + h);
            cairo_line_to(c, fw, top + h);
            cairo_close_path(c);
        };
        Rgb paper = current ? Hex(0xFFE08A) : Hex(0xCFE5F2);
        if (s == State::Hover)
            paper = Lighten(paper, 0.45f);
        if (s == State::Pressed)
            paper = Darken(paper, 0.08f);
        if (s == State::Hover)
            Glow(cr, tab, 4, kYellow, 0.8);
        DropShadow(cr, tab, 3, 0.45, 1, 3);
        FillVertical(cr, tab, top, top + h, Lighten(paper, 0.35f), paper);
        SaveAndClip(cr, tab);
        PaintTiled(cr, PaperTexture(64, 64, Rgb{1, 1, 1}, 91), 0, 0, 0.25);
        // Where the tab is glued under the page edge: a soft shade at its right end.
        cairo_rectangle(cr, fw - 22, 0, 22, fh);
        SetLinear(cr, fw - 22, 0, fw, 0, {{0, Rgb{0.3f, 0.2f, 0.1f}, 0.0}, {1, Rgb{0.3f, 0.2f, 0.1f}, 0.22}});
        cairo_fill(cr);
        cairo_restore(cr);
        Bevel(cr, tab, 2, 0.6, 0.15);
        Outline(cr, tab, 1.2, Darken(paper, 0.45f), 0.7);
    });
}

} // namespace assetgen::ui::book
