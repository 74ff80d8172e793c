// The saves tab: which files become thumbnails and how far each was put
// together, the spreads, selection and the trash button, and that a damaged
// save is shown greyed and left as it is.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/MENU/PUZZLE_SAVEPANEL.h"
#include "GAME/KEEPING/OWN_PICTURES.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "gfx/ZOTGL/ImageEncode.h"
#include "tests/support/Malformed.h"
#include "tests/windows/WindowsTest.h"

namespace fs = std::filesystem;

namespace {

// A save as the board writes it: `joins` joins made one group, beside `loose`
// loose pieces; where the pieces lie does not matter here.
struct Save {
    std::string root = "Save";
    std::string picture = "landscape_lake.png";
    std::string small = "landscape_lake_pre.png";
    std::string pack = C_NAME_PACK_IMAGE_SMAL;
    int min = 5;
    int joins = 3;
    int loose = 1;
    int hints = 0;

    std::string Xml() const {
        std::string text = "<?xml version=\"1.0\"?>\n<" + root + " ImgAdr=\"" + picture + "\" ImgSmAdr=\"" + small +
                           "\" ImgPkAdr=\"" + pack + "\" Min=\"" + std::to_string(min) + "\" rt=\"true\" regCg=\"" +
                           std::to_string(joins) + "\" regH=\"" + std::to_string(hints) + "\" regF=\"2\" cstr=\"1\">\n";
        // The loop runs from 0 to joins + loose inclusive, so it writes joins + loose + 1 pieces,
        // and the first joins + 1 of them carry nstr 1. With the defaults (3 joins, 1 loose) that
        // is five pieces: four in the group and one loose. With loose = 0 every piece is in the
        // group, which the damaged-save cases treat as a picture already whole.
        for (int k = 0; k <= joins + loose; ++k)
            text += "\t<Piece posx=\"1\" posy=\"2\" trt=\"0\" nstr=\"" + std::to_string(k <= joins ? 1 : 0) + "\" />\n";
        return text + "</" + root + ">\n";
    }
};

class SavePanelTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The plates under the thumbnails and the info boxes' back.
        const auto blank = [] { return new ZSPRITE(zot->TextureCreate(8, 8)); };
        shared->SetPlates(blank(), blank(), blank());
        fs::create_directories(dir);
        // A fresh panel for every test, so no selection or page carries over from an earlier test.
        panel = std::make_unique<PUZZLE_SAVEPANEL>();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    // n good saves, 1.pzl ... n.pzl, then the panel filled and laid out.
    int Fill(int n) {
        // Every save gets the same default contents, so only the file names tell the saves apart.
        for (int i = 1; i <= n; ++i) Write(std::to_string(i) + ".pzl", Save{}.Xml());
        return Refill();
    }
    // The panel filled, laid out and shown once.
    int Refill() {
        // The panel is cleared first, so the count Fill returns and the frame list reflect only
        // the current folder.
        panel->Clear();
        const int added = panel->Fill(Folder().c_str());
        // The panel is laid out for a 1024x768 screen and rendered once. Saves are read only when
        // their spread is shown, so without this Render the first spread's frames would still be
        // empty.
        panel->SetPos(1024, 768);
        panel->Render();
        return added;
    }
    // A trailing slash is added because the frames' save paths are compared against this prefix
    // plus the file name.
    std::string Folder() const { return dir.string() + "/"; }
    // A w x h JPEG of one colour, as the game keeps own pictures.
    static std::string Jpeg(int w, int h) {
        ZOT::DecodedImage img;
        img.w = w;
        img.h = h;
        // One 32-bit colour per pixel. The sizes are widened before multiplying, so a large w * h
        // cannot overflow int.
        img.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0xFF3080C0u);
        std::string bytes;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // returns a string.
        EXPECT_TRUE(ZOT::EncodeJpeg(img, 90, bytes));
        return bytes;
    }
    static std::string Read(const fs::path& p) {
        std::stringstream s;
        s << std::ifstream(p).rdbuf();
        return s.str();
    }
    // A step with the left button going down or up at the centre of `s`.
    int Press(const ZSPRITE& s, Mouse m) {
        // The step is taken at the sprite's centre, and the value it returns is whatever
        // panel->Update gives back during that step.
        return Step(static_cast<int>(s.pos.x), static_cast<int>(s.pos.y), m, {}, [&] { return panel->Update(); });
    }
    int ClickOn(const ZSPRITE& s) {
        Press(s, Mouse::Press);
        // Only the release step's result is returned, so the trash and page buttons' outcome shows
        // on the release.
        return Press(s, Mouse::Release);
    }

    fs::path dir = folder.Home() / "player";
    std::unique_ptr<PUZZLE_SAVEPANEL> panel;
};

}  // namespace

