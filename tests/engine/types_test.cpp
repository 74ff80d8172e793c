/*
 * Checks the engine's small value types: ZOTCOLORRGBA unpacking and packing against ZOTCOLOR,
 * fPOINT arithmetic, the 64-bit width of ZENUM::MSG, and ZST::UpdateEffects dropping and freeing
 * any effect whose Update returns KILLME.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ST/STDATA.h"
#include "ST/ST_E.h"

using namespace ZOT;

TEST(Colour, ConvertsBothWaysAndClampsOnlyOnPacking) {
    const ZOTCOLORRGBA c(0x80FF0000u);
    // Packing is alpha in the top byte, then red, green, blue: 0x80 gives alpha 128/255 and 0xFF
    // red gives 1.0.
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    EXPECT_EQ(static_cast<ZOTCOLOR>(c), 0x80FF0000u);

    // 1.5 -> 255, -0.2 -> 0, 0.5 -> 128; arithmetic itself never clamps.
    const ZOTCOLORRGBA odd(1.5f, -0.2f, 0.5f, 1.0f);
    // Alpha 1.0 and red 1.5 both pack to FF, green -0.2 to 00, blue 0.5 to 80.
    EXPECT_EQ(static_cast<ZOTCOLOR>(odd), 0xFFFF0080u);
    const ZOTCOLORRGBA sum = odd + odd;
    EXPECT_FLOAT_EQ(sum.r, 3.0f);
    EXPECT_FLOAT_EQ((odd * 2.0f).g, -0.4f);
    // Judged by the colour channels: opaque black is false, a faint blue with zero alpha is true.
    EXPECT_FALSE(ZOTCOLORRGBA(0, 0, 0, 1).ThisIsColor());
    EXPECT_TRUE(ZOTCOLORRGBA(0, 0, 0.01f, 0).ThisIsColor());
}

TEST(Points, FloatAssignmentAndArithmetic) {
    ZST::fPOINT p;
    p = 3.0f;
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_FLOAT_EQ(p.y, 3.0f);
    const ZST::fPOINT q = ZST::fPOINT(9, 6) / 3.0f - ZST::fPOINT(1, 1);
    EXPECT_FLOAT_EQ(q.x, 2.0f);
    EXPECT_FLOAT_EQ(q.y, 1.0f);
}

TEST(Msg, IsSixtyFourBitsWide) {
    static_assert(sizeof(ZENUM::MSG) == 8);
    const std::int64_t killme = ZENUM::KILLME;
    // KILLME is all 64 bits set, i.e. -1.
    EXPECT_EQ(static_cast<std::uint64_t>(killme), ~0ull);
    EXPECT_GT(static_cast<std::int64_t>(ZENUM::LIMIT), std::int64_t{INT32_MAX});
    EXPECT_EQ(ZENUM::COOL, -100500);
}

namespace {
// The destructor bumps a shared counter, so the test can count deletions; die picks whether Update
// asks to be removed.
struct CountingEffect : ZST::STE {
    CountingEffect(int id_, bool die_, int* freed_) : die(die_), freed(freed_) { id = id_; }
    ~CountingEffect() override { ++*freed; }
    ZENUM::MSG Update() override { return die ? ZENUM::KILLME : ZENUM::NOTHING; }
    bool die;
    int* freed;
};
}  // namespace

TEST(Effects, KilledEffectIsFreedAndOthersKeepOrder) {
    int freed = 0;
    std::vector<ZST::STE*> list{new CountingEffect(1, false, &freed), new CountingEffect(2, true, &freed),
                                new CountingEffect(3, false, &freed)};
    // The list owns its effects: the killed one is deleted inside, the rest at the end of the
    // test.
    ZST::UpdateEffects(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[1]->id, 3);
    EXPECT_EQ(freed, 1);
    for (auto* e : list) delete e;
}
