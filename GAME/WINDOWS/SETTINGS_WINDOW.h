// What the main menu's settings and the in-game options share: the window with
// its header and musical decorations, the music and sound sliders, the
// game-cursor and fast-assembly boxes, OK and Cancel. The choices are kept apart from the player's
// record, which takes them only on OK: the owner tries them out while the
// window is open, and puts the record's back on Cancel.
#pragma once

#include <memory>

#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/CHECKBASE.h"
#include "gfx/HELPERS/ZSLIDER_E.h"
#include "gfx/HELPERS/ZSPRITE.h"

namespace ZOT {
class ZFONT;
}

namespace GAME {

class SETTINGS_WINDOW : public ZSPRITE {
public:
    // What Update reports when a choice changed; 1 is OK (the record was
    // written), -1 Cancel.
    enum Code : int { MUSIC = 5, SOUND = 6, CURSOR = 7, FAST_COLLECTOR = 8 };

    float GetMusicVolume() const { return music; }
    float GetSoundVolume() const { return sound; }
    bool GetCursorState() const { return cursor; }
    bool GetFastCollectorState() const { return fastCollector; }

    PUZZLE_PLAYER_PROFILE* ProFile;  // the record edited, not owned
    ZOT::ZFONT* font;                // the labels', not owned
    std::unique_ptr<ZOT::ZSLIDER_E> sliderMus;
    std::unique_ptr<ZOT::ZSLIDER_E> sliderSound;
    std::unique_ptr<ZBUTTONCHK> checkCursor;
    std::unique_ptr<ZBUTTONCHK> checkFastCollector;
    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    std::unique_ptr<ZBUTTONMAP4> buttonCansel;
    std::unique_ptr<ZSPRITE> sprGear;
    std::unique_ptr<ZSPRITE> sprFortepiano;
    std::unique_ptr<ZSPRITE> sprViolin;
    // Chosen so far; the volumes 0 to 1.
    float music;
    float sound;
    bool cursor;
    bool fastCollector;

protected:
    // Every picture from the current pack, which is the GUI pack; the choices
    // start as the record's. `checkPath` is the check boxes' picture.
    SETTINGS_WINDOW(PUZZLE_PLAYER_PROFILE* pProFile, ZOT::ZFONT* font, const char* checkPath);

    // The window on the screen's centre and the shared controls in it; the gear
    // stands `gearGap` pixels right of the header `header`.
    void LayOut(const char* header, int gearGap);
    // MUSIC, SOUND, CURSOR or FAST_COLLECTOR when that control changed in this
    // step, else 0. A new sound volume is heard at once with the selection sound.
    int UpdateControls();
    // 1 for OK or Enter, after the volumes and both boxes went into the record;
    // -1 for Cancel or Esc; else 0.
    int Answer();
    // The window, decorations, header, the labelled controls, OK and Cancel.
    void RenderControls(const char* header);
    // A label left of its control, vertically centred on `y`.
    void RenderLabel(const char* text, float y);

    // Fast assembly is offered only where the strings table names it: a box
    // without a label would leave the player guessing what it does.
    static bool FastCollectorOffered();

    // The window's size.
    float W() const { return data.v[3].x; }
    float H() const { return data.v[1].y; }
};

}  // namespace GAME
