// Where small textures sit in the large shared pictures ("pages") that the
// drawing backend keeps on the device, so that quads of many textures can go out
// in one draw call. Only the layout lives here: each page is a square cut into
// shelves (rows of one height), a shelf into spans of free columns.
//
// Every texture keeps a border of kPadding texels that repeats its edge texels,
// so that filtering at its edges reads what clamping a texture of its own would
// read, never a neighbour's texels. Bilinear filtering reads one texel beyond the
// edge, an anisotropic filter up to half its footprint: the border covers a
// texture drawn down to about a sixth of its size (pieces are drawn at their own
// size). Pages have no mipmaps, so no coarser level mixes neighbours either.
//
// A page starts small and doubles its side, up to the largest side allowed, while
// a texture does not fit; places given out never move.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ST/STDATA.h"

namespace ZOT {

class TexturePages {
public:
    static constexpr int kPadding = 4;
    static constexpr int kFirstSide = 1024;
    // A 2000-piece board of a 1600 x 1200 picture takes about 10 million texels
    // with padding: one page of this side holds it, so its pieces batch together.
    // OpenGL 3.3 hardware allows 8192.
    static constexpr int kLargestSide = 4096;

    // Where a texture's own texels begin in its page.
    struct Slot {
        ZOTTEX page = 0;
        int x = 0, y = 0;
        bool operator==(const Slot&) const = default;
    };

    // Pages are never made wider than `side` from now on (for a device with a
    // smaller largest texture).
    void Limit(int side);
    // A place for a w x h texture in an open page (grown if need be), else in a
    // new page named `newPage`; nothing when the texture with its padding is
    // larger than a page may be.
    std::optional<Slot> Place(int w, int h, ZOTTEX newPage);
    // Gives the place of a texture w texels wide back. True when its page became empty:
    // the page is gone, and the next texture opens a new one.
    bool Remove(const Slot& s, int w);
    // The page's side in texels; 0 for none.
    int Side(ZOTTEX page) const;
    int Pages() const { return static_cast<int>(pages_.size()); }

private:
    struct Span {
        int x0, x1;  // free columns [x0, x1)
    };
    struct Shelf {
        int y, h;
        std::vector<Span> free;  // in order of x, never touching
    };
    struct Page {
        ZOTTEX id;
        int side;
        int used = 0;  // textures placed
        std::vector<Shelf> shelves;  // top to bottom
    };

    static std::optional<Slot> PlaceIn(Page& p, int w, int h);
    static void Grow(Page& p, int side);
    Page* Find(ZOTTEX page);

    std::vector<Page> pages_;
    int largest_ = kLargestSide;
};

// The w x h pixels with a border of TexturePages::kPadding texels around them
// that repeats the edge texels, row after row, as they go into a page.
std::vector<std::uint32_t> Padded(const std::uint32_t* pixels, int w, int h);

}  // namespace ZOT
