/*
 * Packs padded rectangles into square pages, shelf by shelf. Place tries each open page, doubling
 * its side while the limit allows, before it opens a new page. PlaceIn chooses a shelf or starts
 * one below the last. Grow hands each shelf the new columns. Remove gives a span back, merges it
 * with its neighbours, and drops the page when its count of placed textures reaches zero. Padded
 * builds the pixel block that fills a slot, with its border.
 */
#include "gfx/ZOTGL/TexturePages.h"

#include <algorithm>

namespace ZOT {

// A side above kLargestSide is cut to it. Pages already larger keep their side; only growth and
// new pages follow the limit.
void TexturePages::Limit(int side) { largest_ = std::min(kLargestSide, side); }

TexturePages::Page* TexturePages::Find(ZOTTEX page) {
    const auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.id == page; });
    return it == pages_.end() ? nullptr : &*it;
}

int TexturePages::Side(ZOTTEX page) const {
    const auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.id == page; });
    return it == pages_.end() ? 0 : it->side;
}

std::optional<TexturePages::Slot> TexturePages::Place(int w, int h, ZOTTEX newPage) {
    // The padded size is what gets packed: a 100 x 50 texture takes 108 x 58 with kPadding 4.
    const int pw = w + 2 * kPadding, ph = h + 2 * kPadding;
    if (w <= 0 || h <= 0 || pw > largest_ || ph > largest_) return std::nullopt;
    for (Page& p : pages_) {
        while (true) {
            if (const auto s = PlaceIn(p, pw, ph)) return s;
            // Doubling stops before passing the limit: with largest_ 4096, a 2048 page grows to
            // 4096, but a 4096 page does not grow.
            if (p.side * 2 > largest_) break;
            Grow(p, p.side * 2);
        }
    }
    // The first side that holds the padded texture: a padded width of 1500 gives 2048. The clamp
    // only matters when Limit set a largest_ that is not reached by doubling.
    Page fresh{newPage, kFirstSide, 0, {}};
    while (fresh.side < pw || fresh.side < ph) fresh.side *= 2;
    fresh.side = std::min(fresh.side, largest_);
    pages_.push_back(fresh);
    // This cannot fail. The page is empty, and its side is at least pw and ph, since both are at
    // most largest_. The slot's page equals newPage, which is how a caller sees that a page was
    // opened.
    return PlaceIn(pages_.back(), pw, ph);
}

// The lowest shelf tall enough that wastes the least height, else a new shelf
// below the others.
std::optional<TexturePages::Slot> TexturePages::PlaceIn(Page& p, int pw, int ph) {
    Shelf* best = nullptr;
    std::vector<Span>::iterator bestSpan;
    for (Shelf& shelf : p.shelves) {
        // A shelf that is too low is skipped, and so is one no lower than the best so far. Of
        // equally low shelves, the first, the one highest up, wins.
        if (shelf.h < ph || (best && shelf.h >= best->h)) continue;
        const auto span = std::find_if(shelf.free.begin(), shelf.free.end(),
                                       [&](const Span& s) { return s.x1 - s.x0 >= pw; });
        if (span == shelf.free.end()) continue;
        best = &shelf;
        bestSpan = span;
    }
    if (!best) {
        // A new shelf is exactly as tall as this texture and sits right under the last shelf.
        const int y = p.shelves.empty() ? 0 : p.shelves.back().y + p.shelves.back().h;
        if (y + ph > p.side) return std::nullopt;
        p.shelves.push_back({y, ph, {{0, p.side}}});
        best = &p.shelves.back();
        bestSpan = best->free.begin();
    }
    // The slot points past the padding: a span starting at x 200 on a shelf at y 64 gives (204,
    // 68).
    const Slot slot{p.id, bestSpan->x0 + kPadding, best->y + kPadding};
    bestSpan->x0 += pw;
    // A used-up span is erased, so no shelf keeps an empty span.
    if (bestSpan->x0 == bestSpan->x1) best->free.erase(bestSpan);
    ++p.used;
    return slot;
}

void TexturePages::Grow(Page& p, int side) {
    for (Shelf& shelf : p.shelves) {
        // A span that reaches the old right edge is stretched, for example [900, 1024) to [900,
        // 2048). A full shelf gains [1024, 2048) instead, so spans stay in order and never touch.
        if (!shelf.free.empty() && shelf.free.back().x1 == p.side)
            shelf.free.back().x1 = side;
        else
            shelf.free.push_back({p.side, side});
    }
    p.side = side;
}

bool TexturePages::Remove(const Slot& s, int w) {
    Page* p = Find(s.page);
    if (!p) return false;
    // Rebuilds the padded columns from the slot. w must be the width given to Place: x 204 and w
    // 100 give [200, 308).
    const int x0 = s.x - kPadding, x1 = x0 + w + 2 * kPadding, y = s.y - kPadding;
    // A shelf is found by its top row, and no two shelves share one.
    const auto shelf = std::find_if(p->shelves.begin(), p->shelves.end(), [&](const Shelf& sh) { return sh.y == y; });
    if (shelf == p->shelves.end()) return false;
    // Joined with the free spans it touches.
    auto& free = shelf->free;
    // The first free span that starts at or right of x0. A span just before it may end at x0.
    const auto next = std::lower_bound(free.begin(), free.end(), x0, [](const Span& sp, int x) { return sp.x0 < x; });
    const bool joinsNext = next != free.end() && next->x0 == x1;
    const bool joinsPrev = next != free.begin() && std::prev(next)->x1 == x0;
    if (joinsPrev && joinsNext) {
        std::prev(next)->x1 = next->x1;
        free.erase(next);
    } else if (joinsPrev) {
        std::prev(next)->x1 = x1;
    } else if (joinsNext) {
        next->x0 = x0;
    } else {
        free.insert(next, {x0, x1});
    }
    // Once the last texture leaves, the page is erased and p no longer points at anything, so the
    // method returns at once. The caller must drop whatever it kept for that page.
    if (--p->used == 0) {
        pages_.erase(pages_.begin() + (p - pages_.data()));
        return true;
    }
    // Empty shelves at the bottom give their rows back to shelves of any height.
    while (!p->shelves.empty() && p->shelves.back().free.size() == 1 && p->shelves.back().free[0].x0 == 0 &&
           p->shelves.back().free[0].x1 == p->side)
        p->shelves.pop_back();
    return false;
}

std::vector<std::uint32_t> Padded(const std::uint32_t* pixels, int w, int h) {
    constexpr int P = TexturePages::kPadding;
    const int pw = w + 2 * P, ph = h + 2 * P;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
    for (int y = 0; y < ph; ++y) {
        // Source rows are clamped. With h 10 and kPadding 4, output rows 0 to 3 copy row 0, rows 4
        // to 13 copy rows 0 to 9, and rows 14 to 17 copy row 9.
        const std::uint32_t* from = pixels + static_cast<std::size_t>(std::clamp(y - P, 0, h - 1)) * static_cast<std::size_t>(w);
        std::uint32_t* to = &out[static_cast<std::size_t>(y) * static_cast<std::size_t>(pw)];
        // The left border repeats a row's first texel and the right border its last, so each
        // corner block takes the corner texel.
        std::fill(to, to + P, from[0]);
        std::copy(from, from + w, to + P);
        std::fill(to + P + w, to + pw, from[w - 1]);
    }
    return out;
}

}  // namespace ZOT
