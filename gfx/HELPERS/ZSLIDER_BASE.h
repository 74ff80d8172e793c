// What horizontal and vertical sliders share: a track drawn from one picture
// strip of four equal frames side by side (start cap, track, end cap, thumb), a
// thumb the mouse drags along it, and steps asked for by a press on a cap or,
// when the slider has them, by its minus and plus buttons: a click steps once,
// a button held down steps again and again after a short pause.
// Lengths run along the track: x for a horizontal slider, y for a vertical one,
// which draws the same pieces turned a quarter turn clockwise.
#pragma once

#include <memory>

#include "ST/ST_INPUT.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {

class ZSLIDER_BASE : public ZSPRITE {
public:
    struct SLIDER {
        float x = 0, y = 0;  // the thumb's centre
        float r = 0;         // a press closer than this grabs the thumb
    };

    // 1 when a drag moved the thumb or a step changed the value, else 0.
    int Update(int v, float t) override;
    // The two caps, the track, the thumb, then the buttons.
    int Render(int v) override;
    int Message(int) override { return 1; }

    // The start of the track (the first cap's centre); thumb and buttons follow.
    void SetPos(int x, int y);
    void SetTotalSize(float t);
    // The value is kept inside the new range.
    void SetMax(float v);

    float posX = 100, posY = 100;
    float totalSize = 0;  // from the first cap's centre to the last cap's centre
    float MIN = 0, MAX = 100;
    float VALUE = 0;      // the thumb's place in percent of its travel
    float REALVALUE = 0;  // the value, MIN to MAX
    float dVALUE = 0;     // VALUE before the last drag step
    float stepSize = 1;   // value units a step moves
    bool MousState = false;  // the thumb is held
    float width = 0, height = 0;  // the whole strip
    SLIDER slider;
    ST_INPUT* inp = nullptr;
    // The step buttons; plain sliders step from presses on their caps instead.
    std::unique_ptr<ZBUTTONMAP4> btnMinus, btnPlus;

protected:
    ZSLIDER_BASE(const char* name, bool vertical);

    void AddButtons(const char* minus, const char* plus);
    // Thumb and value from a place in percent of the travel, kept within 0..100.
    void SetPercent(float p);
    // Thumb and place from a value, kept within MIN..MAX.
    void SetReal(float v);

private:
    // The steps asked for in this step of the loop: negative down, positive
    // up, 0 for none.
    int StepAsked();
    // The same from the minus and plus buttons: one for a click, and for a
    // button held beyond the pause, as many as its time held has earned.
    int ButtonStep();
    float InRange(float v) const;
    // How far the thumb's centre can move.
    float Travel() const;
    // The point `d` along the track from its start.
    ZST::fPOINT At(float d) const;
    void PlaceThumb();
    void PlaceButtons();
    // One frame of the strip, `length` long, its hot spot `hot` along it.
    void DrawPiece(int frame, ZST::fPOINT at, float length, float hot);

    const bool vertical;
    int heldSide = 0;       // the button held down: -1 minus, 1 plus, 0 none
    float heldFor = 0;      // seconds it has been held, less the repeats made
    bool repeated = false;  // the held button has stepped already
};

}  // namespace ZOT
