/*
 * Loads each generated bitmap font the way the game reads it, and checks it against the game's
 * resource and string tables. ResourceFonts and DefaultStrings expand those X-macro tables. Files
 * caches one MakeFonts run. Load finds a .fnt by name, parses its XML with pugixml and decodes the
 * page PNG it names to learn the page size. The tests cover the file set, glyph rectangles,
 * character coverage, letter spacing, vertical placement and byte-for-byte repeatability.
 */
#include "Charset.h"
#include "PictureDecode.h"
#include "Fonts.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>
#include <string>

using namespace assetgen;
using namespace assetgen::fonts;

namespace {

struct TableFont {
    std::string file;
    int space;
};

// The fonts of the game's default resource table and their letter spacing.
std::vector<TableFont> ResourceFonts()
{
    std::vector<TableFont> fonts;
#define RES_ROOT(element, def, global)
// Only RES_FONT adds a row, holding the font's file and its letter spacing; every other macro
// expands to nothing.
#define RES_FONT(element, def, space, global, spaceGlobal) fonts.push_back({def, space});
#define RES_SECTION(name)
#define RES_ENTRY(element, def, global)
#define RES_END()
#include "GAME/RESOURCE_TABLE.inc"
#undef RES_ROOT
#undef RES_FONT
#undef RES_SECTION
#undef RES_ENTRY
#undef RES_END
    return fonts;
}

// Every text of the game's default strings table.
std::vector<std::string> DefaultStrings()
{
    // Each STR and STR_NAME default becomes one element of the braced list. Optional and
    // write-only strings add nothing.
    return {
#define STR(element, def, global) def,
#define STR_NAME(element, def, global) def,
#define STR_OPTIONAL(element, global)
#define STR_WRITE_ONLY(element, def)
#include "GAME/STRING_TABLE.inc"
#undef STR
#undef STR_NAME
#undef STR_OPTIONAL
#undef STR_WRITE_ONLY
    };
}

// A font as the game reads it back: the description and its page.
struct Loaded {
    int size = 0;
    int pageW = 0, pageH = 0;
    // Stays -1 only when the font file is not found. A missing count attribute reads as 0 through
    // pugixml's default.
    int declaredCount = -1;
    std::string pageFile;
    struct Char {
        int x, y, w, h, yoffset, advance;
    };
    std::map<char32_t, Char> chars;
    // Counts every char element visited, repeats included. chars keeps only one entry per id, so
    // comparing the two reveals duplicates.
    int charElements = 0;
};

const std::vector<GeneratedFile>& Files()
{
    static const std::vector<GeneratedFile> files = MakeFonts();
    return files;
}

// A linear search in which the last file with the name wins. The first test checks that names are
// unique.
const GeneratedFile* File(const std::string& name)
{
    const GeneratedFile* found = nullptr;
    for (const GeneratedFile& f : Files())
        if (f.name == name)
            found = &f;
    return found;
}

Loaded Load(const std::string& fnt)
{
    Loaded font;
    const GeneratedFile* file = File(fnt);
    if (!file) {
        ADD_FAILURE() << "no " << fnt;
        return font;
    }
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_buffer(file->bytes.data(), file->bytes.size())) << fnt;
    // The game's reading: the root's first child carries the size, the first
    // page child names the picture, chars are walked from the first child.
    const pugi::xml_node root = doc.first_child();
    // The size is read from the root's first child whatever that child's name is, matching the
    // game's reading.
    font.size = root.first_child().attribute("size").as_int();
    font.pageFile = root.child("pages").first_child().attribute("file").as_string();
    const pugi::xml_node chars = root.child("chars");
    font.declaredCount = chars.attribute("count").as_int();
    // Starts from the first child of chars whatever its name, then steps only to siblings named
    // "char".
    for (pugi::xml_node c = chars.first_child(); c; c = c.next_sibling("char")) {
        ++font.charElements;
        font.chars[c.attribute("id").as_uint()] = {c.attribute("x").as_int(),      c.attribute("y").as_int(),
                                                   c.attribute("width").as_int(),  c.attribute("height").as_int(),
                                                   c.attribute("yoffset").as_int(), c.attribute("xadvance").as_int()};
    }
    // If the page file named in the description is not among the generated files, pageW and pageH
    // stay 0, and the first test reports that.
    if (const GeneratedFile* page = File(font.pageFile)) {
        const Image image = DecodePng(page->bytes);
        font.pageW = image.width;
        font.pageH = image.height;
    }
    return font;
}

std::vector<std::string> AllFontFiles()
{
    std::set<std::string> names;
    for (const TableFont& f : ResourceFonts())
        names.insert(f.file);
    // The set merges fonts the table lists more than once, so each file is loaded once.
    names.insert("Tahtah.fnt"); // the board's debug font
    return {names.begin(), names.end()};
}

} // namespace

