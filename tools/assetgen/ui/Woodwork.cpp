/*
 * Shared woodwork helpers that draw straight onto the given context: a hanging wooden board, a
 * paper label and a cut groove. Each draws its shadow first, then the fill, then the edge shading.
 */
#include "Woodwork.h"

#include "Materials.h"
#include "Palette.h"

namespace assetgen::ui {

using namespace palette;

void HangingBoard(cairo_t* cr, double w, double bodyH, double slant, double corner, double bulge, uint64_t woodSeed)
{
    // The top edge is flat across w. The sides slant in by `slant` down to bodyH − corner, then
    // curve into a bottom edge from slant + 24 to w − slant − 24. With w 300 and slant 20 that
    // edge runs from 44 to 256.
    auto board = [&](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, w, 0);
        cairo_line_to(c, w - slant, bodyH - corner);
        cairo_curve_to(c, w - slant - 2, bodyH - bulge, w - slant - 10, bodyH, w - slant - 24, bodyH);
        cairo_line_to(c, slant + 24, bodyH);
        cairo_curve_to(c, slant + 10, bodyH, slant + 2, bodyH - bulge, slant, bodyH - corner);
        cairo_close_path(c);
    };
    DropShadow(cr, board, 6, 0.55, 0, 5);
    FillTexture(cr, board, WoodTexture(256, 128, kWoodLight, kWood, woodSeed));
    Bevel(cr, board, 4, 0.35, 0.45);
}

void PaperLabel(cairo_t* cr, const PathFn& label, const Image& paper)
{
    DropShadow(cr, label, 2, 0.5, 0, 1);
    FillTexture(cr, label, paper);
    Bevel(cr, label, 3, 0.6, 0.18);
}

void Groove(cairo_t* cr, const PathFn& groove, double y0, double y1)
{
    // The groove body goes from a darker wood at the top to a lighter one at the bottom, at 0.55
    // opacity.
    FillVertical(cr, groove, y0, y1, Darken(kWood, 0.35f), Darken(kWood, 0.1f), 0.55);
    cairo_new_path(cr);
    groove(cr);
    cairo_set_line_width(cr, 2);
    // The edge is dark at the top and light at the bottom, so the groove reads as cut into the
    // wood.
    SetLinear(cr, 0, y0, 0, y1, {{0, Rgb{0, 0, 0}, 0.35}, {1, Rgb{1, 1, 1}, 0.35}});
    cairo_stroke(cr);
}

} // namespace assetgen::ui
