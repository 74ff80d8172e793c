// The cut lines. An edge is a smooth curve through the seven ear points; the
// parts near the nodes are drawn as short lines, the ear itself as dense points.
#include <cstdlib>

#include "Tools/PUZZLE_TOOLS.h"

namespace GAMETOOLS {

namespace {

void SetPixel(int x, int y, int w, int h, ZOT::DWORD* bits, ZOT::ZOTCOLOR col) {
    if (x >= 0 && y >= 0 && x < w && y < h) bits[static_cast<long>(y) * w + x] = col;
}

int Sign(int v) { return (v > 0) - (v < 0); }

ZST::iPOINT Half(ZST::iPOINT a, ZST::iPOINT b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// The middle of a-b rounded toward zero through a double, as the end segments use it.
ZST::iPOINT HalfD(ZST::iPOINT a, ZST::iPOINT b) {
    return {static_cast<int>((a.x + b.x) / 2.0), static_cast<int>((a.y + b.y) / 2.0)};
}

template <typename Curve>
void DrawCurve(Curve curve, ZST::iPOINT size, ZOT::DWORD* bits, ZOT::ZOTCOLOR col) {
    ZST::iPOINT prev = curve(0.0);
    for (double t = 0; t < 1;) {
        t += 0.01;
        const ZST::iPOINT p = curve(t);
        DrawLineInTex(prev.x, prev.y, p.x, p.y, size.x, size.y, bits, col);
        prev = p;
    }
}

}  // namespace

void DrawLineInTex(int x0, int y0, int x1, int y1, int w, int h, ZOT::DWORD* bits, ZOT::ZOTCOLOR col) {
    const int adx = std::abs(x1 - x0), ady = std::abs(y1 - y0);
    const int sx = Sign(x1 - x0), sy = Sign(y1 - y0);
    const int steps = adx > ady ? adx : ady;
    int x = x0, y = y0, ex = 0, ey = 0;
    SetPixel(x, y, w, h, bits, col);
    for (int i = 0; i < steps; ++i) {
        ex += adx;
        ey += ady;
        if (ex > steps) {
            ex -= steps;
            x += sx;
        }
        if (ey > steps) {
            ey -= steps;
            y += sy;
        }
        SetPixel(x, y, w, h, bits, col);
    }
}

ZST::iPOINT Bezier3(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, double t) {
    const double u = 1.0 - t, ka = u * u, kb = 2.0 * t * u, kc = t * t;
    return {static_cast<int>(ka * a.x + kb * b.x + kc * c.x), static_cast<int>(ka * a.y + kb * b.y + kc * c.y)};
}

ZST::iPOINT Bezier3ex(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, double t) {
    return Bezier3(Half(a, b), b, Half(b, c), t);
}

void DrawBezier3(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits, ZOT::ZOTCOLOR col) {
    DrawCurve([&](double t) { return Bezier3(a, b, c, t); }, size, bits, col);
}

void DrawBezier3ex(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits,
                   ZOT::ZOTCOLOR col) {
    DrawCurve([&](double t) { return Bezier3ex(a, b, c, t); }, size, bits, col);
}

void DrawBezier7(ZST::iPOINT a, ZST::iPOINT b, const ZST::iPOINT* p, ZST::iPOINT size, ZOT::DWORD* bits,
                 ZOT::ZOTCOLOR col, int minCount) {
    const ZST::iPOINT ma = Half(a, p[0]), mb = Half(p[6], b);
    // Smaller cells come with more of them: the step keeps the dots of the ear
    // dense enough to stay an unbroken line.
    const double step = 2 * minCount * 0.001;
    for (int k = 0; k < 5; ++k) {
        for (double t = 0; t <= 1; t += step) {
            const ZST::iPOINT q = Bezier3ex(p[k], p[k + 1], p[k + 2], t);
            if (q.x < 0 || q.y < 0 || q.x >= size.x || q.y >= size.y) continue;
            ZOT::DWORD& px = bits[static_cast<long>(q.y) * size.x + q.x];
            if (px != 0) px = col;
        }
    }
    DrawBezier3ex(a, p[0], p[1], size, bits, col);
    DrawBezier3ex(p[5], p[6], b, size, bits, col);
    DrawBezier3(mb, HalfD(b, mb), b, size, bits, col);
    DrawBezier3(a, HalfD(a, ma), ma, size, bits, col);
}

}  // namespace GAMETOOLS