TEST(SavePercent, WholeWhenEveryJoinIsMadeNoneBelowTwoPieces) {
    struct Case {
        int joins, pieces, percent;
    };
    // The table bears out joins + 1 placed pieces out of pieces: 50 of 100 gives 51, and 1 of 2
    // gives 100. Results are held to 0..100, so 500 gives 100 and -5 gives 0. Fewer than two
    // pieces gives -1.
    const Case cases[] = {
        {0, 100, 0},  {50, 100, 51}, {99, 100, 100}, {1, 2, 100}, {500, 100, 100},
        {-5, 100, 0}, {0, 1, -1},    {3, 1, -1},     {0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GAME::SavePercent(c.joins, c.pieces), c.percent) << c.joins << " of " << c.pieces;
}

TEST_F(SavePanelTest, NumberedSavesFillSpreadsOfEight) {
    struct Case {
        int saves, pages;
    };
    // Nine saves need two spreads of eight; zero and one save stay on a single spread.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{9, 2}}) {
        SCOPED_TRACE(c.saves);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Not saves: other names and extensions.
        Write("notes.pzl", Save{}.Xml());
        Write("2.pzl.tmp", Save{}.Xml());
        Write("LC.pzl", "");
        EXPECT_EQ(Fill(c.saves), c.saves);
        ASSERT_EQ(static_cast<int>(panel->vFrameList.size()), c.saves);
        // An empty panel answers -1 from Update; a filled one answers 0.
        EXPECT_EQ(panel->Update(), c.saves == 0 ? -1 : 0);
        if (c.saves == 0) continue;
        EXPECT_EQ(panel->vFrameList[0]->adrSave, Folder() + "1.pzl") << "in the order of their numbers";
        EXPECT_EQ(panel->vFrameList[0]->adrFm, "landscape_lake.png");
        EXPECT_TRUE(panel->vFrameList[0]->rotPZL);
        EXPECT_EQ(panel->forward->active, c.pages > 1);
        EXPECT_FALSE(panel->backward->active);
        if (c.pages == 1) continue;
        // The next spread selects its first save, alone in the first place.
        EXPECT_EQ(ClickOn(*panel->forward), 0);
        EXPECT_EQ(panel->numPage, 1);
        EXPECT_EQ(panel->numpushed, 8);
        EXPECT_EQ(At(*panel->vFrameList[8]), At(*panel->vFrameList[0]));
        EXPECT_FALSE(panel->forward->active);
        EXPECT_TRUE(panel->backward->active);
        ClickOn(*panel->backward);
        EXPECT_EQ(panel->numPage, 0);
        // A press selects; the later of two overlapping thumbnails wins.
        panel->vFrameList[3]->pos = panel->vFrameList[2]->pos;
        Press(*panel->vFrameList[2], Mouse::Press);
        EXPECT_EQ(panel->numpushed, 3);
        Press(*panel->vFrameList[2], Mouse::Release);
        // A refill with fewer saves brings the selection back into the list.
        ClickOn(*panel->forward);
        // Every save but 1.pzl goes while index 8 on spread 1 is selected. The refill must then
        // pull the selection and the page back to 0.
        for (int i = 2; i <= c.saves; ++i) fs::remove(dir / (std::to_string(i) + ".pzl"));
        ASSERT_EQ(Refill(), 1);
        EXPECT_EQ(panel->numpushed, 0);
        EXPECT_EQ(panel->numPage, 0);
        EXPECT_NE(panel->Selected(), nullptr);
    }
}

TEST_F(SavePanelTest, PercentageFromTheJoinsAndThePieceCount) {
    struct Case {
        int min, joins, percent;
    };
    const Case cases[] = {
        {5, 0, 0},
        {5, 40, 100},  // more joins than the picture has pieces
        {1, 0, -1},        // a single piece: nothing to show
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << " " << c.joins);
        // Designated initializers leave every other field at its default.
        Write("1.pzl", Save{.min = c.min, .joins = c.joins}.Xml());
        ASSERT_EQ(Refill(), 1);
        const FRAME_INFO& info = panel->vFrameList[0]->info;
        EXPECT_EQ(info._percent, c.percent);
        EXPECT_EQ(info.widthPercent > 0, c.percent >= 0);
    }
}

