// Batching: consecutive primitives with the same kind and state share a draw
// call, anything else starts a new one, and the drawing order never changes.
#include <gtest/gtest.h>

#include "gfx/ZOTGL/DrawList.h"
#include "gfx/ZOTGL/Transforms.h"

using namespace ZOT;

namespace {

const ZOTVERTEX kQuad[4] = {{0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 0, 1}, {1, 1, 0, 0, 1, 1}, {1, 0, 0, 0, 1, 0}};

DrawState WithTexture(ZOTTEX t) {
    DrawState s;
    s.texture = t;
    return s;
}

Transform Moved(float x) { return {xform::Translation(x, 0, 0), xform::Identity(), xform::Identity()}; }

}  // namespace

TEST(DrawList, MergesOnlyNeighboursWithEqualState) {
    DrawList list;
    list.AddQuad(kQuad, WithTexture(1));
    list.AddQuad(kQuad, WithTexture(1));
    list.AddTriangle(kQuad, WithTexture(1));  // a triangle joins the quads
    list.AddQuad(kQuad, WithTexture(2));
    list.AddQuad(kQuad, WithTexture(1));  // same as the first batch, but not next to it
    DrawState blended = WithTexture(1);
    blended.blend.enabled = true;
    list.AddQuad(kQuad, blended);
    list.AddLine(kQuad, blended);

    const auto& b = list.Batches();
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[0].indexCount, 15u);
    EXPECT_EQ(b[1].state.texture, 2u);
    EXPECT_EQ(b[2].state.texture, 1u);
    EXPECT_TRUE(b[3].state.blend.enabled);
    EXPECT_EQ(b[4].kind, Primitive::Lines);
    // Batches follow each other through the index list in drawing order.
    for (std::size_t i = 1; i < b.size(); ++i) EXPECT_EQ(b[i].firstIndex, b[i - 1].firstIndex + b[i - 1].indexCount);
    // Quads are two clockwise triangles (0, 2, 1) and (0, 3, 2).
    const std::uint32_t firstQuad[] = {0, 2, 1, 0, 3, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(list.Indices()[static_cast<std::size_t>(i)], firstQuad[i]);
    EXPECT_EQ(list.Indices()[6], 4u);
}

TEST(DrawList, NewTransformSplitsOnlyWhenItDiffers) {
    DrawList list;
    list.SetTransform(Moved(1));
    list.AddQuad(kQuad, WithTexture(1));
    list.SetTransform(Moved(1));  // the same again: still one batch
    list.AddQuad(kQuad, WithTexture(1));
    list.SetTransform(Moved(2));
    list.SetTransform(Moved(3));  // replaces 2, which nothing used
    list.AddQuad(kQuad, WithTexture(1));
    ASSERT_EQ(list.Batches().size(), 2u);
    ASSERT_EQ(list.Transforms().size(), 2u);
    EXPECT_EQ(list.Transforms()[list.Batches()[1].state.transform].world, xform::Translation(3, 0, 0));

    // After a flush the current transform carries on.
    list.Clear();
    list.AddQuad(kQuad, WithTexture(1));
    EXPECT_EQ(list.Transforms()[list.Batches()[0].state.transform].world, xform::Translation(3, 0, 0));
}

TEST(DrawList, EachRunOfPointsIsItsOwnDrawCall) {
    DrawList list;
    const ZOTVERTEX points[3] = {};
    list.AddPoints(points, 3, 8, WithTexture(1));
    list.AddPoints(points, 3, 8, WithTexture(1));
    list.AddPoints(points, 0, 8, WithTexture(1));
    list.AddQuad(kQuad, WithTexture(1));
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches()[0].indexCount, 3u);
    EXPECT_EQ(list.Batches()[1].pointSize, 8);
    EXPECT_EQ(list.Batches()[2].kind, Primitive::Triangles);
}
