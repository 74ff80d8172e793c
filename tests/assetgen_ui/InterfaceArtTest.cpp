/*
 * Checks the generated interface pictures against what the game loads with its default tables.
 * ResourceRows and TrophyLevels expand the game's resource and configuration X-macro files, and
 * ExpectedPack maps each screen or root entry to the pack it loads from. ExpectedPictures combines
 * these into the multiset of (picture, pack) pairs the game asks for. InterfacePictures gives the
 * specs, and MakeInterfaceArt returns encoded pictures in the same order, cached once by Art. The
 * tests match the two lists, then decode each picture and check its size, content, animation
 * frames, tiling edges, the cursor's tip and repeatability.
 */
#include "PictureDecode.h"
#include "InterfaceArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

using namespace assetgen;
using namespace assetgen::ui;

namespace {

// One flattened line of the resource table. value is null for section starts and ends.
struct Row {
    char kind; // 'S' section start, 'E' section end, 'R' root entry, 'F' font, 'I' section item
    const char* element;
    const char* value;
};

// The game's own default resource table, read through its X-macro file.
const std::vector<Row>& ResourceRows()
{
// Each macro expands to a brace initializer, so the included file becomes the vector's element
// list in table order.
#define RES_ROOT(element, def, global) {'R', #element, def},
#define RES_FONT(element, def, space, global, spaceGlobal) {'F', #element, def},
#define RES_SECTION(name) {'S', #name, nullptr},
#define RES_ENTRY(element, def, global) {'I', #element, def},
#define RES_END() {'E', nullptr, nullptr},
    static const std::vector<Row> rows = {
#include "GAME/RESOURCE_TABLE.inc"
    };
#undef RES_ROOT
#undef RES_FONT
#undef RES_SECTION
#undef RES_ENTRY
#undef RES_END
    return rows;
}

// How many levels each trophy kind has: its thresholds in the configuration table.
int TrophyLevels(const std::string& kind)
{
    struct C {
        const char* group; // set on group markers only
        const char* element;
    };
#define CFG_TEXT(element, global) {nullptr, #element},
#define CFG_INT(element, def, min, max, global) {nullptr, #element},
#define CFG_COLOR(element, def, global) {nullptr, #element},
#define CFG_FLOAT(element, def, min, max, global) {nullptr, #element},
#define CFG_GROUP(name) {#name, nullptr},
// CFG_END gives an empty group name, which closes the current group so the entries that follow are
// not counted as trofy.
#define CFG_END() {"", nullptr},
    static const C rows[] = {
#include "GAME/CONFIG_TABLE.inc"
    };
#undef CFG_TEXT
#undef CFG_INT
#undef CFG_COLOR
#undef CFG_FLOAT
#undef CFG_GROUP
#undef CFG_END
    std::string group;
    int levels = 0;
    for (const C& c : rows) {
        if (c.group)
            group = c.group;
        else if (group == "trofy" && std::string(c.element).rfind(kind + "_", 0) == 0)
            ++levels;
    }
    return levels;
}

// Which pack each screen makes current when it loads its pictures.
std::string ExpectedPack(const std::string& section, const std::string& element)
{
    static const std::map<std::string, std::string> byRootEntry = {
        {"cursor", "menu"},          {"gallery_button", "menu"},       {"change_player", "menu"},
        {"window_scores", "gui"},    {"window_change_resolution", "gui"}, {"change_puzzle_screen", "gui"},
        {"exit_question", "gui"},    {"save_question", "gui"},         {"choice_color_back", "gui"},
        {"notice_picture", "gui"},
        {"rotation_text", "gui"},    {"up_score_punel", "level"},
    };
    static const std::map<std::string, std::string> bySection = {
        {"main_screen", "menu"}, {"book", "book"},     {"particle", "effects"}, {"gui", "gui"},
        {"window_trophy", "gui"}, {"window_liders", "gui"}, {"window_change_player", "gui"},
        {"window_settings", "gui"}, {"play_panel", "level"}, {"fly_frame", "level"}, {"pocket", "pocket"},
        {"level_win", "gui"}, {"loading_screen", "loading"}, {"author_screen", "gui"}, {"faq_screen", "gui"},
    };
    // Root entries come with an empty section. at throws for a name or section missing from the
    // maps, so an unmapped table entry fails the test.
    if (section.empty())
        return byRootEntry.at(element);
    // The rotation marks are shared sprites loaded at start-up with the menu pack;
    // the overlord trophy is loaded with the trophies.
    if (section == "level_win" && (element == "rot_yes" || element == "rot_no"))
        return "menu";
    if (section == "window_trophy" && element == "lord")
        return "trofei";
    return bySection.at(section);
}

// Every picture name the game loads with the default tables, with its pack.
std::multiset<std::pair<std::string, std::string>> ExpectedPictures()
{
    std::multiset<std::pair<std::string, std::string>> out;
    std::string section, extension;
    static const std::set<std::string> notPictures = {"fonts", "packs", "sound"};
    static const std::set<std::string> trophyKinds = {"collector", "jigsaw_master", "endurence",
                                                      "meditation", "inconstancy", "sage"};
    for (const Row& r : ResourceRows()) {
        if (r.kind == 'S' || r.kind == 'E') {
            // section holds the name of the enclosing section and is cleared at its end.
            section = r.kind == 'S' ? r.element : "";
            continue;
        }
        const std::string element = r.element;
        // Skips fonts, the non-picture sections and the progress_file root entry.
        if (r.kind == 'F' || notPictures.count(section) || (r.kind == 'R' && element == "progress_file"))
            continue;
        if (r.kind == 'R') {
            out.insert({r.value, ExpectedPack("", element)});
            continue;
        }
        // Trophy names use the extension read so far, so this row must come before the trophy
        // kinds in the table.
        if (section == "window_trophy" && element == "file_extemsion") {
            extension = r.value;
            continue;
        }
        if (section == "window_trophy" && trophyKinds.count(element)) {
            const int levels = TrophyLevels(element);
            EXPECT_GT(levels, 0) << element;
            for (int level = 1; level <= levels; ++level)
                out.insert({std::string(r.value) + std::to_string(level) + extension, "trofei"});
            continue;
        }
        out.insert({r.value, ExpectedPack(section, element)});
    }
    return out;
}

// A name must be longer than its four-character suffix, so ".jpg" alone does not count.
bool IsJpeg(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0; }

const std::vector<GeneratedPicture>& Art()
{
    static const std::vector<GeneratedPicture> art = MakeInterfaceArt();
    return art;
}

const GeneratedPicture& Find(const std::string& name, const std::string& pack)
{
    for (const GeneratedPicture& p : Art())
        if (p.name == name && p.pack == pack)
            return p;
    // After recording the failure, returns an empty static picture so the caller can go on without
    // a dangling reference.
    static const GeneratedPicture none;
    ADD_FAILURE() << "no picture " << pack << "/" << name;
    return none;
}

Image Decode(const GeneratedPicture& p) { return IsJpeg(p.name) ? DecodeJpeg(p.bytes) : DecodePng(p.bytes); }

uint32_t Alpha(uint32_t p) { return p >> 24; }

} // namespace

