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
    float left, top, right, bottom;
};

Offsets AroundHotSpot(float width, float height, float scalex, float scaley, int hx, int hy) {
    if (scaley == 0) scaley = scalex;
    return {-hx * scalex, -hy * scaley, (width - hx) * scalex, (height - hy) * scaley};
}

// Places the offset (a, b) at (x, y), turned by rot radians (clockwise on screen).
void Place(ZOTVERTEX& out, float x, float y, float a, float b, float rot, float c, float s) {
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
    const int count = type == 1 ? 4 : 3;
    state.clamp = std::all_of(jVB, jVB + count, [](const ZOTVERTEX& v) {
        return v.tx >= 0 && v.tx <= 1 && v.ty >= 0 && v.ty <= 1;
    });
    if (device) device->Draw(Primitive::Triangles, jVB, count, state);
}

void ZOTGFX::RenderZOT4(const ZOT4* q) {
    const float z = -ConvertLayer(q->layer);
    for (int i = 0; i < 4; ++i) jVB[i] = {q->v[i].x, q->v[i].y, z, q->col, q->v[i].tx, q->v[i].ty};
    state.texture = q->tex;
    SetBlendMode(q->blend);
    RenderBuffer(1);
}

void ZOTGFX::RenderZOT4(const ZOT4* q, float x, float y, float scalex, float scaley, float rot, int hx, int hy) {
    const Offsets o = AroundHotSpot(q->v[3].x - q->v[0].x, q->v[1].y - q->v[0].y, scalex, scaley, hx, hy);
    const float c = rot == 0 ? 1.0f : std::cos(rot), s = rot == 0 ? 0.0f : std::sin(rot);
    const float corner[4][2] = {{o.left, o.top}, {o.left, o.bottom}, {o.right, o.bottom}, {o.right, o.top}};
    const float z = ConvertLayer(q->layer);
    for (int i = 0; i < 4; ++i) {
        jVB[i] = {0, 0, z, q->col, q->v[i].tx, q->v[i].ty};
        Place(jVB[i], x, y, corner[i][0], corner[i][1], rot, c, s);
    }
    state.texture = q->tex;
    SetBlendMode(q->blend);
    RenderBuffer(1);
}

void ZOTGFX::RenderZOT3(const ZOT3* t) {
    const float z = -ConvertLayer(t->layer);
    for (int i = 0; i < 3; ++i) jVB[i] = {t->v[i].x, t->v[i].y, z, t->col, t->v[i].tx, t->v[i].ty};
    state.texture = t->tex;
    SetBlendMode(t->blend);
    RenderBuffer(2);
}

void ZOTGFX::RenderZOT3(const ZOT3* t, float x, float y, float scalex, float scaley, float rot, int hx, int hy) {
    const Offsets o = AroundHotSpot(t->v[2].x - t->v[0].x, t->v[1].y - t->v[0].y, scalex, scaley, hx, hy);
    const float c = rot == 0 ? 1.0f : std::cos(rot), s = rot == 0 ? 0.0f : std::sin(rot);
    const float corner[3][2] = {{o.left, o.top}, {o.left, o.bottom}, {o.right, o.bottom}};
    const float z = ConvertLayer(t->layer);
    for (int i = 0; i < 3; ++i) {
        jVB[i] = {0, 0, z, t->col, t->v[i].tx, t->v[i].ty};
        Place(jVB[i], x, y, corner[i][0], corner[i][1], rot, c, s);
    }
    state.texture = t->tex;
    SetBlendMode(t->blend);
    RenderBuffer(2);
}

void ZOTGFX::RenderPoint(float x, float y, ZOTCOLOR col, float size) {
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
    state.texture = 0;
    if (device) device->Draw(Primitive::Lines, jVB, 2, state);
}

void ZOTGFX::RenderBox(float x1, float y1, float x2, float y2, ZOTCOLOR col, ZOTCOLOR colFill) {
    jVB[0] = {x1, y1, 1, colFill, 0, 0};
    jVB[1] = {x1, y2, 1, colFill, 0, 0};
    jVB[2] = {x2, y2, 1, colFill, 0, 0};
    jVB[3] = {x2, y1, 1, colFill, 0, 0};
    state.texture = 0;
    RenderBuffer(1);
    RenderLine(x1, y1, x1, y2, col);
    RenderLine(x1, y1, x2, y1, col);
    RenderLine(x1, y2, x2, y2, col);
    RenderLine(x2, y2, x2, y1, col);
}

void ZOTGFX::RenderZPARTIC(const ZOTPARTICSYS* sys) {
    if (!sys->first) return;
    state.texture = sys->tex;
    state.clamp = true;  // a point sprite shows its picture once
    const float size = sys->size * static_cast<float>(sys->height);
    SetBlendMode(sys->blend);
    int n = 0;
    for (const ZOTPARTIC* p = sys->first; p; p = p->next) {
        if (!p->alive) continue;
        jParticVB[static_cast<std::size_t>(n++)] = {p->x, p->y, p->z, p->curcol, 0, 0};
        if (n == kParticleBatch) {
            if (device) device->DrawPoints(jParticVB.data(), n, size, state);
            n = 0;
        }
    }
    if (n > 0 && device) device->DrawPoints(jParticVB.data(), n, size, state);
}

}  // namespace ZOT
