// The game's small windows on the headless engine with the recording renderer,
// built from the generated game data: the real window, button and trophy
// pictures from their packs. Text is drawn in square test fonts, so where a
// text stands and how its lines run can be read from the glyphs drawn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "ST/ST_A.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/gfx/HeadlessGame.h"
#include "tests/support/SharedObjects.h"

namespace ZOT {
class ZFONT;
}
class ZSPRITE;

class WindowsTest : public ::testing::Test {
protected:
    static constexpr int kGlyph = 10;  // every glyph's width and height

    enum class Mouse { None, Press, Release };
    // One text line as drawn: its first glyph's top-left corner and its length.
    struct Line {
        int x, y, glyphs;
        bool operator==(const Line&) const = default;
        friend void PrintTo(const Line& l, std::ostream* os) {
            *os << l.glyphs << " glyphs from (" << l.x << ", " << l.y << ")";
        }
    };
    using Point = std::pair<float, float>;

    void SetUp() override;
    void TearDown() override;

    // One logic step as the engine orders it: the events arrive (the mouse moves
    // to (x, y), the button and the keys go down), `update` runs, the input ages.
    template <class Update>
    int Step(int x, int y, Mouse m, const std::vector<int>& keys, Update&& update) {
        input().EventMouseMove(x, y);
        if (m != Mouse::None) input().EventMouseLkm(m == Mouse::Press);
        for (int k : keys) input().EventKeyDown(k);
        const int r = update();
        input().Update(0);
        return r;
    }
    // Where a sprite stands; layouts truncate, so expected points are whole.
    static Point At(const ZSPRITE& s);
    static Point Pt(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
    void KeyUp(int code) { input().EventKeyUp(code); }
    // What GetDt() reports from now on.
    void SetDt(float dt) { game.game->jtime.deltaTime = dt; }
    ZOT::ST_INPUT& input() { return *game.game->GetInput(); }
    const std::vector<ZOT::RecordedPrimitive>& Drawn() { return game.recorder().Primitives(); }
    // The lines `font` drew since the recorder was last cleared, in drawing order.
    std::vector<Line> Lines(const ZOT::ZFONT* font);
    // How the lines of `text` run when drawn from (x, y) in a square font.
    static std::vector<Line> Lines(const char* text, int x, int y);
    // A question's one line of `glyphs` stands in the room right of its picture
    // and above its buttons, about centred across that room.
    static void ExpectBesidePicture(const std::vector<Line>& lines, int glyphs, const ZSPRITE& window,
                                    const ZSPRITE& picture, const ZBUTTONMAP4& ok);
    // The pixels of the picture `name` in a pack.
    static std::vector<std::uint32_t> Pixels(const char* pack, const char* password, const char* name);
    // How many button sounds are playing: each click starts one that lasts.
    int Clicks() const;

    HeadlessGame game{1024, 768, false};
    testsupport::GameFolder folder{false};
    std::optional<testsupport::SharedObjects> shared;

private:
    std::unique_ptr<ZOT::ST_A> click;
};