TEST(InterfaceArt, MakesEveryDefaultPictureOnceInThePackItsScreenLoadsFrom)
{
    std::multiset<std::pair<std::string, std::string>> made;
    for (const PictureSpec& s : InterfacePictures())
        made.insert({s.name, s.pack});
    // made is a multiset, so a count above 1 reveals a spec that is listed twice.
    for (const auto& p : made)
        EXPECT_EQ(made.count(p), 1u) << p.second << "/" << p.first << " is made twice";

    std::multiset<std::pair<std::string, std::string>> expected = ExpectedPictures();
    // Beyond the table: the optional splash logo in the game folder.
    expected.insert({"logo1.png", ""});
    std::set<std::pair<std::string, std::string>> missing, extra;
    // set_difference works on the sorted multisets. Collecting the results into sets reports each
    // missing or extra pair once.
    std::set_difference(expected.begin(), expected.end(), made.begin(), made.end(), std::inserter(missing, missing.end()));
    std::set_difference(made.begin(), made.end(), expected.begin(), expected.end(), std::inserter(extra, extra.end()));
    for (const auto& m : missing)
        ADD_FAILURE() << "missing " << m.second << "/" << m.first;
    for (const auto& e : extra)
        ADD_FAILURE() << "not asked for: " << e.second << "/" << e.first;
    // Names the trophy screens build for the highest levels.
    EXPECT_EQ(made.count({"trofi_sobiratel5.png", "trofei"}), 1u);
    EXPECT_EQ(made.count({"trofi_mudrec6.png", "trofei"}), 1u);
    EXPECT_EQ(made.count({"trofi_povelitel.png", "trofei"}), 1u);
}

