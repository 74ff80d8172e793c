// The engine object: window, timer, random generator, input and renderer, the
// screen configuration in game.xml, the loading thread and the main loop. It calls
// the game through registered callbacks and knows nothing about puzzles.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ST/ST.h"
#include "ST/STDATA.h"
#include "ST/STIMER.h"
#include "ST/ST_APP.h"
#include "ST/ST_INPUT.h"
#include "ST/ST_RANDOM.h"
#include "ST/ST_SS.h"
#include "gfx/ZOTGL/ZOTGFX.h"

namespace ZOT {

// Separates the loading thread from the main thread while loading runs.
extern std::recursive_mutex cs;

class ST_GAME {
public:
    struct GAME_PREFENCES {
        bool bPaused = true;  // losing focus pauses the loop
    };

    using IniFunc = void (*)();
    using UpdFunc = int (*)();
    using VoidFunc = void (*)();

    ST_GAME();
    virtual ~ST_GAME();
    ST_GAME(const ST_GAME&) = delete;
    ST_GAME& operator=(const ST_GAME&) = delete;

    virtual int Init(const char* company, const char* product);
    virtual void Render();
    virtual int Update();
    virtual ZENUM::MSG Run();

    // One pass of the main loop: a logic step and perhaps a drawn frame, then every
    // pending window message. Run repeats it; tests call it directly.
    void Iterate();
    // The window procedure: every message the pump takes goes through here.
    void WndProc(const platform::Message& m);

    void SetIni(IniFunc f) { Ini = f; }
    void SetUpd(UpdFunc f) { Upd = f; }
    void SetRnd(VoidFunc f) { Rnd = f; }
    void SetPostRnd(VoidFunc f) { PostRnd = f; }
    void SetKillFocusFunc(VoidFunc f) { OnKillFocus = f; }
    void SetSetFocusFunc(VoidFunc f) { OnSetFocus = f; }
    // Called when the renderer had to rebuild its device, so the game can redraw
    // what it keeps in textures.
    void SetResetFunc(VoidFunc f) { OnReset = f; }
    // Asked to end by the window's close button or by the system (SIGTERM,
    // SIGINT): the game decides how to leave; without a function the loop ends.
    void SetCloseFunc(VoidFunc f) { OnClose = f; }
    void SetGameName(const char* name);
    void SetClearColor(ZOTCOLOR c) { zot.ClColor = c; }
    void Loading(int);
    void SetLoadingScreen(ZST::ST* screen);
    void Exit() { Off(); }
    void Off() {
        iRun = 0;
        closing = true;
    }
    // The loop has been told to end; the loading thread asks so it stops early.
    bool Closing() const { return closing; }
    void SetState(ZENUM::GAMESTATE st);
    // Whether losing the focus pauses the loop. Turned back on while the window
    // is in the background, it pauses the loop at once.
    void PauseWithoutFocus(bool pause);
    void ChangeResolution(int w, int h, bool fs);
    void CreateDefaultConfig();
    void CreateConfig(int width, int height, bool fullScreen, bool log);
    // Reads game.xml (ReadGameConfig), then makes the window and the renderer.
    void LoadGameConfig();
    // The configuration fields from game.xml. A window size that is not two
    // positive whole numbers gives the default window; a larger one than the
    // desktop, the desktop.
    void ReadGameConfig();
    // From the current pack when one is set, else from a plain file; null on failure.
    ST_A* GetSound(const char* name);
    void ShowCursor(bool show) { window.fMouseShowEX(show); }
    void SetWindowName(const std::string& utf8) { window.fSetWindowName(utf8); }
    ZOTGFX* GetGfx() { return &zot; }
    ST_INPUT* GetInput() { return &INPUTNAME; }
    WindowHandle GetWindow() const { return window.fGetWindow(); }
    float GetDt() const { return jtime.GetDelta(); }
    int Rand(int n) const { return ST_RANDOM::Rand(n); }
    int Rand(int a, int b) { return jrand.GetRandomI(a, b, 0); }
    bool RandB(int n) const { return ST_RANDOM::RandB(n); }
    int GetScreenWidth() const { return zot.GetBackWidth(); }
    int GetScreenHeight() const { return zot.GetBackHeight(); }
    int LastTexWidth() const { return zot.lastTextureInfo.x; }
    int LastTexHeight() const { return zot.lastTextureInfo.y; }
    const char* GetProfileDirg();
    const char* GetGameProfileDirg();
    // Whether the last call of Render drew a frame.
    bool FrameDrawn() const { return frameDrawn; }
    // A file the player handed the game: dropped on the window or named on the
    // command line. The game takes them when it is ready for them.
    void DropFile(const std::string& path) { droppedFiles.push_back(path); }
    std::vector<std::string> TakeDroppedFiles() { return std::exchange(droppedFiles, {}); }

    GAME_PREFENCES Prefences;
    bool FullScreen = false;
    ZST::iPOINT MiddleScreen{0, 0};
    std::atomic<int> Inloading{0};
    int loadingScreenShow = 0;
    char GameName[60] = {};
    int iRun = 0;
    std::atomic<bool> closing{false};
    char TmpCh[250] = {};
    ZST::iPOINT* MS = nullptr;
    int FPS = 90;
    float dps = 0;
    int state = ZENUM::PLAYING;
    static constexpr int kDefaultWidth = 1024, kDefaultHeight = 768;
    int widthConf = kDefaultWidth, heightConf = kDefaultHeight;
    ZST::iPOINT maxResolution;
    bool support1024x768 = false;
    bool fsConf = false;
    int multyWidthHeight = kDefaultWidth * kDefaultHeight;
    std::string m_product_name, m_company_name;
    ZC_APP window;
    ST_TIMER jtime{0.18f};
    ST_RANDOM jrand;
    ST_INPUT INPUTNAME;
    ZOTGFX zot;
    ST_SS sound;
    ST_A* aBackMelody = nullptr;
    ST_A* aErr = nullptr;
    ST_A* aComplite = nullptr;
    ZST::ST* LoadingScreen = nullptr;
    IniFunc Ini = nullptr;
    UpdFunc Upd = nullptr;
    VoidFunc Rnd = nullptr;
    VoidFunc PostRnd = nullptr;
    VoidFunc OnKillFocus = nullptr;
    VoidFunc OnSetFocus = nullptr;
    VoidFunc OnReset = nullptr;
    VoidFunc OnClose = nullptr;

private:
    // A mouse message's back-buffer position in logical pixels, through the
    // letterbox the renderer fits the logical screen into.
    ZST::iPOINT MapMouse(const platform::Message& m) const;
    void CloseRequested();
    // How long the loop may sleep before the limiter's next frame is due: at
    // least a millisecond, at most a frame.
    std::uint32_t MsToNextFrame() const;

    float fr = 0;  // real time since the previous drawn frame
    bool focused = true;
    bool visible = true;  // not minimised or hidden
    bool frameDrawn = false;
    // Frames in a row that equalled the one on screen. After a few (an eighth of
    // a second of stillness, longer than any pause inside an animation) the loop
    // rests, stepping its logic only this often until a message comes.
    int unchangedFrames = 0;
    static constexpr int kRestAfterFrames = 12;
    static constexpr std::uint32_t kRestingStepMs = 50;
    std::vector<std::string> droppedFiles;
    std::thread loader;
    std::string profileDir, gameProfileDir;
};

extern ST_GAME* ZGAMENAME;

// The engine singleton, made on first use.
ST_GAME* GetGame();
void ZWndProc(const platform::Message& m);

}  // namespace ZOT
