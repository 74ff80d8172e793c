#include "gfx/HELPERS/ZLISTBOX.h"

#include <algorithm>

#include "ST/ST_GAME.h"
#include "gfx/HELPERS/ZFONT.h"
#include "ST/Log.h"

using namespace ZOT;

ZLISTBOX::ZLISTBOX(const char* box, const char* stroke_, const char* track, const char* minus, const char* plus)
    : spr(std::make_unique<ZSPRITE>(box)),
      stroke(std::make_unique<ZSPRITE>(stroke_)),
      slider(std::make_unique<ZVSLIDER_E>(track, minus, plus)),
      inp(GetGame()->GetInput()) {
    spr->SetHotSpot(0, 0);
    offset_in_list = static_cast<int>(stroke->data.v[1].y);
    SetSize(100, 100);
    SetPos(100, 100);
    slider->SetMaxMin(0, 0);
}

void ZLISTBOX::SetPos(float x, float y) {
    pos = ZST::fPOINT(x, y);
    spr->pos = pos;
    // Just right of the box, the top cap level with the box's top.
    slider->SetPos(static_cast<int>(x + size.x + slider->height / 2), static_cast<int>(y + slider->width / 8));
}

void ZLISTBOX::SetSize(float w, float h) {
    size = ZST::fPOINT(w, h);
    spr->SetSizePix(static_cast<int>(w), static_cast<int>(h));
    SetPos(pos.x, pos.y);
    slider->SetTotalSize(0.6f * h);
}

void ZLISTBOX::Select(int index) {
    for (ELEMENT& e : vect) e.pushed = false;
    SelectEl = index;
    if (index >= 0 && index < Count()) vect[static_cast<std::size_t>(index)].pushed = true;
}

void ZLISTBOX::AddElement(ZFONT* font, const char* name) {
    vect.push_back(ELEMENT{font, name ? name : "", false});
    Select(Count() - 1);
    ZOT::LogDebug("Element added %d\n", SelectEl);
}

int ZLISTBOX::DelElement() {
    if (GetSelectedString() == nullptr) return 1;
    vect.erase(vect.begin() + SelectEl);
    if (slider->GetValue() > slider->MIN) slider->SetValue(static_cast<float>(slider->GetValue() - 1));
    // The neighbour shown below, or above when the bottom row went; an empty
    // list has nothing selected.
    Select(std::min(SelectEl > 0 ? SelectEl - 1 : 0, Count() - 1));
    return 0;
}

const char* ZLISTBOX::GetSelectedString() const {
    if (SelectEl < 0 || SelectEl >= Count()) return nullptr;
    return vect[static_cast<std::size_t>(SelectEl)].string.c_str();
}

bool ZLISTBOX::SearchMatches(const char* name) const {
    return name && std::any_of(vect.begin(), vect.end(), [&](const ELEMENT& e) { return e.string == name; });
}

int ZLISTBOX::Count() const { return static_cast<int>(vect.size()); }

int ZLISTBOX::ElementAt(int row) const { return Count() - 1 - row - firstEl; }

int ZLISTBOX::Update(int, float) {
    // Rows that fit whole: a row is a bar's height centred on its text line, and
    // the last one must not reach over the box's lower edge.
    const int rowsHeight = static_cast<int>(spr->data.v[1].y) - offset_list_top + offset_in_list / 2;
    maxEl = offset_in_list > 0 ? std::max(0, rowsHeight / offset_in_list) : 0;
    slider->SetMax(static_cast<float>(std::max(0, Count() - maxEl)));
    if (maxEl < Count()) slider->Update(0, 0);
    firstEl = slider->GetValue();
    if (inp->Lkm() == 0) return 0;
    // A row takes presses where it is drawn: a bar's height centred on its text.
    const int barW = static_cast<int>(stroke->data.v[3].x);
    const int top = static_cast<int>(pos.y) + offset_list_top - offset_in_list / 2;
    for (int row = 0; row < maxEl && ElementAt(row) >= 0; ++row) {
        if (inp->IsMouseInFrame(static_cast<int>(pos.x), top + row * offset_in_list, barW, offset_in_list))
            Select(ElementAt(row));
    }
    return 0;
}

int ZLISTBOX::Render(int) {
    spr->Render(0);
    slider->Render(0);
    for (int row = 0; row < maxEl && ElementAt(row) >= 0; ++row) {
        const ELEMENT& e = vect[static_cast<std::size_t>(ElementAt(row))];
        if (e.pushed)
            stroke->Render(pos.x + static_cast<float>(offset_left_list),
                           pos.y + static_cast<float>(row * offset_in_list + offset_stroke_top));
        if (!e.font) continue;
        const int y = static_cast<int>(pos.y) + offset_list_top + row * offset_in_list;
        e.font->SetColor(static_cast<int>(color));
        e.font->spot = ZENUM::ML;
        e.font->Render(static_cast<int>(pos.x) + offset_number, y, "%i", Count() - ElementAt(row));
        // A name is a folder's name and may hold '%': drawn as text, never as a format.
        e.font->spot = ZENUM::ML;
        e.font->Rende(static_cast<int>(pos.x) + offset_string, y, e.string.c_str());
    }
    if (!vect.empty() && vect.front().font) vect.front().font->SetColor(static_cast<int>(0xFFFFFFFFu));
    return 0;
}
