// The text box a player's name is typed into: what the filter lets in, however
// the text arrives, the length limit and how a full box shows it, the caret
// under keys and clicks, and what is drawn, letter by letter at the font's
// widths.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gfx/HELPERS/ZFONT.h"
#include "gfx/HELPERS/ZTEXTBOX.h"
#include "tests/gfx/TestPictures.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;

namespace {

constexpr int kBackspace = 0x08, kLeft = 0x25, kRight = 0x27, kDelete = 0x2E;

// A 400-pixel box at (100, 100) typing in 20-pixel square glyphs: 19 cells of
// text after a 20-pixel margin.
class TextBoxTest : public WidgetTest {
protected:
    std::unique_ptr<ZTEXTBOX> Box(ZFONT* f) {
        auto b = std::make_unique<ZTEXTBOX>(Picture(400, 60).c_str(), f);
        b->SetWidth(400);
        b->SetPos(100, 100);
        return b;
    }
    // Text that arrives as one event, like an input method's commit or a paste.
    int Type(ZTEXTBOX& b, std::u16string_view text) {
        input().EventText(text);
        return Update(b);
    }
    // A key pressed and released, with the text the keyboard layout typed for it.
    int Key(ZTEXTBOX& b, int vk, std::u16string text = {}) {
        input().SetTypedText(text.data(), static_cast<int>(text.size()));
        input().EventKeyDown(vk);
        const int r = Update(b);
        input().EventKeyUp(vk);
        input().Update(0);
        return r;
    }
    int Update(ZTEXTBOX& b) {
        const int r = b.Update(0, 0);
        input().Update(0);
        return r;
    }
    int Click(ZTEXTBOX& b, int x, int y) {
        WidgetTest::Step(x, y, Btn::Down, [&] { return b.Update(0, 0); });
        return WidgetTest::Step(x, y, Btn::Up, [&] { return b.Update(0, 0); });
    }

    std::unique_ptr<ZFONT> font{SquareFont(game.dir(), 20)};
    std::unique_ptr<ZTEXTBOX> box = Box(font.get());
};

}  // namespace

