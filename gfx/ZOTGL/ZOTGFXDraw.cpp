// The renderer's primitives: quads and triangles (sprites, glyphs, pieces), points,
// lines, boxes and particles.
#include <algorithm>
#include <cmath>

#include "gfx/ZOTGL/ZOTGFX.h"

namespace ZOT {

namespace {

// Corner offsets from the hot spot, in the corner order top-left, bottom-left,
// bottom-right, top-right.
struct Offsets {
    // These are distances from the hot spot to each edge after scaling. left and top are negative
    // when the hot spot lies inside the shape.
    float left, top, right, bottom;
};

Offsets AroundHotSpot(float width, float height, float scalex, float scaley, int hx, int hy) {
    if (scaley == 0) scaley = scalex;
    // Example: a 64x32 shape with hot spot (32, 16), scalex 2 and scaley 0 (which becomes 2) gives
    // left -64, top -32, right 64 and bottom 32.
    return {-hx * scalex, -hy * scaley, (width - hx) * scalex, (height - hy) * scaley};
}

// Places the offset (a, b) at (x, y), turned by rot radians (clockwise on screen).
void Place(ZOTVERTEX& out, float x, float y, float a, float b, float rot, float c, float s) {
    // rot 0 skips the turn. c and s are the cosine and sine of rot, computed once per shape by the
    // caller. With rot pi/2 the offset (10, 0) becomes (0, 10): x turned toward y, which is
    // clockwise on a y-down screen.
    if (rot == 0) {
        out.x = x + a;
        out.y = y + b;
    } else {
        out.x = x + a * c - b * s;
        out.y = y + a * s + b * c;
    }
}

}  // namespace

void ZOTGFX::RenderBuffer(int type) {
    // Quads and triangles both go out as Primitive::Triangles; only the corner count, 4 or 3,
    // tells them apart.
    const int count = type == 1 ? 4 : 3;
    // clamp is set only when every texture coordinate lies between 0 and 1; any coordinate outside
    // that range leaves clamp false.
    state.clamp = std::all_of(jVB, jVB + count, [](const ZOTVERTEX& v) {
        return v.tx >= 0 && v.tx <= 1 && v.ty >= 0 && v.ty <= 1;
    });
    Submit(Primitive::Triangles, count);
}

template <int N, typename Shape>
void ZOTGFX::RenderAsStored(const Shape* shape) {
    // The stored corners are used as they are, and the layer becomes a depth from 0 down to -1;
    // layer 50 gives -0.5.
    const float z = -ConvertLayer(shape->layer);
    for (int i = 0; i < N; ++i)
        jVB[i] = {shape->v[i].x, shape->v[i].y, z, shape->col, shape->v[i].tx, shape->v[i].ty};
    state.texture = shape->tex;
    SetBlendMode(shape->blend);
    RenderBuffer(N == 4 ? 1 : 2);
}

template <int N, typename Shape>
void ZOTGFX::RenderPlaced(const Shape* shape, float x, float y, float scalex, float scaley, float rot, int hx,
                          int hy) {
    // Width runs to the last corner (upper-right of a quad, lower-right of a
    // triangle), height to the lower-left one.
    const Offsets o = AroundHotSpot(shape->v[N - 1].x - shape->v[0].x, shape->v[1].y - shape->v[0].y, scalex,
                                    scaley, hx, hy);
    const float c = rot == 0 ? 1.0f : std::cos(rot), s = rot == 0 ? 0.0f : std::sin(rot);
    // The corner order is top-left, bottom-left, bottom-right, top-right; a triangle uses the
    // first three.
    const float corner[4][2] = {{o.left, o.top}, {o.left, o.bottom}, {o.right, o.bottom}, {o.right, o.top}};
    const float z = ConvertLayer(shape->layer);
    for (int i = 0; i < N; ++i) {
        // Texture coordinates and colour come from the shape unchanged. Only the positions are
        // scaled, turned and moved.
        jVB[i] = {0, 0, z, shape->col, shape->v[i].tx, shape->v[i].ty};
        Place(jVB[i], x, y, corner[i][0], corner[i][1], rot, c, s);
    }
    state.texture = shape->tex;
    SetBlendMode(shape->blend);
    RenderBuffer(N == 4 ? 1 : 2);
}

void ZOTGFX::RenderZOT4(const ZOT4* q) { RenderAsStored<4>(q); }

void ZOTGFX::RenderZOT4(const ZOT4* q, float x, float y, float scalex, float scaley, float rot, int hx, int hy) {
    RenderPlaced<4>(q, x, y, scalex, scaley, rot, hx, hy);
}

void ZOTGFX::RenderZOT3(const ZOT3* t) { RenderAsStored<3>(t); }

void ZOTGFX::RenderZOT3(const ZOT3* t, float x, float y, float scalex, float scaley, float rot, int hx, int hy) {
    RenderPlaced<3>(t, x, y, scalex, scaley, rot, hx, hy);
}

void ZOTGFX::RenderPoint(float x, float y, ZOTCOLOR col, float size) {
    // Draws a size x size square with its top-left corner at (x, y), untextured, at depth 1 and
    // always with normal blending.
    jVB[0] = {x, y, 1, col, 0, 0};
    jVB[1] = {x, y + size, 1, col, 0, 0};
    jVB[2] = {x + size, y + size, 1, col, 0, 0};
    jVB[3] = {x + size, y, 1, col, 0, 0};
    state.texture = 0;
    SetBlendMode(ZENUM::BLEND_NORMAL);
    RenderBuffer(1);
}

void ZOTGFX::RenderLine(float x1, float y1, float x2, float y2, ZOTCOLOR col) {
    jVB[0] = {x1, y1, 1, col, 0, 0};
    jVB[1] = {x2, y2, 1, col, 0, 0};
    // Overwrites only the first two staging corners. The blend mode and clamp stay as the previous
    // draw left them.
    state.texture = 0;
    Submit(Primitive::Lines, 2);
}

void ZOTGFX::RenderBox(float x1, float y1, float x2, float y2, ZOTCOLOR col, ZOTCOLOR colFill) {
    jVB[0] = {x1, y1, 1, colFill, 0, 0};
    jVB[1] = {x1, y2, 1, colFill, 0, 0};
    jVB[2] = {x2, y2, 1, colFill, 0, 0};
    jVB[3] = {x2, y1, 1, colFill, 0, 0};
    state.texture = 0;
    // The fill uses whatever blend mode is current, and the four outline edges are drawn after it.
    RenderBuffer(1);
    RenderLine(x1, y1, x1, y2, col);
    RenderLine(x1, y1, x2, y1, col);
    RenderLine(x1, y2, x2, y2, col);
    RenderLine(x2, y2, x2, y1, col);
}

void ZOTGFX::RenderZPARTIC(const ZOTPARTICSYS* sys) {
    // An empty list draws nothing and leaves the texture, clamp and blend mode untouched.
    if (!sys->first) return;
    state.texture = sys->tex;
    state.clamp = true;  // a point sprite shows its picture once
    const float size = sys->size * static_cast<float>(sys->height);
    SetBlendMode(sys->blend);
    int n = 0;
    // Dead particles are skipped, and live ones go out in runs of kParticleBatch. For example,
    // 1200 live particles make runs of 500, 500 and 200, so n never indexes past jParticVB.
    for (const ZOTPARTIC* p = sys->first; p; p = p->next) {
        if (!p->alive) continue;
        jParticVB[static_cast<std::size_t>(n++)] = {p->x, p->y, p->z, p->curcol, 0, 0};
        if (n == kParticleBatch) {
            SubmitPoints(n, size);
            n = 0;
        }
    }
    if (n > 0) SubmitPoints(n, size);
}

void ZOTGFX::Submit(Primitive kind, int count) {
    // Without a device nothing is drawn and nothing is marked.
    if (!device) return;
    device->Draw(kind, jVB, count, state);
    // Only drawing during the off-screen pass marks the picture as used. This lets BeginPostFrame
    // skip copying a picture nothing was drawn into.
    if (FrameState == 1) offscreenDrawn = true;
}

void ZOTGFX::SubmitPoints(int count, float size) {
    if (!device) return;
    device->DrawPoints(jParticVB.data(), count, size, state);
    if (FrameState == 1) offscreenDrawn = true;
}

}  // namespace ZOT
