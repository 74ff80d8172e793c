// A four-frame button that runs an action when clicked, plays a hover sound once
// each time the mouse comes over it, and shows a tooltip while the mouse rests
// on it. The sound and the tooltip font belong to the owner.
#pragma once

#include <string>

#include "ST/ST_A.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZFONT.h"

namespace ZOT {
using InfernalSpike = void (*)(void*);
}

class BUTTONACT : public ZBUTTONMAP4 {
public:
    using Action = void (*)();

    BUTTONACT(const char* name, Action act);
    BUTTONACT(const char* name, ZOT::InfernalSpike Sp, void* pInfernal);

    // 1 after a click, once the actions have run; else 0.
    int Update(int v, float t) override;
    // The owner calls this after drawing all its buttons, so tips lie above them.
    void RenderTip();
    void SetOver(ZOT::ST_A* sound) { over = sound; }
    // Also takes the tooltip away and re-arms the hover sound.
    void Rest() override;

    ZOT::ST_A* over = nullptr;  // hover sound; null keeps the button silent
    ZOT::ZFONT* font = nullptr;  // tooltip font; null shows no tooltip
    bool bShershe = false;       // the hover sound has played for this visit
    Action act = nullptr;
    ZOT::InfernalSpike Sp = nullptr;
    void* pInfernal = nullptr;
    float timerTT = 0;
    std::string hint;  // tooltip text, UTF-8; empty shows no tooltip
    bool ShowToolTip = false;
    ZOT::ZOTCOLOR hintColor = 0x88000000u;
    ZOT::ZOTCOLOR hintBrdrCol = 0xFFFFCC00u;
    // Light on the dark box, whatever colour the shared font was left in.
    ZOT::ZOTCOLOR hintFontCol = 0xFFFFFFFFu;

private:
    // Hover sound once per visit: played on entering, re-armed on leaving.
    void Shershe();
    void NoShershe() { bShershe = false; }
};
