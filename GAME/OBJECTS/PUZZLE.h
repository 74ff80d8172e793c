// The game's top-level controller: owns the screens and routes every frame to the
// active one. The menu so far: the table, its border and corner decorations, and
// the cursor's particle trail.
#pragma once

#include "ST/ST.h"
#include "ST/STDATA.h"

class ZSPRITE;
namespace ZOT {
class PARTIC;
}

namespace GAME {

class PROFILE;

class PUZZLE : public ZST::ST {
public:
    PUZZLE();
    ~PUZZLE() override;
    PUZZLE(const PUZZLE&) = delete;
    PUZZLE& operator=(const PUZZLE&) = delete;

    int Update(int, float) override;
    int Render(int) override;
    void PostRender();
    void Reset(ZOT::ZENUM::SCREEN_RES res);
    void SetPrefences();
    void SettingsOff();
    void SetVolume(float v);
    void SetVolumeMelody(float v);
    void GoodCloseGame();
    void RenderMenuBorder();
    // Switches the book's tab: 1 to 5 a category, 10 the saves.
    void ActivateButton(int n);
    // Starts the selected picture at once with its own settings, or the selected save.
    void StartNow();
    // Opens the set-up screen for the selected picture.
    void SetPzlOpt();
    // Asks whether to leave.
    void OnPuzzleExit();
    // The border-only button of the play panel pops up.
    void OffBorderButton();

    int MenuState = 0;
    int numgroup = 1;
    int ScrH = 0, ScrW = 0;
    ZOT::ZENUM::SCREEN_RES curres = ZOT::ZENUM::SVGA;
    ZSPRITE* AtlasP4 = nullptr;
    ZSPRITE* Border = nullptr;
    ZSPRITE* LCorner = nullptr;
    ZSPRITE* RCorner = nullptr;
    ZOT::PARTIC* pcSnowCursor = nullptr;
    ZOT::PARTIC* pcBlowCursor = nullptr;
    PROFILE* profile = nullptr;
    ZSPRITE* Settings = nullptr;

private:
    bool settingsClosedOnce = false;
};

}  // namespace GAME
