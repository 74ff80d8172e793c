#include "GAME/WINDOWS/PUZZLE_AUTHORS.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/WIDGETS/CENTRED_TEXT.h"
#include "GAME/WIDGETS/DIALOG_LAYOUT.h"
#include "gfx/HELPERS/ZFONT.h"

namespace GAME {

namespace {

constexpr int kHeaderY = -255;  // the header's middle below the window's centre
constexpr int kMinGap = 4, kMaxGap = 20;  // between groups of the credits

// A group of the credits: a title line in the large font (none when null), then
// two texts in the small one, a role and who filled it. Texts the strings table
// leaves out are skipped.
struct Group {
    const char* title;
    const char* texts[2];
};

bool Shown(const char* text) { return text && *text; }

}  // namespace

PUZZLE_AUTHORS::PUZZLE_AUTHORS()
    : ZSPRITE(chSTBACK),
      bluePic(std::make_unique<ZSPRITE>(chAUTOR_PIC)),
      buttonOk(std::make_unique<ZBUTTONMAP4>(chBUTTON_OK)) {
    CentreOnScreen(*this);
    const float X = pos.x, Y = pos.y, W = data.v[3].x, H = data.v[1].y;
    bluePic->SetPos(static_cast<int>(X - W / 4), static_cast<int>(Y));
    buttonOk->SetPos(static_cast<int>(X), static_cast<int>(Y + H * BUTTONSOKANDCANCELINDENTY));
    LayOutCredits();
}

// The game's name under the header; the makers in a column beside the
// picture, its groups as far apart as the room down to the button allows.
void PUZZLE_AUTHORS::LayOutCredits() {
    const int X = static_cast<int>(pos.x);
    int top = static_cast<int>(pos.y) + kHeaderY + big->size / 2;
    if (Shown(chTEXT_PRODUCT_NAME)) {
        entries.push_back({comix, chTEXT_PRODUCT_NAME, X, top + comix->size / 2});
        top += comix->size;
    }
    const Group groups[] = {
        {chTEXT_AUTHORS_COMPANY_1, {chTEXT_AUTHORS_ARTIST, chTEXT_AUTHORS_ARTIST_NAME}},
        {chTEXT_AUTHORS_COMPANY_2, {chTEXT_AUTHORS_PROGRAMMER, chTEXT_AUTHORS_PROGRAMMER_NAME}},
        {nullptr, {chTEXT_AUTHORS_MANAGER, chTEXT_AUTHORS_MANAGER_NAME}},
        {nullptr, {chTEXT_COPYRIGHT1, chTEXT_COPYRIGHT2}},
        {nullptr, {chTEXT_AUTHORS_FONTS, chTEXT_AUTHORS_FONTS_NAME}},
    };
    const int column = static_cast<int>(pos.x + data.v[3].x / 5);
    // Each entry first gets its place within the groups run together; the gaps
    // between the groups come after.
    const std::size_t first = entries.size();
    std::vector<int> groupOf;
    int height = 0, count = 0;
    const auto add = [&](ZOT::ZFONT* font, const char* text) {
        if (!Shown(text)) return;
        entries.push_back({font, text, column, height + font->size / 2});
        groupOf.push_back(count);
        height += CentredLinesHeight(*font, text);
    };
    for (const Group& g : groups) {
        const std::size_t before = entries.size();
        add(big, g.title);
        for (const char* text : g.texts) add(comix, text);
        if (entries.size() > before) ++count;
    }
    const int bottom = static_cast<int>(buttonOk->pos.y) - buttonOk->wh.y / 2;
    const int room = bottom - top - height;
    const int gap = std::clamp(room / (count + 1), kMinGap, kMaxGap);
    // What is left over centres the column in its room.
    const int start = top + (room - gap * (count - 1)) / 2;
    for (std::size_t i = first; i < entries.size(); ++i) entries[i].y += start + gap * groupOf[i - first];
}

int PUZZLE_AUTHORS::Update(int, float) {
    if (buttonOk->Update(0, 0) == 1 || INPUTNAME->KeyPressed(kKeyEnter)) {
        Play(eButton);
        return 1;
    }
    return 0;
}

int PUZZLE_AUTHORS::Render(int) {
    ZSPRITE::Render(0);
    bluePic->Render(0);
    big->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    comix->SetColor(static_cast<int>(C_FONT_MAIN_COLOR));
    big->spot = ZOT::ZENUM::MID;
    big->Rende(static_cast<int>(pos.x), static_cast<int>(pos.y) + kHeaderY, chTEXT_AUTHORS_HEADER);
    for (const Entry& e : entries) RenderCentredLines(*e.font, e.x, e.y, e.text);
    buttonOk->Render(0);
    return 0;
}

}  // namespace GAME