TEST(Fonts, EveryFontOfTheTablesIsMadeWithAReadablePage)
{
    const std::vector<std::string> fonts = AllFontFiles();
    EXPECT_EQ(fonts.size(), 4u);
    std::multiset<std::string> names;
    for (const GeneratedFile& f : Files())
        names.insert(f.name);
    for (const std::string& name : names)
        EXPECT_EQ(names.count(name), 1u) << name;
    // Two files per font, together with the uniqueness check above, means no stray or missing
    // file.
    EXPECT_EQ(Files().size(), fonts.size() * 2); // a description and a page each
    for (const std::string& fnt : fonts) {
        const Loaded f = Load(fnt);
        EXPECT_GT(f.size, 0) << fnt;
        EXPECT_FALSE(f.pageFile.empty()) << fnt;
        EXPECT_GT(f.pageW, 0) << fnt << ": page " << f.pageFile << " does not decode";
        EXPECT_EQ(f.declaredCount, f.charElements) << fnt;
        EXPECT_EQ(size_t(f.charElements), f.chars.size()) << fnt << " lists a character twice";
    }
}

TEST(Fonts, GlyphsLieInsideThePageWithoutOverlapping)
{
    for (const std::string& fnt : AllFontFiles()) {
        const Loaded f = Load(fnt);
        std::vector<Loaded::Char> rects;
        for (const auto& [id, c] : f.chars) {
            EXPECT_GE(c.x, 0) << fnt << " U+" << std::hex << unsigned(id);
            EXPECT_GE(c.y, 0) << fnt;
            EXPECT_GT(c.w, 0) << fnt;
            EXPECT_GT(c.h, 0) << fnt;
            EXPECT_LE(c.x + c.w, f.pageW) << fnt << " U+" << std::hex << unsigned(id);
            EXPECT_LE(c.y + c.h, f.pageH) << fnt << " U+" << std::hex << unsigned(id);
            rects.push_back(c);
        }
        // Pairwise check over all glyphs. Edges are exclusive, so rectangles that only touch count
        // as apart.
        for (size_t a = 0; a < rects.size(); ++a)
            for (size_t b = a + 1; b < rects.size(); ++b) {
                const auto& p = rects[a];
                const auto& q = rects[b];
                const bool apart = p.x + p.w <= q.x || q.x + q.w <= p.x || p.y + p.h <= q.y || q.y + q.h <= p.y;
                EXPECT_TRUE(apart) << fnt << ": two glyphs share page pixels";
            }
    }
}

TEST(Fonts, EveryCharacterOfEveryDefaultStringHasAGlyph)
{
    std::set<char32_t> needed;
    // Newlines need no glyph; every other code point of the default texts, tab included, must have
    // one.
    for (const std::string& s : DefaultStrings())
        for (char32_t c : DecodeUtf8(s))
            if (c != U'\n')
                needed.insert(c);
    // Whatever a player may type or a text may grow to hold.
    for (char32_t c : std::u32string(U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№«»—…0123456789%"))
        needed.insert(c);
    EXPECT_TRUE(needed.count(U'\t')) << "the score lines are tabbed";
    for (const std::string& fnt : AllFontFiles()) {
        const Loaded f = Load(fnt);
        for (char32_t c : needed)
            EXPECT_TRUE(f.chars.count(c)) << fnt << " has no glyph for U+" << std::hex << unsigned(c);
    }
}

TEST(Fonts, GlyphPaddingMatchesTheTablesLetterSpacing)
{
    // The game advances by a glyph's width plus the (negative) letter spacing, so
    // each glyph is its pen advance plus exactly the spacing taken back out.
    for (const TableFont& t : ResourceFonts()) {
        const Loaded f = Load(t.file);
        for (const auto& [id, c] : f.chars)
            EXPECT_EQ(c.w - c.advance, -t.space) << t.file << " U+" << std::hex << unsigned(id);
    }
}

TEST(Fonts, CapitalsSitInTheMiddleOfTheLine)
{
    // Centred text is drawn half a line up from its anchor: capitals must fill
    // the middle of the line box for it to look centred.
    for (const std::string& fnt : AllFontFiles()) {
        const Loaded f = Load(fnt);
        for (char32_t c : {U'Н', U'H', U'0'}) {
            // at throws if a font lacks one of these glyphs, and gtest reports the exception as a
            // failure.
            const auto& g = f.chars.at(c);
            // For a size-32 font, the middle of the glyph box must lie within 16 ± 4.8 pixels of
            // the line's top.
            const double middle = g.yoffset + g.h / 2.0;
            EXPECT_NEAR(middle, f.size / 2.0, f.size * 0.15) << fnt << " U+" << std::hex << unsigned(c);
        }
    }
}

TEST(Fonts, TwoRunsGiveTheSameBytes)
{
    // An independent second run must give the same files in the same order, with identical names
    // and bytes.
    const std::vector<GeneratedFile> again = MakeFonts();
    ASSERT_EQ(again.size(), Files().size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].name, Files()[i].name);
        EXPECT_TRUE(again[i].bytes == Files()[i].bytes) << again[i].name;
    }
}
