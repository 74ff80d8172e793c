#include "GAME/BOARD/PLAY_PANEL.h"


#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/PackScope.h"
#include "ST/Log.h"

namespace {

constexpr int kEscape = 0x1B;
// A button at rest shows this share of its frame; under the mouse it grows to
// twice that.
constexpr double kRest = 0.7;
constexpr double kRise = 45;  // pixels up per unit of nearness
constexpr double kPush = 20;  // pixels aside for the neighbours

using Member = std::unique_ptr<BUTTONACT> PLAY_PANEL::*;

struct Slot {
    Member button;
    char* const* picture;
    char* const* tip;
    double offset;  // from the panel's x
    int code;
    Member left, right;  // pushed aside while this one is hovered
};

// In the order the panel makes, draws and tips them.
constexpr Slot kSlots[] = {
    {&PLAY_PANEL::bnExit, &chBUTTONDOOR, &chTEXT_PLAY_PANEL_EXIT, 341, PLAY_PANEL::EXIT, &PLAY_PANEL::bnSettings,
     nullptr},
    {&PLAY_PANEL::bnBorder, &chBUTTONBORDER, &chTEXT_PLAY_PANEL_BORDER, -85, PLAY_PANEL::BORDER, &PLAY_PANEL::bnMag,
     &PLAY_PANEL::bnHelp},
    {&PLAY_PANEL::bnFrame, &chBUTTONFRAME, &chTEXT_PLAY_PANEL_ISO, -255, PLAY_PANEL::FRAME, &PLAY_PANEL::bnFly,
     &PLAY_PANEL::bnMag},
    {&PLAY_PANEL::bnHelp, &chBUTTONHELP, &chTEXT_PLAY_PANEL_HELP, 0, PLAY_PANEL::HELP, &PLAY_PANEL::bnBorder,
     &PLAY_PANEL::bnSort},
    {&PLAY_PANEL::bnFly, &chBUTTONFLY, &chTEXT_PLAY_PANEL_FLY, -340, PLAY_PANEL::FLY, nullptr, &PLAY_PANEL::bnFrame},
    {&PLAY_PANEL::bnSort, &chBUTTONSORT, &chTEXT_PLAY_PANEL_SORT, 85, PLAY_PANEL::SORT, &PLAY_PANEL::bnHelp, nullptr},
    {&PLAY_PANEL::bnMag, &chBUTTONMAG, &chTEXT_PLAY_PANEL_MAG, -170, PLAY_PANEL::MAG, &PLAY_PANEL::bnFrame,
     &PLAY_PANEL::bnBorder},
    {&PLAY_PANEL::bnSettings, &chBUTTONSETTINGS, &chTEXT_PLAY_PANEL_SETTINGS, 268, PLAY_PANEL::SETTINGS,
     &PLAY_PANEL::bnFaq, &PLAY_PANEL::bnExit},
    {&PLAY_PANEL::bnFaq, &chBUTTONFAQ, &chTEXT_PLAY_PANEL_FAQ, 195, PLAY_PANEL::FAQ, nullptr, &PLAY_PANEL::bnSettings},
};

// The order the dock visits them in (indices into kSlots): a button visited later
// is measured where its neighbours have pushed it.
constexpr int kVisit[] = {8, 7, 6, 5, 4, 3, 1, 0, 2};

}  // namespace

PLAY_PANEL::PLAY_PANEL(const char* name) : ZSPRITE(name), inp(Game->GetInput()) {
    // The top of the picture is a margin the row does not use.
    SetTexelCoord(0, 0.05f, 1, 1);
    {
        GAME::PackScope pack(C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        for (const Slot& s : kSlots) {
            auto b = std::make_unique<BUTTONACT>(*s.picture, nullptr);
            b->hint = *s.tip;
            b->font = comix;
            b->hintColor = 0x88000000u;
            b->hintBrdrCol = 0xFFFFCC00u;
            this->*s.button = std::move(b);
        }
    }
    Repos();
    ZOT::LogDebug("init player panel\n");
}

PLAY_PANEL::~PLAY_PANEL() {
    ZOT::LogDebug("Destroying play panel...\n");
    for (const Slot& s : kSlots) (this->*s.button).reset();
    ZOT::LogDebug("Play panel destroyed\n");
}

void PLAY_PANEL::SetPos(int x, int y) {
    ZSPRITE::SetPos(x, y);
    Repos();
}

void PLAY_PANEL::Repos() {
    for (const Slot& s : kSlots)
        (this->*s.button)->SetPos(static_cast<int>(pos.x + s.offset), static_cast<int>(pos.y));
}

void PLAY_PANEL::Rest() {
    Repos();
    for (const Slot& s : kSlots) {
        BUTTONACT& b = *(this->*s.button);
        b.SetSize(static_cast<float>(kRest));
        b.Rest();
    }
}

int PLAY_PANEL::Update(int, float) {
    if (!active) return 0;
    float mx = 0, my = 0;
    inp->GetMousePos(&mx, &my);
    // Every frame starts from the row at rest.
    Repos();
    if (inp->Key(kEscape) == 1) return EXIT;
    for (const int k : kVisit) {
        const Slot& s = kSlots[k];
        BUTTONACT& b = *(this->*s.button);
        const double d = b.HowFarPsnt(mx, my);
        if (d >= kRest) {
            b.SetSize(static_cast<float>(kRest));
        } else {
            b.SetSize(static_cast<float>(2 * kRest - d));
            b.Move(0, static_cast<float>(static_cast<int>(-kRise * (kRest - d))));
            // Measured again from where it has risen to.
            const int push = static_cast<int>(kPush * (kRest - b.HowFarPsnt(mx, my)));
            if (s.left) (this->*s.left)->Move(static_cast<float>(-push), 0);
            if (s.right) (this->*s.right)->Move(static_cast<float>(push), 0);
        }
        if (b.Update(0, 0) == 1) {
            // The owner shows the border view's new state next; the view may have
            // ended by itself while the button still looked on.
            if (s.code == BORDER) b.Activate(true);
            return s.code;
        }
        if (b.GetState() == 2) return HELD;
    }
    return 0;
}

int PLAY_PANEL::Render(int) {
    zot->SetAnisotropic(true);
    ZSPRITE::Render(0);
    for (const Slot& s : kSlots) (this->*s.button)->Render(0);
    zot->SetAnisotropic(false);
    return 1;
}

int PLAY_PANEL::PostRender() {
    for (const Slot& s : kSlots) (this->*s.button)->RenderTip();
    return 1;
}

BUTTONACT* PLAY_PANEL::Switchable(int n) const {
    if (n == SETTINGS || n == FAQ) return nullptr;
    for (const Slot& s : kSlots)
        if (s.code == n) return (this->*s.button).get();
    return nullptr;
}

void PLAY_PANEL::PushButton(int n) {
    if (BUTTONACT* b = Switchable(n)) b->Activate(false);
}

void PLAY_PANEL::DropButton(int n) {
    if (BUTTONACT* b = Switchable(n)) b->Activate(true);
}
