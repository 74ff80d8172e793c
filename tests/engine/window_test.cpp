/*
 * Drives ZC_APP against the headless platform with a 1920x1080 desktop, checking window placement,
 * full screen, the mapping from screen to logical coordinates, cursor visibility and isys's date
 * text. SetUp makes a fresh app for each test and names it, so the caption is known.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ST/ST_APP.h"
#include "ST/iSys.h"
#include "ST/platform/PlatformHeadless.h"

using namespace ZOT;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        hp = &platform::UseHeadless();
        hp->SetDesktop(1920, 1080);
        app = std::make_unique<ZC_APP>();
        app->fInit("Книга пазлов", nullptr);
    }
    platform::HeadlessPlatform* hp = nullptr;
    std::unique_ptr<ZC_APP> app;
};

TEST_F(WindowTest, WindowedRequestIsCentredWithExactClientSize) {
    app->fResizeWindow(1024, 768, false, true);
    EXPECT_EQ(hp->GetClientSize(), ZST::iPOINT(1024, 768));
    // Centred: (1920-1024)/2 = 448 and (1080-768)/2 = 156.
    EXPECT_EQ(hp->GetWindowPos(), ZST::iPOINT(448, 156));
    EXPECT_FALSE(hp->IsFullScreen());
    EXPECT_EQ(hp->Caption(), "Книга пазлов");
}

TEST_F(WindowTest, FullScreenCoversTheDesktopAndIgnoresStyles) {
    app->fResizeWindow(800, 600, true, false);
    EXPECT_TRUE(hp->IsFullScreen());
    EXPECT_EQ(hp->GetWindowPos(), ZST::iPOINT(0, 0));
    // Full screen takes the desktop size, not the requested 800x600.
    EXPECT_EQ(hp->GetClientSize(), ZST::iPOINT(1920, 1080));
    app->fStyleBorder(false);
    // A border change is refused in full screen: the flag stays set and the mode is kept.
    EXPECT_TRUE(app->border);
    EXPECT_TRUE(hp->IsFullScreen());
}

TEST_F(WindowTest, StretchMappingInFullScreen) {
    app->fResizeWindow(1024, 768, true, true);
    // 1080/768 = 1.40625 scales 1024 to 1440 wide, leaving (1920-1440)/2 = 240 on each side.
    EXPECT_FLOAT_EQ(app->stretchScale, 1080.0f / 768.0f);
    EXPECT_FLOAT_EQ(app->stretchOffset.x, 240.0f);
    EXPECT_FLOAT_EQ(app->stretchOffset.y, 0.0f);
    EXPECT_EQ(app->fGetLogicalPos(ZST::iPOINT(240 + 1440, 1080)), ZST::iPOINT(1024, 768));
    app->fResizeWindow(1024, 768, false, true);
    // Windowed, only the window position is subtracted and the scale is 1.
    EXPECT_EQ(app->fGetLogicalPos(ZST::iPOINT(448 + 10, 156 + 20)), ZST::iPOINT(10, 20));
}

TEST_F(WindowTest, CursorCounterDoesNotNest) {
    // Two hides are undone by one show, so calls set the state rather than count.
    app->fMouseShowEX(false);
    app->fMouseShowEX(false);
    EXPECT_FALSE(hp->IsCursorVisible());
    app->fMouseShowEX(true);
    EXPECT_TRUE(hp->IsCursorVisible());
    app->fMouseShowEX(true);
    app->fMouseShowEX(false);
    EXPECT_FALSE(hp->IsCursorVisible());
}

TEST(iSysTest, DateTextHasNoLeadingZeros) {
    ZST::iPOINT3 d;
    // The pointer form fills d and returns 0; the other returns a new[] buffer that the caller
    // frees.
    EXPECT_EQ(isys.GetData(&d), 0);
    char* text = isys.GetData();
    char expected[15];
    std::snprintf(expected, sizeof expected, "%d:%d:%d", d.x, d.y, d.z);
    EXPECT_STREQ(text, expected);
    EXPECT_GE(d.z, 2024);
    delete[] text;
}
