// The engine's shared vocabulary: handles, enumerations, colours, points and the
// records the renderer, the font code and the piece cutter pass around.
#pragma once

#include <cstdint>

namespace ZOT {

using ZOTTEX = std::uint32_t;    // texture handle issued by the renderer; 0 = none
using ZOTCOLOR = std::uint32_t;  // 0xAARRGGBB
using DWORD = std::uint32_t;
using BYTE = std::uint8_t;

namespace ZENUM {

// The numeric values are fixed, so code that stores or compares a mode as a plain number keeps
// working only while they stay the same.
enum BLEND_MODE : std::int32_t {
    BLEND_DEBUG = 0,
    BLEND_NORMAL = 1,
    BLEND_MYLTIPLY = 2,
    BLEND_SHADOW = 3,
    BLEND_PART_NORMAL = 4,
    BLEND_PART_MULTIPLY = 5,
    BLEND_LIGHTER = 6,
    BLEND_DARKER = 7,
    BLEND_HZ = 8,
};

enum IMGTYPE : std::int32_t { IMG_ALLINCLUDED = 0, IMG_ALPHAZEROZERO = 1 };

enum HOT_SPOT : std::int32_t { MID = 0, UL = 1, UR = 2, DL = 3, DR = 4, MU = 5, MD = 6, ML = 7, MR = 8 };

enum GAMESTATE : std::int32_t { PLAYING = 0, PAUSE = 1 };

// 64 bits wide because LIMIT lies outside the 32-bit range.
enum MSG : std::int64_t {
    COOL = -100500,
    OK = 0,
    NOTHING = 0,
    KILLME = -1,
    CANCEL = -1,
    NEGATIVE = -1,
    ACCEPT = 1,
    POSITIVE = 2,
    PUSHED = -2,
    FOCUSED = -3,
    MURDER = -4,
    CHANGES = -5,
    BUSY = -6,
    COMPLETE = -7,
    EXIT = -8,
    TOMANY = 2147483647,
    LIMIT = 4294967296LL,
    VERYMACH = 65535,
    MANY = 32768,
};

// Each value is a pixel area, width times height; XGA, for example, is 786432. Such a value can be
// compared with a computed area like multyWidthHeight. SCREEN is 0.
enum SCREEN_RES : std::int32_t {
    SCREEN = 0,
    SVGA = 800 * 600,
    XGA = 1024 * 768,
    HD = 1280 * 720,
    MAC_AIR = 1440 * 900,
    SXGA = 1280 * 1024,
    UXGA = 1600 * 1200,
    FULL_HD = 1920 * 1080,
    WQXGA = 2560 * 1600,
    QXGA = 2560 * 2048,
};

// The values follow ZOTCOLOR's 0xAARRGGBB layout. The ALPHA entries have zero red, green and blue
// and carry only opacity, so ALPHAff and BLACK are the same value.
enum COLORS : std::uint32_t {
    ALPHA11 = 0x11000000u,
    ALPHA22 = 0x22000000u,
    ALPHA33 = 0x33000000u,
    ALPHA44 = 0x44000000u,
    ALPHA55 = 0x55000000u,
    ALPHA66 = 0x66000000u,
    ALPHA77 = 0x77000000u,
    ALPHA88 = 0x88000000u,
    ALPHA99 = 0x99000000u,
    ALPHAaa = 0xAA000000u,
    ALPHAbb = 0xBB000000u,
    ALPHAcc = 0xCC000000u,
    ALPHAdd = 0xDD000000u,
    ALPHAee = 0xEE000000u,
    ALPHAff = 0xFF000000u,
    WHITE = 0xFFFFFFFFu,
    BLACK = 0xFF000000u,
    RED = 0xFFFF0000u,
    BLUE = 0xFF0000FFu,
    GREEN = 0xFF00FF00u,
    GRAY = 0xFF444444u,
    SILVERED = 0xFFC0C0C0u,
    SHI = 0xFFBD683Du,
    YANDEX = 0xFFFFCC00u,
};

enum POWER_OF_TWO : std::int32_t { WITH_POWER_OF_2 = 0, WITHOUT_POWER_OF_2 = 1 };

}  // namespace ZENUM

// Float colour for blending arithmetic. The operators below do not clamp, so channels may leave
// 0..1; converting back to ZOTCOLOR clamps them.
struct ZOTCOLORRGBA {
    float r = 0, g = 0, b = 0, a = 0;

