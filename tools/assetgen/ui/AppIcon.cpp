/*
 * Draws the desktop icon at one size into a new layer and writes one PNG per entry of
 * kAppIconSizes into an icon theme folder. AppIcon paints back to front: the shadowed wooden tray,
 * the paper inlay with a clipped yellow glow, then the four pieces. Every length is a fraction of
 * the side s, so the layout is the same at every size. WriteAppIcons draws each size afresh, keeps
 * going after a failed write and returns false if any write failed.
 */
#include "AppIcon.h"

#include "Canvas.h"
#include "Layer.h"
#include "Paint.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace assetgen::ui {

Image AppIcon(int size)
{
    using namespace palette;
    Layer layer(size, size);
    cairo_t* cr = layer.Cr();
    const double s = size;
    // The blur grows with the size but never drops below 1 pixel: at 48, 48 × 0.012 = 0.576, which
    // rounds to 1.
    const int blur = std::max(1, static_cast<int>(std::lround(s * 0.012)));

    auto tray = [&](cairo_t* c) { RoundedRect(c, s * 0.05, s * 0.04, s * 0.9, s * 0.9, s * 0.2); };
    DropShadow(cr, tray, blur, 0.5, 0, s * 0.012);
    FillVertical(cr, tray, s * 0.04, s * 0.94, kWoodLight, kWood);
    Bevel(cr, tray, s * 0.014, 0.5, 0.45);
    Outline(cr, tray, std::max(1.0, s * 0.008), kWoodDark, 0.8);

    auto paper = [&](cairo_t* c) { RoundedRect(c, s * 0.12, s * 0.11, s * 0.76, s * 0.76, s * 0.13); };
    FillVertical(cr, paper, s * 0.11, s * 0.87, kCream, kPaperShade);
    // The warm light the splash logo's pieces lie in.
    SaveAndClip(cr, paper);
    // Starts a new path so that only the full-size rectangle is filled; the clip keeps the glow
    // inside the paper.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, s, s);
    SetRadial(cr, s / 2, s * 0.49, 0, s * 0.38, {{0, kYellow, 0.55}, {1, kYellow, 0.0}});
    cairo_fill(cr);
    cairo_restore(cr);
    Outline(cr, paper, std::max(1.0, s * 0.006), kWoodDark, 0.45);

    // The splash logo's square is about 200 pixels: shadows and bevels scale from there.
    const double square = s * 0.5;
    // square / 190 scales the logo's shadows and bevels from its roughly 200-pixel square: at 512
    // the square is 256, giving about 1.35.
    FourPieces(cr, s / 2, s * 0.49, square, s * 0.008, square / 190);
    return layer.Snapshot();
}

bool WriteAppIcons(const std::filesystem::path& theme, const std::string& name)
{
    bool ok = true;
    for (const int size : kAppIconSizes) {
        const std::filesystem::path folder = theme / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        // Passing ec keeps create_directories from throwing; whether the size succeeded is judged
        // only by WritePng.
        std::filesystem::create_directories(folder, ec);
        ok &= WritePng(folder / (name + ".png"), AppIcon(size));
    }
    return ok;
}

} // namespace assetgen::ui
