#include "GAME/WINDOWS/FAQ_SCREEN.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "gfx/HELPERS/ZFONT.h"

namespace {

constexpr float kDelay = 3;  // seconds a start-of-puzzle hint waits
constexpr int kGap = 12;     // the least room between a picture and its text

// One picture with its text beside it, at a height given in window heights
// from the centre; the text may sit a few pixels higher than the picture.
struct Row {
    char* const* picture;
    char* const* text;
    float dy;
    int textDy;
};

struct Variant {
    char* const* window;
    float times;   // the head start: past the delay shows the hint at once
    float header;  // the header's height in window heights above the centre
    Row rows[2];
    int rowCount;
};

// chTEXT_FAQ_MOUSE holds the rotation text and chTEXT_FAQ_MOUSE_ROTATION the
// moving one; chFAQ_MOUSE lights the right button, chFAQ_MOUSE_2 the left one.
// A puzzle without rotation explains moving, with the left button lit: telling
// or showing the player to turn pieces that cannot turn would mislead.
const Variant kVariants[] = {
    {&chSTBACK,
     0,
     0.4f,
     {{&chFAQ_MOUSE, &chTEXT_FAQ_MOUSE, -1 / 6.0f, 0}, {&chFAQ_MOUSE_2, &chTEXT_FAQ_MOUSE_ROTATION, 1 / 6.0f, 0}},
     2},
    {&chWINDOWMINI, 0, 0.25f, {{&chFAQ_MOUSE_2, &chTEXT_FAQ_MOUSE_ROTATION, 0, 0}}, 1},
    {&chWINDOWMINI, 5, 0.25f, {{&chFAQ_POCKET, &chTEXT_FAQ_POCKET, 0, -20}}, 1},
};

int VariantOf(int typeFaq) { return typeFaq == 0 || typeFaq == 1 ? typeFaq : 2; }

int WidestLine(const ZOT::ZFONT& font, const char* text) {
    int widest = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) widest = std::max(widest, font.GetStringLenght(line.c_str()));
    return widest;
}

}  // namespace

FAQ_SCREEN::FAQ_SCREEN(int typeFaq_, bool asked)
    : ZSPRITE(*kVariants[VariantOf(typeFaq_)].window),
      times(asked ? kDelay + 1 : kVariants[VariantOf(typeFaq_)].times),
      typeFaq(VariantOf(typeFaq_)),
      buttonOk(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)) {
    const Variant& v = kVariants[typeFaq];
    const ZST::iPOINT c = *Game->MS;
    SetPos(c.x, c.y);
    const float X = pos.x, Y = pos.y, W = data.v[3].x, H = data.v[1].y;
    std::unique_ptr<ZSPRITE>* pictures[] = {&bluePic, &bluePic2};
    for (int i = 0; i < v.rowCount; ++i) *pictures[i] = std::make_unique<ZSPRITE>(*v.rows[i].picture);

    // Across: the pictures a quarter of the window left of the centre, the texts
    // an eighth. Where that crowds the row, a text touching its picture or ending
    // nearer the window's right edge than the picture starts from the left one,
    // pictures and texts are centred in the window together instead.
    const int pictureW = bluePic->texture_size.x;
    int pictureX = static_cast<int>(X - W / 4);
    textX = static_cast<int>(X - W / 8);
    int textW = 0;
    for (int i = 0; i < v.rowCount; ++i) textW = std::max(textW, WidestLine(*comix, *v.rows[i].text));
    const int room = textX - (pictureX + pictureW / 2);
    const int left = pictureX - pictureW / 2 - static_cast<int>(X - W / 2);
    const int right = static_cast<int>(X + W / 2) - (textX + textW);
    if (room < kGap || right < left) {
        const int gap = std::max(room, kGap);
        pictureX = static_cast<int>(X) - (pictureW + gap + textW) / 2 + pictureW / 2;
        textX = pictureX + pictureW / 2 + gap;
    }
    for (int i = 0; i < v.rowCount; ++i) (*pictures[i])->SetPos(pictureX, static_cast<int>(Y + v.rows[i].dy * H));

    // The header keeps half a line clear of the top picture.
    const int pictureTop = static_cast<int>(bluePic->pos.y) - bluePic->texture_size.y / 2;
    headerY = std::min(static_cast<int>(Y - v.header * H), pictureTop - big->size);
    buttonOk->SetPos(static_cast<int>(X), static_cast<int>(Y + H * BUTTONSOKANDCANCELINDENTY));
}

int FAQ_SCREEN::Update(int, float) {
    times += Game->GetDt();
    if (!active && times > kDelay && !handBusy) active = true;
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter)) {
        Play(eButton);
        return 1;
    }
    return 0;
}

int FAQ_SCREEN::Render(int) {
    if (!active) return 0;
    const Variant& v = kVariants[typeFaq];
    ZSPRITE::Render(0);
    bluePic->Render(0);
    if (bluePic2) bluePic2->Render(0);
    buttonOk->Render(0);
    // The fonts keep the colours they were last given.
    big->spot = ZOT::ZENUM::MID;
    big->Rende(static_cast<int>(pos.x), headerY, chTEXT_FAQ_HEADER);
    const ZSPRITE* pictures[] = {bluePic.get(), bluePic2.get()};
    for (int i = 0; i < v.rowCount; ++i) {
        comix->spot = ZOT::ZENUM::ML;
        comix->Rende(textX, static_cast<int>(pictures[i]->pos.y) + v.rows[i].textDy, *v.rows[i].text);
    }
    return 0;
}