    ZOTCOLORRGBA() = default;
    ZOTCOLORRGBA(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit ZOTCOLORRGBA(ZOTCOLOR c);

    operator ZOTCOLOR() const;
    ZOTCOLORRGBA operator+(const ZOTCOLORRGBA& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    ZOTCOLORRGBA operator-(const ZOTCOLORRGBA& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    ZOTCOLORRGBA operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    // Alpha is ignored here. A colour is counted as present when any of red, green or blue is
    // above zero, so a transparent red still counts.
    bool ThisIsColor() const { return r > 0 || g > 0 || b > 0; }
};

struct ZOTV {
    float x, y, tx, ty;
};

// One textured quad with its blend mode, layer and tint. Its vertices must be in the order given.
struct ZOT4 {
    ZOTV v[4];  // upper-left, lower-left, lower-right, upper-right
    ZOTTEX tex;
    ZENUM::BLEND_MODE blend;
    int layer;
    ZOTCOLOR col;
};

// The same record as ZOT4 but for a triangle, with three vertices in the order given.
struct ZOT3 {
    ZOTV v[3];  // upper-left, lower-left, lower-right
    ZOTTEX tex;
    ZENUM::BLEND_MODE blend;
    int layer;
    ZOTCOLOR col;
};

// The defaulted equality compares all six members, with exact float comparison for positions and
// texture coordinates.
struct ZOTVERTEX {
    float x, y, z;
    ZOTCOLOR col;
    float tx, ty;
    bool operator==(const ZOTVERTEX&) const = default;
};

struct ZOTPARTIC {
    bool alive;
    float x, y, z;
    ZOTCOLOR curcol;
    float life;
    float lifetime;
    float dx, dy, dz;
    float dv;
    float vmax;
    float gx, gy, gz;
    float sinx, siny;
    float cosx, cosy;
    float timem;
    // Particles of one system form a singly linked list that starts at ZOTPARTICSYS::first.
    ZOTPARTIC* next;
};

struct ZOTPARTICSYS {
    float size;
    int height;
    float emmission;
    int count;
    int maxcount;
    float emp;
    float spread;
    ZOTTEX tex;
    ZOTPARTIC* first;
    ZENUM::BLEND_MODE blend;
    ZOTCOLOR startcol, middlecol, endcol;
    struct {
        float x, y;
    } pos;
};

// Glyph records are chained through next in the same way particles are.
struct ZOTLETTER {
    int id;
    float x, y, w, h;
    int pixwidth, pixheight;
    int pixoffsetx, pixoffsety;
    ZOTLETTER* next;
};

struct ZOTCUTVECTOR {
    int id;
    float x, y;
    ZOTCUTVECTOR* next;
};

// A generic list node: an id, a value-initialised payload and the next node, which is null at the
// end.
template <typename T>
struct ZOTVECPTR {
    int theId = 0;
    T p{};
    ZOTVECPTR* next = nullptr;
};

}  // namespace ZOT

namespace ZST {

struct iPOINT {
    int x = 0, y = 0;
    iPOINT() = default;
    constexpr iPOINT(int x_, int y_) : x(x_), y(y_) {}
    // The defaulted equality lets std::find look for an exact mode such as 1024 x 768.
    bool operator==(const iPOINT&) const = default;
};

struct fPOINT {
    float x = 0, y = 0;
    fPOINT() = default;
    fPOINT(float x_, float y_) : x(x_), y(y_) {}
    // Assigning a single float sets both coordinates, so p = 0 clears a point.
    fPOINT& operator=(float f) {
        x = y = f;
        return *this;
    }
    fPOINT& operator/=(float f) {
        x /= f;
        y /= f;
        return *this;
    }
    fPOINT operator/(float f) const { return {x / f, y / f}; }
    fPOINT& operator-=(const fPOINT& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    fPOINT operator-(const fPOINT& o) const { return {x - o.x, y - o.y}; }
};

struct iPOINT3 {
    int x = 0, y = 0, z = 0;
};

}  // namespace ZST
