// Shared texture pages: where textures are placed, what freeing gives back, and
// what the store tells the drawing backend to bring to the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "gfx/ZOTGL/TextureStore.h"

using namespace ZOT;

namespace {

constexpr int P = TexturePages::kPadding;

struct Placed {
    TexturePages::Slot slot;
    int w, h;
};

// Sizes from 1 to 150 a side, the same every run.
std::vector<std::pair<int, int>> Sizes(int n) {
    std::vector<std::pair<int, int>> out;
    unsigned seed = 12345;
    const auto next = [&] { return static_cast<int>((seed = seed * 1103515245u + 12345u) >> 16) % 150 + 1; };
    for (int i = 0; i < n; ++i) out.emplace_back(next(), next());
    return out;
}

// No two places, padding included, share a texel, and each lies inside its page.
void ExpectApart(const TexturePages& pages, const std::vector<Placed>& placed) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        const int side = pages.Side(a.slot.page);
        ASSERT_GT(side, 0);
        EXPECT_GE(a.slot.x - P, 0);
        EXPECT_GE(a.slot.y - P, 0);
        EXPECT_LE(a.slot.x + a.w + P, side);
        EXPECT_LE(a.slot.y + a.h + P, side);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& b = placed[j];
            if (a.slot.page != b.slot.page) continue;
            const bool apart = a.slot.x + a.w + P <= b.slot.x - P || b.slot.x + b.w + P <= a.slot.x - P ||
                               a.slot.y + a.h + P <= b.slot.y - P || b.slot.y + b.h + P <= a.slot.y - P;
            ASSERT_TRUE(apart) << "textures " << i << " and " << j << " overlap";
        }
    }
}

}  // namespace

TEST(TexturePages, PlacesKeepApartThroughFreeingAndGrowing) {
    TexturePages pages;
    std::vector<Placed> placed;
    ZOTTEX next = 1;
    const auto place = [&](int w, int h) {
        const auto s = pages.Place(w, h, next);
        ASSERT_TRUE(s.has_value());
        if (s->page == next) ++next;
        placed.push_back({*s, w, h});
    };
    for (const auto& [w, h] : Sizes(400)) place(w, h);
    ExpectApart(pages, placed);
    // Every third given back, then more of other sizes into the gaps.
    std::vector<Placed> kept;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        if (i % 3 == 0)
            pages.Remove(placed[i].slot, placed[i].w);
        else
            kept.push_back(placed[i]);
    }
    placed = kept;
    for (const auto& [w, h] : Sizes(300)) place(h, w);
    ExpectApart(pages, placed);
}

TEST(TexturePages, PageGrowsBeforeAnotherOpensAndPlacesNeverMove) {
    TexturePages pages;
    std::vector<TexturePages::Slot> slots;
    // 100 x 100 with padding: ten a row of 1024, so a hundred fill the first side.
    for (int i = 0; i < 100; ++i) slots.push_back(*pages.Place(100 - 2 * P, 100 - 2 * P, 1));
    EXPECT_EQ(pages.Side(1), TexturePages::kFirstSide);
    const auto grown = pages.Place(100 - 2 * P, 100 - 2 * P, 2);
    ASSERT_TRUE(grown.has_value());
    EXPECT_EQ(grown->page, 1u);
    EXPECT_EQ(pages.Side(1), 2 * TexturePages::kFirstSide);
    EXPECT_EQ(grown->x, 1000 + P);  // the first shelf goes on to the right
    EXPECT_EQ(grown->y, P);
    EXPECT_EQ(slots[57], (TexturePages::Slot{1, 700 + P, 500 + P}));
    // Up to the largest side; then a new page.
    while (pages.Pages() == 1) pages.Place(100 - 2 * P, 100 - 2 * P, 2);
    EXPECT_EQ(pages.Side(1), TexturePages::kLargestSide);
    EXPECT_EQ(pages.Side(2), TexturePages::kFirstSide);
}

TEST(TexturePages, FreedPlaceIsTakenAgainAndAnEmptyPageGoes) {
    TexturePages pages;
    pages.Limit(256);
    // 80 x 80 with padding: nine to a 256 page.
    std::vector<TexturePages::Slot> first;
    for (int i = 0; i < 9; ++i) first.push_back(*pages.Place(72, 72, 1));
    const TexturePages::Slot second = *pages.Place(72, 72, 2);
    EXPECT_EQ(second.page, 2u);

    EXPECT_FALSE(pages.Remove(first[4], 72));
    EXPECT_EQ(pages.Place(72, 72, 3), first[4]);
    // A smaller texture fits the gap two freed neighbours leave.
    pages.Remove(first[1], 72);
    pages.Remove(first[2], 72);
    EXPECT_EQ(pages.Place(150, 20, 3), (TexturePages::Slot{1, 80 + P, P}));

    EXPECT_TRUE(pages.Remove(second, 72));
    EXPECT_EQ(pages.Pages(), 1);
    EXPECT_EQ(pages.Side(2), 0);
    EXPECT_EQ(pages.Place(200, 200, 4)->page, 4u);
}

TEST(TexturePages, TextureLargerThanAPageGetsNoPlace) {
    TexturePages pages;
    EXPECT_FALSE(pages.Place(TexturePages::kLargestSide - 2 * P + 1, 10, 1).has_value());
    EXPECT_FALSE(pages.Place(0, 10, 1).has_value());
    EXPECT_EQ(pages.Place(TexturePages::kLargestSide - 2 * P, 10, 1)->page, 1u);
    pages.Limit(512);
    EXPECT_FALSE(pages.Place(600, 10, 2).has_value());
}

