#include "gfx/ZOTGL/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gfx/ZOTGL/Transforms.h"

namespace ZOT {

namespace {

// Pixels of air around a primitive's box: smooth filtering and wide lines reach
// a little past the vertices.
constexpr int kAir = 2;
// Rectangles closer than this are drawn as one: a scissored redraw has a cost
// of its own.
constexpr int kNear = 16;
// A primitive lifted to the top of the order (a picked piece) leaves a gap this
// many primitives long at most before the two frames meet again.
constexpr int kLookAhead = 16;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Near(const PixelRect& a, const PixelRect& b) {
    return a.x0 <= b.x1 + kNear && b.x0 <= a.x1 + kNear && a.y0 <= b.y1 + kNear && b.y0 <= a.y1 + kNear;
}

// One primitive of a list: a triangle, a line or a point.
struct Prim {
    const DrawList* list;
    const DrawBatch* batch;
    const std::uint32_t* index;
    int count;
};

std::vector<Prim> Primitives(const DrawList& list) {
    std::vector<Prim> out;
    out.reserve(list.Indices().size() / 3 + 1);
    for (const DrawBatch& b : list.Batches()) {
        const int each = b.kind == Primitive::Triangles ? 3 : b.kind == Primitive::Lines ? 2 : 1;
        const std::uint32_t* first = list.Indices().data() + b.firstIndex;
        for (std::uint32_t k = 0; k + static_cast<std::uint32_t>(each) <= b.indexCount; k += static_cast<std::uint32_t>(each))
            out.push_back({&list, &b, first + k, each});
    }
    return out;
}

bool Same(const Prim& a, const Prim& b) {
    if (a.count != b.count || a.batch->kind != b.batch->kind || a.batch->pointSize != b.batch->pointSize) return false;
    DrawState sa = a.batch->state, sb = b.batch->state;
    sa.transform = sb.transform = 0;
    if (!(sa == sb)) return false;
    for (int k = 0; k < a.count; ++k)
        if (!(a.list->Vertices()[a.index[k]] == b.list->Vertices()[b.index[k]])) return false;
    return a.list->Transforms()[a.batch->state.transform] == b.list->Transforms()[b.batch->state.transform];
}

PixelRect Bounds(const Prim& p, int w, int h) {
    const Transform& t = p.list->Transforms()[p.batch->state.transform];
    const glm::mat4 worldView = xform::Multiply(t.world, t.view);
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (int k = 0; k < p.count; ++k) {
        const ZOTVERTEX& v = p.list->Vertices()[p.index[k]];
        const glm::vec4 eye = worldView * glm::vec4(v.x, v.y, v.z, 1.0f);
        const glm::vec4 clip = t.projection * eye;
        // Behind the eye or at infinity: no honest box, so all of it.
        if (!(clip.w > 1e-6f) || !std::isfinite(clip.x) || !std::isfinite(clip.y)) return {0, 0, w, h};
        // Rows count from the top in either pass (see the header).
        const float x = (clip.x / clip.w + 1) * 0.5f * static_cast<float>(w);
        const float y = (1 - clip.y / clip.w) * 0.5f * static_cast<float>(h);
        float half = 0;
        if (p.batch->kind == Primitive::Points) {
            half = p.batch->pointSize;
            if (p.batch->state.blend.pointSprites)
                half *= static_cast<float>(h) / std::max(glm::length(glm::vec3(eye)), 1e-3f);
            half *= 0.5f;
        }
        x0 = std::min(x0, x - half);
        x1 = std::max(x1, x + half);
        y0 = std::min(y0, y - half);
        y1 = std::max(y1, y + half);
    }
    // Far outside the picture is simply the picture's edge.
    const float big = 4.0f * static_cast<float>(std::max(w, h));
    auto pixel = [big](float v) { return static_cast<int>(std::floor(std::clamp(v, -big, big))); };
    return {pixel(x0) - kAir, pixel(y0) - kAir, pixel(x1) + 1 + kAir, pixel(y1) + 1 + kAir};
}

}  // namespace

void Damage::Add(PixelRect r) {
    r = {std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w_), std::min(r.y1, h_)};
    if (r.Empty()) return;
    for (const PixelRect& had : rects_)
        if (had.x0 <= r.x0 && had.y0 <= r.y0 && had.x1 >= r.x1 && had.y1 >= r.y1) return;
    rects_.push_back(r);
    Merge();
}

void Damage::AddAll(const Damage& other) {
    for (const PixelRect& r : other.rects_) Add(r);
}

long long Damage::Area() const {
    long long area = 0;
    for (const PixelRect& r : rects_) area += r.Area();
    return area;
}

void Damage::Merge() {
    // Neighbours first: each merge may bring the union near another.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects_.size() && !merged; ++j)
                if (Near(rects_[i], rects_[j])) {
                    rects_[i] = Union(rects_[i], rects_[j]);
                    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    // Then, while too many, the pair whose union adds the least.
    while (rects_.size() > static_cast<std::size_t>(kMaxRects)) {
        std::size_t bi = 0, bj = 1;
        long long best = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < rects_.size(); ++i)
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                const long long extra = Union(rects_[i], rects_[j]).Area() - rects_[i].Area() - rects_[j].Area();
                if (extra < best) best = extra, bi = i, bj = j;
            }
        rects_[bi] = Union(rects_[bi], rects_[bj]);
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

Damage FindDamage(const DrawList& before, const DrawList& after, int w, int h) {
    Damage damage(w, h);
    const std::vector<Prim> a = Primitives(before), b = Primitives(after);
    // Both lists walked in order; a primitive one frame has and the other has
    // not is damage where it lies. Whatever pairs up is drawn the same, in the
    // same order relative to everything else that pairs up.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (Same(a[i], b[j])) {
            ++i, ++j;
            continue;
        }
        bool met = false;
        for (std::size_t d = 1; d <= static_cast<std::size_t>(kLookAhead) && !met; ++d) {
            if (i + d < a.size() && Same(a[i + d], b[j])) {
                for (std::size_t k = i; k < i + d; ++k) damage.Add(Bounds(a[k], w, h));
                i += d;
                met = true;
            } else if (j + d < b.size() && Same(a[i], b[j + d])) {
                for (std::size_t k = j; k < j + d; ++k) damage.Add(Bounds(b[k], w, h));
                j += d;
                met = true;
            }
        }
        if (met) continue;
        damage.Add(Bounds(a[i++], w, h));
        damage.Add(Bounds(b[j++], w, h));
    }
    for (; i < a.size(); ++i) damage.Add(Bounds(a[i], w, h));
    for (; j < b.size(); ++j) damage.Add(Bounds(b[j], w, h));
    return damage;
}

void AddSampledDamage(const DrawList& pass, ZOTTEX picture, const Damage& pictureDamage, Damage& into, int w, int h) {
    if (pictureDamage.None()) return;
    for (const Prim& p : Primitives(pass)) {
        if (p.batch->state.texture != picture) continue;
        const PixelRect r = Bounds(p, w, h);
        const bool wholeCopy = r.x0 <= 0 && r.y0 <= 0 && r.x1 >= w && r.y1 >= h;
        if (wholeCopy)
            into.AddAll(pictureDamage);
        else
            into.Add(r);
    }
}

}  // namespace ZOT
