#include "gfx/HELPERS/BOTTONATION.h"

#include "ST/ST_GAME.h"

using namespace ZOT;

BUTTONACT::BUTTONACT(const char* name, Action act_) : ZBUTTONMAP4(name), act(act_) { Activate(true); }

BUTTONACT::BUTTONACT(const char* name, InfernalSpike Sp_, void* pInfernal_)
    : ZBUTTONMAP4(name), Sp(Sp_), pInfernal(pInfernal_) {
    Activate(true);
}

int BUTTONACT::Update(int, float) {
    if (!hint.empty() && font) {
        // The state the previous step left: a tip appears from the second step
        // of hovering and goes one step after the mouse has left.
        if (state == 1) {
            timerTT += GetGame()->GetDt();
            if (timerTT > 0) {
                ShowToolTip = true;
                timerTT = 0;
            }
        } else {
            ShowToolTip = false;
        }
    }
    const int r = ZBUTTONMAP4::Update(0, 0);
    if (state == 1) {
        if (!bShershe) Shershe();
    } else {
        NoShershe();
    }
    if (r != 1) return 0;
    if (act) act();
    if (Sp) Sp(pInfernal);
    return 1;
}

void BUTTONACT::Rest() {
    ZBUTTONMAP4::Rest();
    ShowToolTip = false;
    timerTT = 0;
    NoShershe();
}

void BUTTONACT::Shershe() {
    if (over) over->Render(0);
    bShershe = true;
}

void BUTTONACT::RenderTip() {
    if (!ShowToolTip) return;
    const int L = font->GetStringLenght(hint.c_str());
    const float T = pos.y - size.y * static_cast<float>(wh.y) / 2;  // the button's top edge
    const float F = static_cast<float>(font->size);
    const int x1 = static_cast<int>(pos.x - static_cast<float>(L / 2)) - 5;
    const int x2 = static_cast<int>(static_cast<float>(L / 2) + pos.x + 8) + 5;
    const int y1 = static_cast<int>(T - F * 1.4f / 2);
    const int y2 = static_cast<int>(T + F * 1.8f / 2);
    zot->RenderBox(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2),
                   hintBrdrCol, hintColor);
    font->spot = ZENUM::MID;
    const int colour = font->GetColor();
    font->SetColor(static_cast<int>(hintFontCol));
    // Drawn as plain text: a hint is data from the string table, never a format.
    font->Rende(static_cast<int>(pos.x), static_cast<int>(T), hint.c_str());
    font->SetColor(colour);
}