TEST(TexturePages, PaddingRepeatsTheEdges) {
    const std::uint32_t pixels[] = {1, 2, 3, 4, 5, 6};  // 3 x 2
    const std::vector<std::uint32_t> padded = Padded(pixels, 3, 2);
    const int pw = 3 + 2 * P;
    ASSERT_EQ(padded.size(), static_cast<std::size_t>(pw * (2 + 2 * P)));
    const auto at = [&](int x, int y) { return padded[static_cast<std::size_t>((y + P) * pw + x + P)]; };
    EXPECT_EQ(at(0, 0), 1u);
    EXPECT_EQ(at(2, 1), 6u);
    EXPECT_EQ(at(-P, -P), 1u);
    EXPECT_EQ(at(1, -P), 2u);
    EXPECT_EQ(at(3 + P - 1, 0), 3u);
    EXPECT_EQ(at(-1, 1), 4u);
    EXPECT_EQ(at(3 + P - 1, 1 + P), 6u);
}

namespace {

// What the backend would upload for a page now: the handles of its stale members.
std::vector<ZOTTEX> Upload(TextureStore& store, ZOTTEX page, const std::map<const TextureRecord*, ZOTTEX>& names) {
    std::vector<ZOTTEX> out;
    const bool known = store.UsePage(page, [&](PageRecord& p, int side, const std::vector<const TextureRecord*>& stale) {
        p.deviceSide = side;
        p.deviceName = 77;
        for (const TextureRecord* r : stale) out.push_back(names.at(r));
    });
    EXPECT_TRUE(known);
    std::sort(out.begin(), out.end());
    return out;
}

std::map<const TextureRecord*, ZOTTEX> Names(TextureStore& store, const std::vector<ZOTTEX>& handles) {
    std::map<const TextureRecord*, ZOTTEX> out;
    for (const ZOTTEX t : handles) store.Use(t, [&](TextureRecord& r) { out[&r] = t; });
    return out;
}

}  // namespace

TEST(PagedTextures, KeepTheirOwnSizePixelsAndHandle) {
    TextureStore store;
    const ZOTTEX a = store.CreatePaged(30, 20);
    const ZOTTEX b = store.CreatePaged(30, 20);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(store.Size(a), ZST::iPOINT(30, 20));
    std::uint32_t* p = store.Lock(a);
    std::fill(p, p + 600, 0xFF123456u);
    store.Unlock(a);
    EXPECT_EQ(store.Lock(b)[599], 0u);
    store.Unlock(b);

    const auto pa = store.PlaceInPage(a), pb = store.PlaceInPage(b);
    ASSERT_TRUE(pa && pb);
    EXPECT_EQ(pa->page, pb->page);
    EXPECT_NE(pa->page, a);
    EXPECT_NE(pa->page, b);
    EXPECT_EQ(pa->w, 30);
    EXPECT_EQ(pa->h, 20);
    EXPECT_NE(pa->x, pb->x);
    // Textures made the ordinary way and those too large stay out of pages.
    EXPECT_FALSE(store.PlaceInPage(store.Create(30, 20)));
    const ZOTTEX huge = store.CreatePaged(TexturePages::kLargestSide, 8);
    EXPECT_NE(huge, 0u);
    EXPECT_FALSE(store.PlaceInPage(huge));
    EXPECT_FALSE(store.PlaceInPage(12345));
}

TEST(PagedTextures, ALockMakesOnlyItsOwnPlaceStale) {
    TextureStore store;
    const std::vector<ZOTTEX> t = {store.CreatePaged(10, 10), store.CreatePaged(12, 10), store.CreatePaged(10, 14)};
    const auto names = Names(store, t);
    const ZOTTEX page = store.PlaceInPage(t[0])->page;
    EXPECT_EQ(Upload(store, page, names), t);  // new: everything
    EXPECT_TRUE(Upload(store, page, names).empty());
    store.Lock(t[1]);
    store.Unlock(t[1]);
    EXPECT_EQ(Upload(store, page, names), std::vector<ZOTTEX>{t[1]});
    // Written to while the page was refreshed: once more after the unlock.
    store.Lock(t[2]);
    EXPECT_EQ(Upload(store, page, names), std::vector<ZOTTEX>{t[2]});
    store.Unlock(t[2]);
    EXPECT_EQ(Upload(store, page, names), std::vector<ZOTTEX>{t[2]});
}

TEST(PagedTextures, AGrownPageIsBroughtOverWhole) {
    TextureStore store;
    std::vector<ZOTTEX> t = {store.CreatePaged(100 - 2 * P, 100 - 2 * P)};
    const ZOTTEX page = store.PlaceInPage(t[0])->page;
    Upload(store, page, Names(store, t));
    while (t.size() < 101) t.push_back(store.CreatePaged(100 - 2 * P, 100 - 2 * P));
    EXPECT_EQ(store.PlaceInPage(t.back())->page, page);
    EXPECT_EQ(Upload(store, page, Names(store, t)), t);
}

TEST(PagedTextures, FreeingTheLastReleasesThePage) {
    TextureStore store;
    const ZOTTEX a = store.CreatePaged(10, 10), b = store.CreatePaged(10, 10);
    const ZOTTEX page = store.PlaceInPage(a)->page;
    Upload(store, page, Names(store, {a, b}));  // the page now has device copy 77
    EXPECT_TRUE(store.Free(a));
    EXPECT_TRUE(store.TakeReleased().empty());
    EXPECT_TRUE(store.Free(b));
    EXPECT_EQ(store.TakeReleased(), std::vector<unsigned>{77});
    EXPECT_FALSE(store.UsePage(page, [](PageRecord&, int, const std::vector<const TextureRecord*>&) {}));
    // The next one opens a page of its own.
    EXPECT_NE(store.PlaceInPage(store.CreatePaged(10, 10))->page, page);
}