TEST_F(TextBoxTest, TypedTextIsFilteredOneCharacterAtATime) {
    EXPECT_EQ(box->sizeFont, 20);
    EXPECT_EQ(box->maxEl, 19);
    EXPECT_EQ(box->height, 34);
    struct Case {
        const char* what;
        std::u16string typed, kept;
    };
    const Case cases[] = {
        {"Latin letters and digits", u"Masha1984", u"Masha1984"},
        {"Cyrillic letters", u"ЁжикЪ", u"ЁжикЪ"},
        {"hyphen, low line and parentheses", u"-_()", u"-_()"},
        {"a paste of mixed text", u"a/b c.д%е..\\ж", u"abcдеж"},
        {"a name that would climb out of the folder", u"../..", u""},
        {"a character beyond 16 bits, as its surrogate pair", u"x\U0001F600y", u"xy"},
        {"half a surrogate pair", u"x\xD83Dy\xDE00", u"xy"},
        {"control characters", u"a\tb\nc\x7F\x85", u"abc"},
        // Each would make a second player who looks like the first.
        {"direction overrides and isolates", u"\u202Eам\u202Cаш\u2067а\u2069", u"амаша"},
        {"byte-order mark, zero-width space and joiner, soft hyphen", u"\uFEFFМа\u200Bш\u200Dа\u00AD", u"Маша"},
        {"spaces of other scripts", u"Ма\u00A0ша\u3000", u"Маша"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->DelAllElement();
        EXPECT_EQ(Type(*box, c.typed), ZTEXTBOX::TYPED);
        EXPECT_EQ(box->TextBoxStr, c.kept);
        EXPECT_EQ(box->myinsert.Index, static_cast<int>(c.kept.size()));
    }
    // Each refused character alone, and through a key press as well.
    for (const char16_t c : std::u16string(u" .%'*^&,=+\"|!@$#№<>:;/?\\`~[]{}")) {
        SCOPED_TRACE(static_cast<int>(c));
        box->DelAllElement();
        EXPECT_EQ(Type(*box, std::u16string(1, c)), ZTEXTBOX::TYPED);
        EXPECT_EQ(Key(*box, 0x41, std::u16string(1, c)), ZTEXTBOX::TYPED);
        EXPECT_TRUE(box->TextBoxStr.empty());
    }
    // Key presses add up within a step; the name comes out as UTF-8.
    box->DelAllElement();
    for (const char16_t c : std::u16string(u"Маша")) {
        input().SetTypedText(&c, 1);
        input().EventKeyDown(0x41);
    }
    EXPECT_EQ(Update(*box), ZTEXTBOX::TYPED);
    EXPECT_EQ(box->GetString(), "Маша");
    EXPECT_EQ(Update(*box), ZTEXTBOX::NONE) << "nothing typed in this step";
}

TEST_F(TextBoxTest, LengthFollowsTheWidthAndAFontWithoutSizeTakesNothing) {
    EXPECT_EQ(Type(*box, std::u16string(25, u'я')), ZTEXTBOX::TYPED);
    EXPECT_EQ(box->TextBoxStr, std::u16string(19, u'я'));
    EXPECT_EQ(Type(*box, u"b"), ZTEXTBOX::TYPED) << "the 20th is refused";
    EXPECT_EQ(box->TextBoxStr.size(), 19u);

    box->DelAllElement();
    box->SetWidth(100);
    EXPECT_EQ(box->maxEl, 4);
    Type(*box, u"abcdef");
    EXPECT_EQ(box->TextBoxStr, u"abcd");

    // An empty font and a font of size 0 have no size: nothing fits, nothing divides by zero.
    std::unique_ptr<ZFONT> sizeless(SquareFont(game.dir(), 20));
    sizeless->size = 0;
    for (ZFONT* f : {static_cast<ZFONT*>(nullptr), sizeless.get()}) {
        auto b = Box(f);
        EXPECT_EQ(b->sizeFont, 0);
        EXPECT_EQ(b->maxEl, 0);
        EXPECT_EQ(Type(*b, u"ab"), ZTEXTBOX::TYPED);
        EXPECT_TRUE(b->TextBoxStr.empty());
        b->SetHeigth(34);
        Click(*b, 300, 110);
        EXPECT_EQ(b->myinsert.Index, 0);
        b->Render(0);
    }
}

TEST_F(TextBoxTest, KeysMoveTheCaretAndDeleteAroundIt) {
    EXPECT_EQ(Key(*box, kBackspace), ZTEXTBOX::BACKSPACE) << "at the start: nothing to remove";
    EXPECT_EQ(Key(*box, kDelete), ZTEXTBOX::DEL);
    EXPECT_TRUE(box->TextBoxStr.empty());
    Type(*box, u"ac");
    EXPECT_EQ(Key(*box, kDelete), ZTEXTBOX::DEL) << "at the end: nothing to remove";
    EXPECT_EQ(box->TextBoxStr, u"ac");
    Key(*box, kLeft);
    Type(*box, u"b");
    EXPECT_EQ(box->TextBoxStr, u"abc");
    EXPECT_EQ(box->myinsert.Index, 2);
    Key(*box, kLeft);
    Key(*box, kLeft);
    Key(*box, kLeft);
    EXPECT_EQ(box->myinsert.Index, 0) << "the caret stops at the start";
    EXPECT_EQ(Key(*box, kBackspace), ZTEXTBOX::BACKSPACE);
    EXPECT_EQ(box->TextBoxStr, u"abc");
    EXPECT_EQ(Key(*box, kDelete), ZTEXTBOX::DEL);
    EXPECT_EQ(box->TextBoxStr, u"bc");
    for (int i = 0; i < 4; ++i) Key(*box, kRight);
    EXPECT_EQ(box->myinsert.Index, 2) << "and at the end";
    EXPECT_EQ(Key(*box, kBackspace), ZTEXTBOX::BACKSPACE);
    EXPECT_EQ(box->TextBoxStr, u"b");
}

TEST_F(TextBoxTest, AClickPlacesTheCaretOrTakesTheFocusAway) {
    Type(*box, u"abcd");
    struct Case {
        int x;
        int index;
    };
    // Letters start at 120 and are drawn 16 wide, as the font's 16-pixel page
    // holds them; the text ends at 184.
    const Case cases[] = {{105, 0}, {127, 0}, {129, 1}, {145, 2}, {183, 4}, {184, 4}, {480, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        box->myinsert.Index = 3;
        Click(*box, c.x, 110);
        EXPECT_EQ(box->myinsert.Index, c.index);
        EXPECT_TRUE(box->enable);
    }
    Click(*box, 300, 300);
    EXPECT_FALSE(box->enable);
    EXPECT_EQ(Type(*box, u"e"), ZTEXTBOX::NONE) << "without the focus nothing is typed";
    EXPECT_EQ(Key(*box, kBackspace), ZTEXTBOX::NONE);
    EXPECT_EQ(box->TextBoxStr, u"abcd");
    Click(*box, 300, 110);
    EXPECT_TRUE(box->enable);
    Type(*box, u"e");
    EXPECT_EQ(box->TextBoxStr, u"abcde");
}

TEST_F(TextBoxTest, LettersFollowEachOtherAndTheCaretBlinks) {
    Type(*box, u"ab");
    box->myinsert.Index = 1;
    const auto drawn = [&] {
        game.recorder().Clear();
        box->Render(0);
        std::vector<std::pair<int, int>> corners;
        for (const auto& p : Drawn())
            corners.emplace_back(static_cast<int>(p.corners[0].x), static_cast<int>(p.corners[0].y));
        return corners;
    };
    // The box, the letters at 120 and 136, then the caret after the first;
    // the text stands in the middle of the box's height: 100 + (34 - 20) / 2.
    using Corners = std::vector<std::pair<int, int>>;
    EXPECT_EQ(drawn(), (Corners{{100, 100}, {120, 107}, {136, 107}, {136, 107}}));
    SetDt(0.6f);
    Update(*box);
    EXPECT_EQ(drawn(), (Corners{{100, 100}, {120, 107}, {136, 107}})) << "the caret's hidden half second";
    SetDt(0.5f);
    Update(*box);
    SetDt(0.1f);
    Update(*box);
    EXPECT_EQ(drawn().size(), 4u) << "and shown again";
}

TEST_F(TextBoxTest, LettersStandAtTheFontsOwnWidthsAndClicksFindThem) {
    // 'i' 6 wide, 'm' 24 and the caret 4, 2 pixels between letters, in a
    // 20-pixel font.
    ASSERT_TRUE(WritePng(game.dir() / "page.png", 64, 32, Solid(64, 32, 0xFFFFFFFFu)));
    std::ofstream(game.dir() / "narrow.fnt")
        << FntXml(20, (game.dir() / "page.png").string(),
                  {{'i', 0, 0, 6, 20, 0}, {'m', 6, 0, 24, 20, 0}, {'|', 30, 0, 4, 20, 0}}, 3);
    ZFONT narrow((game.dir() / "narrow.fnt").c_str(), 0);
    narrow.letterspace = 2;
    auto b = Box(&narrow);
    Type(*b, u"mim");
    EXPECT_EQ(b->XOf(1), 26);
    EXPECT_EQ(b->XOf(3), 60);
    game.recorder().Clear();
    b->Render(0);
    std::vector<int> lefts;
    for (const auto& p : Drawn()) lefts.push_back(static_cast<int>(p.corners[0].x));
    // The box, then "m" "i" "m" from the 20-pixel margin, then the caret after them.
    EXPECT_EQ(lefts, (std::vector<int>{100, 120, 146, 154, 180}));
    struct Case {
        int x;
        int index;
    };
    // A letter's left half puts the caret before it, its right half after it.
    const Case cases[] = {{125, 0}, {140, 1}, {149, 1}, {151, 2}, {170, 3}, {300, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Click(*b, c.x, 110);
        EXPECT_EQ(b->myinsert.Index, c.index);
    }
}

TEST_F(TextBoxTest, AFullBoxIsTintedForAMomentUntilALetterGoes) {
    box->SetWidth(100);  // four letters
    const auto tint = [&] {
        game.recorder().Clear();
        box->Render(0);
        return Drawn().front().colour;
    };
    const ZOTCOLOR plain = tint();
    Type(*box, u"abcd");
    EXPECT_FALSE(box->ShowsFull()) << "full, but nothing was refused yet";
    SetDt(0.01f);
    Type(*box, u"e");
    EXPECT_TRUE(box->ShowsFull());
    EXPECT_NE(tint(), plain);
    SetDt(1.6f);
    Update(*box);
    EXPECT_FALSE(box->ShowsFull()) << "a moment later it looks as before";
    EXPECT_EQ(tint(), plain);
    SetDt(0.01f);
    Type(*box, u"f");
    ASSERT_TRUE(box->ShowsFull());
    Key(*box, kBackspace);
    EXPECT_FALSE(box->ShowsFull()) << "room again";
    EXPECT_EQ(box->TextBoxStr, u"abc");
    SetDt(0);
}
