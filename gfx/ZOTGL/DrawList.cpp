/*
 * Appends quads, triangles, lines and points to shared vertex and index arrays, and records each
 * run as a batch with its first index, index count and state. Every primitive stamps its state
 * with the index of the last transform. SetTransform therefore either overwrites that transform or
 * pushes a new one once a batch refers to it. Triangles and lines extend the last batch when kind
 * and stamped state match, while points always open a new batch. Clear empties everything but
 * keeps the current transform as the only one.
 */
#include "gfx/ZOTGL/DrawList.h"

#include "gfx/ZOTGL/Transforms.h"

namespace ZOT {

namespace {
// Two clockwise triangles per quad, (0, 2, 1) and (0, 3, 2); one for a triangle.
constexpr std::uint32_t kQuad[] = {0, 2, 1, 0, 3, 2};
constexpr std::uint32_t kTriangle[] = {0, 2, 1};
constexpr std::uint32_t kLine[] = {0, 1};
}  // namespace

void DrawList::SetTransform(const Transform& t) {
    // An equal transform changes nothing, so the next primitive can still join the last batch.
    if (transforms_.back() == t) return;
    // A transform no primitive used yet is simply replaced.
    const unsigned current = static_cast<unsigned>(transforms_.size() - 1);
    // Checking only the last batch is enough: stamped indices never decrease, so no earlier batch
    // can refer to the last transform unless the last batch does.
    const bool used = !batches_.empty() && batches_.back().state.transform == current;
    if (used)
        transforms_.push_back(t);
    else
        transforms_.back() = t;
}

void DrawList::AddQuad(const ZOTVERTEX v[4], DrawState s) {
    Append(Primitive::Triangles, s, v, 4, kQuad, 6);
}

void DrawList::AddTriangle(const ZOTVERTEX v[3], DrawState s) {
    Append(Primitive::Triangles, s, v, 3, kTriangle, 3);
}

void DrawList::AddLine(const ZOTVERTEX v[2], DrawState s) { Append(Primitive::Lines, s, v, 2, kLine, 2); }

void DrawList::AddPoints(const ZOTVERTEX* v, int count, float size, DrawState s) {
    if (count <= 0) return;
    // With 10 vertices already stored, the points get indices 10, 11, and so on, one per vertex.
    const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
    s.transform = static_cast<unsigned>(transforms_.size() - 1);
    batches_.push_back({Primitive::Points, s, size, static_cast<std::uint32_t>(indices_.size()),
                        static_cast<std::uint32_t>(count)});
    vertices_.insert(vertices_.end(), v, v + count);
    for (int i = 0; i < count; ++i) indices_.push_back(base + static_cast<std::uint32_t>(i));
}

void DrawList::Append(Primitive kind, const DrawState& state, const ZOTVERTEX* v, int count,
                      const std::uint32_t* pattern, int patternSize) {
    DrawState s = state;
    s.transform = static_cast<unsigned>(transforms_.size() - 1);
    const std::uint32_t base = static_cast<std::uint32_t>(vertices_.size());
    // Only triangles and lines come here, so a run of points never grows.
    if (!batches_.empty() && batches_.back().kind == kind && batches_.back().state == s) {
        batches_.back().indexCount += static_cast<std::uint32_t>(patternSize);
    } else {
        batches_.push_back(
            {kind, s, 0, static_cast<std::uint32_t>(indices_.size()), static_cast<std::uint32_t>(patternSize)});
    }
    vertices_.insert(vertices_.end(), v, v + count);
    // Pattern entries are offsets into this primitive's own vertices: a quad added after 8 stored
    // vertices appends indices 8, 10, 9, 8, 11, 10.
    for (int i = 0; i < patternSize; ++i) indices_.push_back(base + pattern[i]);
}

void DrawList::Clear() {
    const Transform current =
        transforms_.empty() ? Transform{xform::Identity(), xform::Identity(), xform::Identity()} : transforms_.back();
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    transforms_.assign(1, current);
}

}  // namespace ZOT