TEST(InterfaceArt, EveryPictureDecodesAtItsTableSizeAndIsNotBlank)
{
    // Pictures and specs are paired by index; the name assertion below checks that the pairing
    // holds.
    ASSERT_EQ(Art().size(), InterfacePictures().size());
    for (size_t i = 0; i < Art().size(); ++i) {
        const PictureSpec& spec = InterfacePictures()[i];
        const GeneratedPicture& pic = Art()[i];
        ASSERT_EQ(pic.name, spec.name);
        if (IsJpeg(pic.name)) {
            // A real JPEG, not a PNG under another name.
            ASSERT_GE(pic.bytes.size(), 3u);
            // Every JPEG starts with the start-of-image marker FF D8.
            EXPECT_EQ(pic.bytes[0], 0xFF);
            EXPECT_EQ(pic.bytes[1], 0xD8);
        }
        const Image image = Decode(pic);
        ASSERT_EQ(image.width, spec.width) << spec.name;
        ASSERT_EQ(image.height, spec.height) << spec.name;
        // A strip's width must divide evenly into its frames.
        EXPECT_EQ(spec.width % spec.frames, 0) << spec.name;
        std::set<uint32_t> values(image.pixels.begin(), image.pixels.end());
        uint32_t maxAlpha = 0;
        for (uint32_t p : image.pixels)
            maxAlpha = std::max(maxAlpha, Alpha(p));
        EXPECT_GE(maxAlpha, 128u) << spec.name << " is (nearly) invisible";
        EXPECT_GE(values.size(), 8u) << spec.name << " looks like a flat placeholder";
    }
}

TEST(InterfaceArt, FramesOfEveryStripDiffer)
{
    for (size_t i = 0; i < Art().size(); ++i) {
        const PictureSpec& spec = InterfacePictures()[i];
        if (spec.frames == 1)
            continue;
        const Image image = Decode(Art()[i]);
        // Frames sit side by side, each width / frames pixels wide. For example, a 120-pixel strip
        // of 4 frames gives frame 2 the columns 60 to 89.
        const int fw = image.width / spec.frames;
        auto frame = [&](int f) {
            std::vector<uint32_t> px;
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < fw; ++x)
                    px.push_back(image.At(f * fw + x, y));
            return px;
        };
        for (int a = 0; a < spec.frames; ++a)
            for (int b = a + 1; b < spec.frames; ++b)
                EXPECT_NE(frame(a), frame(b)) << spec.name << ": frames " << a << " and " << b << " are the same";
    }
}