TEST_F(SavePanelTest, DamagedSaveIsGreyedWithItsReasonAndNeverTouched) {
    struct Case {
        const char* what;
        std::string text;
    };
    // Each damaged text covers one way a save can fail to load: unreadable XML, a wrong root,
    // paths that leave the pack, missing files, or impossible counts.
    const Case cases[] = {
        {"not XML", "<Save ImgAdr="},
        {"empty", ""},
        {"foreign root", Save{.root = "Profile"}.Xml()},
        {"picture outside its pack", Save{.picture = "../landscape_lake.png"}.Xml()},
        {"thumbnail in a folder", Save{.small = "x/landscape_lake_pre.png"}.Xml()},
        {"not an image pack", Save{.pack = C_NAME_PACK_GUI}.Xml()},
        {"no such picture", Save{.picture = "landscape_nowhere.png"}.Xml()},
        {"no such thumbnail", Save{.small = "landscape_nowhere_pre.png"}.Xml()},
        {"no pieces", Save{.min = 0}.Xml()},
        {"fewer than no hints", Save{.hints = -4}.Xml()},
        {"the picture already whole", Save{.loose = 0}.Xml()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write("1.pzl", Save{}.Xml());
        Write("2.pzl", c.text);
        // The damaged 2.pzl is still listed, after the good 1.pzl.
        ASSERT_EQ(Refill(), 2) << "listed with the good one";
        const FRAME& bad = *panel->vFrameList[1];
        EXPECT_FALSE(bad.fault.empty());
        EXPECT_TRUE(panel->vFrameList[0]->fault.empty());
        EXPECT_LT(bad.info._percent, 0);
        game.recorder().Clear();
        panel->Render();
        // Exactly one primitive is drawn with the damaged frame's texture in grey 0xFF707070.
        int greyed = 0;
        for (const ZOT::RecordedPrimitive& p : Drawn())
            greyed += p.texture == bad.GetTexture() && p.colour == 0xFF707070u;
        EXPECT_EQ(greyed, 1);
        // Selected, it is not started; nothing the panel does rewrites it.
        ClickOn(bad);
        EXPECT_EQ(panel->numpushed, 1);
        EXPECT_EQ(panel->Selected(), nullptr);
        for (int i = 0; i < 3; ++i) panel->Update();
        Refill();
        // After updates and a refill the file's bytes still match the damaged text exactly.
        EXPECT_EQ(Read(dir / "2.pzl"), c.text);
    }
}

TEST_F(SavePanelTest, TrashDeletesTheSelectedSaveAndTheSelectionMovesBack) {
    struct Case {
        int saves, selected;
        int result;  // of the trash button's step
        int selectedAfter, pageAfter;
    };
    const Case cases[] = {
        {9, 8, -1, 7, 0},  // the only save of the second spread
        {3, 0, -1, 0, 0},  // the first: the next moves into its place
        {3, 2, -1, 1, 0},
        {1, 0, -1, 0, 0},  // the last one: the tab goes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saves << " saves, deleting " << c.selected);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_EQ(Fill(c.saves), c.saves);
        while (panel->numPage * 8 + 7 < c.selected) ClickOn(*panel->forward);
        const std::string deleted = panel->vFrameList[static_cast<std::size_t>(c.selected)]->adrSave;
        // The path of the save after the deleted one, or empty when the deleted one was last.
        const std::string next =
            c.selected + 1 < c.saves ? panel->vFrameList[static_cast<std::size_t>(c.selected) + 1]->adrSave : "";
        ClickOn(*panel->vFrameList[static_cast<std::size_t>(c.selected)]);
        // A delete that succeeds answers -1 from the trash button's step.
        EXPECT_EQ(ClickOn(*panel->del), c.result);
        EXPECT_FALSE(fs::exists(deleted));
        ASSERT_EQ(static_cast<int>(panel->vFrameList.size()), c.saves - 1);
        // With the last save gone the panel is empty, and Update answers -1.
        if (c.saves == 1) {
            EXPECT_EQ(panel->Update(), -1);
            continue;
        }
        EXPECT_EQ(panel->numpushed, c.selectedAfter);
        EXPECT_EQ(panel->numPage, c.pageAfter);
        if (!next.empty()) {
            EXPECT_EQ(panel->vFrameList[static_cast<std::size_t>(c.selected)]->adrSave, next);
        }
        // At most eight saves are left after a delete (nine minus one), so there is no second
        // spread to page to.
        EXPECT_FALSE(panel->forward->active);
        // The owner reloads; the selection stays where the delete left it.
        Refill();
        EXPECT_EQ(panel->numpushed, c.selectedAfter);
    }
}

TEST_F(SavePanelTest, FailedDeleteKeepsTheThumbnail) {
    struct Case {
        const char* what;
        bool readOnlyFolder;
    };
    // A delete fails either because the folder forbids removing entries or because 2.pzl is a
    // folder with something inside it.
    for (const Case c : {Case{"read-only folder", true}, Case{"a folder named like a save", false}}) {
        SCOPED_TRACE(c.what);
        if (c.readOnlyFolder && geteuid() == 0) continue;  // permissions do not bind root
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write("1.pzl", Save{}.Xml());
        if (c.readOnlyFolder)
            Write("2.pzl", Save{}.Xml());
        else
            fs::create_directories(dir / "2.pzl" / "inside");
        ASSERT_EQ(Refill(), 2);
        // The folder is made read-only only after the refill has read it. It is made writable
        // again before the checks, so remove_all in the next case can work.
        if (c.readOnlyFolder) ::chmod(dir.c_str(), 0555);
        ClickOn(*panel->vFrameList[1]);
        // A delete that fails answers 0 instead of -1.
        EXPECT_EQ(ClickOn(*panel->del), 0);
        ::chmod(dir.c_str(), 0755);
        EXPECT_TRUE(fs::exists(dir / "2.pzl"));
        ASSERT_EQ(panel->vFrameList.size(), 2u);
        EXPECT_EQ(panel->vFrameList[1]->adrSave, Folder() + "2.pzl");
        EXPECT_EQ(panel->numpushed, 1);
    }
}

TEST_F(SavePanelTest, AnOwnPictureThatIsNoPictureTheGameWouldKeepGreysItsSave) {
    const fs::path own = fs::path(GAME::OwnPicturesDir(Folder()));
    const fs::path picture = own / "сад.jpg";
    const std::string good = Jpeg(640, 480);
    struct Case {
        std::string what;
        std::function<bool(const std::string&)> make;
        bool usable;
    };
    // Builds a make function that writes the given bytes to the path and reports success.
    const auto file = [](std::string bytes) {
        return [bytes](const std::string& p) {
            testsupport::WriteBytes(p, bytes);
            return true;
        };
    };
    std::vector<Case> cases = {
        {"the picture kept", file(good), true},
        {"a letter", file("Дорогая бабушка, посылаю фото с дачи!\n"), false},
        {"a picture cut short", file(good.substr(0, good.size() / 2)), false},
        {"a picture too small to cut", file(Jpeg(120, 90)), false},
    };
    // The shared set of cases where no usable file is made is appended, and each of them is
    // expected to be unusable.
    for (const testsupport::NoFile& n : testsupport::NoFiles()) cases.push_back({n.name, n.make, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(own);
        // The small thumbnail is always a valid 200x150 JPEG, so only the main picture changes
        // from case to case.
        testsupport::WriteBytes(own / "сад.mini.jpg", Jpeg(200, 150));
        ASSERT_TRUE(c.make(picture.string()));
        // An empty pack name points the save at the player's own pictures instead of a game pack.
        Write("1.pzl", Save{.picture = "сад.jpg", .small = "сад.mini.jpg", .pack = ""}.Xml());
        testsupport::HangGuard guard({c.what, ""});
        ASSERT_EQ(Refill(), 1);
        const FRAME& save = *panel->vFrameList[0];
        // An unusable own picture gives the damaged-picture text as the fault and leaves nothing
        // to select.
        EXPECT_EQ(save.fault, c.usable ? "" : chTEXT_SAVE_PICTURE_DAMAGED);
        EXPECT_EQ(panel->Selected() != nullptr, c.usable);
    }
}

TEST_F(SavePanelTest, SavesAreReadWhenTheirSpreadIsShown) {
    for (int i = 1; i <= 20; ++i) Write(std::to_string(i) + ".pzl", Save{}.Xml());
    // 18.pzl is overwritten with broken XML, so frame index 17 is the damaged one.
    Write("18.pzl", "<Save ImgAdr=");
    panel->Clear();
    // Fill without Render lists the twenty saves but reads none of them yet.
    ASSERT_EQ(panel->Fill(Folder().c_str()), 20);
    panel->SetPos(1024, 768);
    EXPECT_EQ(panel->vFrameList[0], nullptr) << "nothing is read before the tab shows it";
    EXPECT_EQ(panel->Selected(), nullptr);
    // Counts the frames already read, from the start of the list up to the first empty one.
    const auto read = [&] {
        int n = 0;
        while (n < 20 && panel->vFrameList[static_cast<std::size_t>(n)]) ++n;
        return n;
    };
    panel->Render();
    // Each shown spread reads its eight saves: 8, then 16, then all 20 on the third spread, which
    // holds only four.
    EXPECT_EQ(read(), 8);
    ClickOn(*panel->forward);
    EXPECT_EQ(read(), 16);
    EXPECT_EQ(panel->vFrameList[16], nullptr);
    ClickOn(*panel->forward);
    ASSERT_EQ(panel->numPage, 2);
    EXPECT_EQ(read(), 20);
    // A damaged save on a later spread is greyed with its reason all the same,
    // in the place it would have had.
    const FRAME& bad = *panel->vFrameList[17];
    EXPECT_EQ(bad.fault, "Файл\nповреждён");
    // Index 17 is second on the spread holding 16 to 23, so it sits where index 1 sits on the
    // first spread.
    EXPECT_EQ(At(bad), At(*panel->vFrameList[1]));
    EXPECT_EQ(At(*panel->vFrameList[16]), At(*panel->vFrameList[0]));
}
