// A numbered list of names over a box picture, newest at the top, with one
// selected row marked by a bar. Once the list outgrows the box a vertical scroll
// bar beside it picks the first row shown. The list keeps its own copy of every
// name, so nothing it shows can be freed under it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ST/STO.h"
#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "gfx/HELPERS/ZVSLIDER_E.h"

namespace ZOT {
class ZFONT;
}

class ZLISTBOX : public ZST::STO {
public:
    struct ELEMENT {
        ZOT::ZFONT* font;  // not owned
        std::string string;
        bool pushed = false;  // selected
    };

    // The box picture `box`, the selection bar `stroke`, the scroll bar's strip
    // `track` and its step buttons, all from the current pack. The box is
    // 100 x 100 at (100, 100) until placed; `size` is its width and height in
    // pixels, not a scale.
    ZLISTBOX(const char* box, const char* stroke, const char* track, const char* minus, const char* plus);

    // The box's top-left corner; the scroll bar stands just right of it.
    void SetPos(float x, float y);
    void SetSize(float w, float h) override;
    // Appends `name` and selects it.
    void AddElement(ZOT::ZFONT* font, const char* name);
    // Removes the selected element and selects its neighbour shown below it, or
    // above when it was the bottom row; 1 for an empty list, else 0.
    int DelElement();
    // The selected name, or null for an empty list. Valid until the list changes.
    const char* GetSelectedString() const;
    // Whether some element is exactly `name`.
    bool SearchMatches(const char* name) const;

    // A press, hold or release on a shown row selects it; the scroll bar
    // scrolls. Always 0.
    int Update(int v, float t) override;
    int Render(int v) override;

    int maxEl = 0;     // rows that fit
    int SelectEl = 0;  // index of the selected element
    int firstEl = 0;   // rows scrolled away
    int offset_string = 100, offset_number = 45, offset_list_top = 40, offset_stroke_top = 35;
    int offset_in_list = 0;  // row height: the bar picture's
    int offset_left_list = 210;
    ZOT::ZOTCOLOR color = 0xFFFFFFFFu;  // of the row numbers and names
    std::unique_ptr<ZSPRITE> spr;
    std::unique_ptr<ZSPRITE> stroke;
    std::unique_ptr<ZVSLIDER_E> slider;
    ZOT::ST_INPUT* inp;
    std::vector<ELEMENT> vect;

private:
    // Selects element `index` alone; none when there is no such element.
    void Select(int index);
    int Count() const;
    // The element shown in row `row`, or -1 for a row below the last element.
    int ElementAt(int row) const;
};
