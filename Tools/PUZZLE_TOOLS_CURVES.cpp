// The cut lines. An edge is a smooth curve through the seven ear points; the
// parts near the nodes are drawn as short lines, the ear itself as dense points.
#include <array>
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

// The weights of a quadratic curve's three control points at t.
struct Weights {
    double a, b, c;
};

Weights WeightsAt(double t) {
    const double u = 1.0 - t;
    return {u * u, 2.0 * t * u, t * t};
}

ZST::iPOINT At(const Weights& k, ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c) {
    return {static_cast<int>(k.a * a.x + k.b * b.x + k.c * c.x), static_cast<int>(k.a * a.y + k.b * b.y + k.c * c.y)};
}

// A curve is drawn through its points at t = 0, 0.01, 0.02, ... with t summed step
// by step, so the last point lies a hair past 1. The weights at those t are the
// same for every curve, so they are worked out once.
struct CurveTable {
    std::array<Weights, 102> w{};
    int n = 0;
    CurveTable() {
        w[static_cast<std::size_t>(n++)] = WeightsAt(0.0);
        for (double t = 0; t < 1;) {
            t += 0.01;
            w[static_cast<std::size_t>(n++)] = WeightsAt(t);
        }
    }
};

// The quadratic curve a-b-c as line segments between its points. On short
// curves many points repeat; a segment of no length sets only its start, which the
// next segment sets again, so only a repeat at the very end needs drawing.
void DrawCurve(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits, ZOT::ZOTCOLOR col) {
    static const CurveTable table;
    ZST::iPOINT prev = At(table.w[0], a, b, c);
    bool lastRepeats = true;
    for (int i = 1; i < table.n; ++i) {
        const ZST::iPOINT p = At(table.w[static_cast<std::size_t>(i)], a, b, c);
        lastRepeats = p == prev;
        if (!lastRepeats) DrawLineInTex(prev.x, prev.y, p.x, p.y, size.x, size.y, bits, col);
        prev = p;
    }
    if (lastRepeats) SetPixel(prev.x, prev.y, size.x, size.y, bits, col);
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

ZST::iPOINT Bezier3(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, double t) { return At(WeightsAt(t), a, b, c); }

ZST::iPOINT Bezier3ex(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, double t) {
    return Bezier3(Half(a, b), b, Half(b, c), t);
}

void DrawBezier3(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits, ZOT::ZOTCOLOR col) {
    DrawCurve(a, b, c, size, bits, col);
}

void DrawBezier3ex(ZST::iPOINT a, ZST::iPOINT b, ZST::iPOINT c, ZST::iPOINT size, ZOT::DWORD* bits,
                   ZOT::ZOTCOLOR col) {
    DrawCurve(Half(a, b), b, Half(b, c), size, bits, col);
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
