// The primitives of one pass in drawing order, merged into as few draw calls as
// that order allows: a primitive joins the previous batch when kind and state
// match, so the picture is the same as drawing them one by one.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "gfx/ZOTGL/DrawState.h"

namespace ZOT {

enum class Primitive : std::uint8_t { Triangles, Lines, Points };

struct Transform {
    glm::mat4 world, view, projection;
    bool operator==(const Transform&) const = default;
};

struct DrawBatch {
    Primitive kind;
    DrawState state;
    float pointSize;           // points only
    std::uint32_t firstIndex;  // into Indices()
    std::uint32_t indexCount;
    bool operator==(const DrawBatch&) const = default;
};

class DrawList {
public:
    DrawList() { Clear(); }

    // The transform the following primitives use. Setting the one already current
    // starts no new batch.
    void SetTransform(const Transform& t);

    void AddQuad(const ZOTVERTEX v[4], DrawState s);      // corners TL, BL, BR, TR
    void AddTriangle(const ZOTVERTEX v[3], DrawState s);  // TL, BL, BR
    void AddLine(const ZOTVERTEX v[2], DrawState s);
    // Always a batch of its own: particles go out in fixed-size runs.
    void AddPoints(const ZOTVERTEX* v, int count, float size, DrawState s);

    // Forgets the primitives; the current transform stays.
    void Clear();
    bool Empty() const { return batches_.empty(); }

    const std::vector<ZOTVERTEX>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }
    const std::vector<Transform>& Transforms() const { return transforms_; }
    // The same primitives in the same order with the same states: the same picture.
    bool operator==(const DrawList&) const = default;

private:
    void Append(Primitive kind, const DrawState& s, const ZOTVERTEX* v, int count, const std::uint32_t* pattern,
                int patternSize);

    std::vector<ZOTVERTEX> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<Transform> transforms_;
};

}  // namespace ZOT