TEST(InterfaceArt, NineTileAndPocketPiecesShareTheirEdges)
{
    auto size = [](const std::string& name, const std::string& pack) {
        for (const PictureSpec& s : InterfacePictures())
            if (s.name == name && s.pack == pack)
                return std::pair{s.width, s.height};
        ADD_FAILURE() << name;
        return std::pair{0, 0};
    };
    auto tile = [&](int c, int r) { return size(std::to_string(c) + "-" + std::to_string(r) + ".png", "book"); };
    // Book frame tiles are named column-row, with 5 columns and 3 rows. Every tile of a column
    // must share its width and every tile of a row its height, so the nine-tile frame joins
    // without gaps.
    for (int c = 1; c <= 5; ++c)
        for (int r = 2; r <= 3; ++r)
            EXPECT_EQ(tile(c, r).first, tile(c, 1).first) << "column " << c;
    for (int r = 1; r <= 3; ++r)
        for (int c = 2; c <= 5; ++c)
            EXPECT_EQ(tile(c, r).second, tile(1, r).second) << "row " << r;
    // The pocket's hems are as deep as its corner piece.
    EXPECT_EQ(size("pocket1-2.png", "pocket").second, size("pocket2-2.png", "pocket").second);
    EXPECT_EQ(size("pocket2-1.png", "pocket").first, size("pocket2-2.png", "pocket").first);
}

TEST(InterfaceArt, RepeatingPicturesHaveNoSeam)
{
    // Across the wrap, neighbouring pixels differ no more than neighbours inside.
    struct Case {
        const char* name;
        const char* pack;
        bool acrossX, acrossY;
    };
    const Case cases[] = {
        {"lenolium.jpg", "menu", true, true},   {"2-2.png", "book", true, true},     {"4-2.png", "book", true, true},
        {"2-1.png", "book", true, false},       {"2-3.png", "book", true, false},    {"1-2.png", "book", false, true},
        {"3-2.png", "book", false, true},       {"5-2.png", "book", false, true},    {"pocket1-1.png", "pocket", true, true},
        {"pocket1-2.png", "pocket", true, false}, {"pocket2-1.png", "pocket", false, true},
    };
    for (const Case& c : cases) {
        const Image im = Decode(Find(c.name, c.pack));
        auto diff = [&](int x0, int y0, int x1, int y1) {
            const uint32_t a = im.At(x0, y0), b = im.At(x1, y1);
            double d = 0;
            // Sums the absolute differences of all four bytes, alpha included, giving a value from
            // 0 to 1020.
            for (int s = 0; s < 32; s += 8)
                d += std::abs(int((a >> s) & 255) - int((b >> s) & 255));
            return d;
        };
        if (c.acrossX) {
            double seam = 0, inside = 0;
            for (int y = 0; y < im.height; ++y) {
                seam += diff(im.width - 1, y, 0, y);
                inside += diff(im.width / 2 - 1, y, im.width / 2, y);
            }
            // The seam may be up to 2.5 times the difference across the picture's middle, plus 2
            // per row. The extra allowance keeps very smooth pictures, with near-zero inner
            // differences, from failing on small coding errors.
            EXPECT_LE(seam, inside * 2.5 + im.height * 2.0) << c.name << " across its left and right edges";
        }
        if (c.acrossY) {
            double seam = 0, inside = 0;
            for (int x = 0; x < im.width; ++x) {
                seam += diff(x, im.height - 1, x, 0);
                inside += diff(x, im.height / 2 - 1, x, im.height / 2);
            }
            EXPECT_LE(seam, inside * 2.5 + im.width * 2.0) << c.name << " across its top and bottom edges";
        }
    }
}

TEST(InterfaceArt, CursorPointsWithItsTopLeftPixel)
{
    const Image cursor = Decode(Find("Cursor.png", "menu"));
    // A solid pixel near the top-left and a transparent one near the top-right corner show that
    // the tip is at the top-left.
    EXPECT_GT(Alpha(cursor.At(2, 2)), 200u);
    EXPECT_EQ(Alpha(cursor.At(cursor.width - 2, 1)), 0u);
}

TEST(InterfaceArt, TwoRunsGiveTheSameBytes)
{
    // A second run must give identical bytes for every picture, in the same order.
    const std::vector<GeneratedPicture> again = MakeInterfaceArt();
    ASSERT_EQ(again.size(), Art().size());
    for (size_t i = 0; i < again.size(); ++i)
        EXPECT_TRUE(again[i].bytes == Art()[i].bytes) << again[i].name;
}
