/*
 * Turns a picture's key, size and short-side piece count into a catalogue entry. File names come
 * from the key, the quick-start count from the aspect ratio, and the random seed from a hash of
 * the key. RenderPicture then paints the entry on a fresh Canvas with that seed, and RenderPreview
 * shrinks the result for the thumbnail.
 */
#include "Catalogue.h"

namespace assetgen {

namespace {

// FNV-1a: a stable seed per picture, so reordering the catalogue changes nothing.
uint64_t SeedOf(const char* key)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (const char* p = key; *p; ++p) {
        // The unsigned char cast keeps bytes above 127, such as UTF-8, from sign-extending.
        h ^= static_cast<unsigned char>(*p);
        h *= 0x100000001B3ull;
    }
    return h;
}

} // namespace

int PieceCount(int m, int w, int h)
{
    const int longer = w > h ? w : h;
    const int shorter = w > h ? h : w;
    const float ratio = static_cast<float>(longer) / static_cast<float>(shorter);
    // Adding 0.5 rounds the longer-side count to nearest. m = 4 on a 1024 x 768 picture gives 4 *
    // 1.333 = 5.33, rounded to 5, so 20 pieces.
    return m * static_cast<int>(static_cast<float>(m) * ratio + 0.5f);
}

PuzzlePicture MakePicture(const char* key, const char* title, int w, int h, int pieces, bool rot,
                          void (*paint)(Canvas&, Rng&))
{
    PuzzlePicture p;
    p.title = title;
    p.picture = std::string(key) + ".png";
    p.preview = std::string(key) + "_pre.png";
    p.width = w;
    p.height = h;
    p.amount = PieceCount(pieces, w, h);
    p.rot = rot;
    p.seed = SeedOf(key);
    p.paint = paint;
    return p;
}

std::vector<PuzzleCategory> MakePuzzleCatalogue()
{
    return {MakeLandscapes(), MakeSpaceScenes(), MakeFractals(), MakeMosaics(), MakeOrnaments()};
}

Image RenderPicture(const PuzzlePicture& picture)
{
    Canvas canvas(picture.width, picture.height);
    // The same key always gives the same seed, so the same picture.
    Rng rng(picture.seed);
    picture.paint(canvas, rng);
    return canvas.Snapshot();
}

Image RenderPreview(const Image& picture)
{
    constexpr int kLonger = 200;
    const bool wide = picture.width >= picture.height;
    // Integer division truncates: 1024 x 768 gives 200 x 150, and 1000 x 333 gives 200 x 66.
    const int w = wide ? kLonger : picture.width * kLonger / picture.height;
    const int h = wide ? picture.height * kLonger / picture.width : kLonger;
    return Downscale(picture, w, h);
}

} // namespace assetgen
