#include "ST/ST_GAME.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>

#include "ST/AtomicFile.h"
#include "ST/SmallFile.h"
#include "ST/UserFolders.h"
#include "ST/XmlNumber.h"
#include "ST/iFile.h"
#include "ST/Log.h"

namespace ZOT {

std::recursive_mutex cs;
ST_GAME* ZGAMENAME = nullptr;

ST_GAME* GetGame() {
    if (!ZGAMENAME) ZGAMENAME = new ST_GAME();
    return ZGAMENAME;
}

void ZWndProc(const platform::Message& m) { GetGame()->WndProc(m); }

ST_GAME::ST_GAME() : maxResolution(platform::GetPlatform().GetDesktopSize()) {}

ST_GAME::~ST_GAME() {
    if (loader.joinable()) loader.join();
}

void ST_GAME::SetGameName(const char* name) {
    std::strncpy(GameName, name, sizeof(GameName) - 1);
    GameName[sizeof(GameName) - 1] = 0;
}

const char* ST_GAME::GetProfileDirg() {
    profileDir = DocumentsFolder() + "/" + m_company_name + "/";
    return profileDir.c_str();
}

const char* ST_GAME::GetGameProfileDirg() {
    gameProfileDir = DocumentsFolder() + "/" + m_company_name + "/" + m_product_name + "/";
    return gameProfileDir.c_str();
}

namespace {

// Set by the signal handler; the loop turns it into a close request.
volatile std::sig_atomic_t endSignal = 0;

void OnEndSignal(int) { endSignal = 1; }

}  // namespace

int ST_GAME::Init(const char* company, const char* product) {
    // Logging out or shutting down ends the game the way its own close does.
    std::signal(SIGTERM, OnEndSignal);
    std::signal(SIGINT, OnEndSignal);
    m_company_name = company;
    m_product_name = product;
    if (!getcwd(TmpCh, sizeof(TmpCh))) TmpCh[0] = 0;
    ZOT::LogDebug("Execution dir is %s\n", TmpCh);
    // The game's folder alone is not a configuration: its players may be there
    // while game.xml is not.
    if (!std::filesystem::is_regular_file(std::string(GetGameProfileDirg()) + "game.xml")) CreateDefaultConfig();
    LoadGameConfig();
    MiddleScreen = ZST::iPOINT(window._logicalWidth / 2, window._logicalHeight / 2);
    MS = &MiddleScreen;
    if (Ini) {
        Inloading = 2;
        loadingScreenShow = 1;
        loader = std::thread(Ini);
    }
    return 0;
}

void ST_GAME::CreateDefaultConfig() {
    std::vector<ZST::iPOINT> modes;
    zot.fGetAvailableResolution(modes);
    ZOT::LogDebug("support resolutions\n");
    support1024x768 = std::find(modes.begin(), modes.end(), ZST::iPOINT(1024, 768)) != modes.end();
    const ZST::iPOINT res = support1024x768 ? ZST::iPOINT(1024, 768) : maxResolution;
    CreateConfig(res.x, res.y, true, false);
}

void ST_GAME::CreateConfig(int width, int height, bool fullScreen, bool log) {
    widthConf = width;
    heightConf = height;
    fsConf = fullScreen;
    multyWidthHeight = width * height;

    pugi::xml_document doc;
    pugi::xml_node main = doc.append_child("Config").append_child("Main");
    main.append_attribute("resX") = width;
    main.append_attribute("resY") = height;
    main.append_attribute("support1024") = support1024x768;
    main.append_attribute("FullScreen") = fullScreen;
    main.append_attribute("Log") = log;

    // The documents folder itself may not exist yet on a fresh account.
    std::error_code ec;
    std::filesystem::create_directories(GetProfileDirg(), ec);
    std::filesystem::create_directories(GetGameProfileDirg(), ec);
    SaveXmlAtomically(doc, std::string(GetGameProfileDirg()) + "game.xml", "",
                      pugi::format_raw | pugi::format_write_bom);
    ZOT::LogDebug("Config created\n");
}

void ST_GAME::ReadGameConfig() {
    const std::string path = std::string(GetGameProfileDirg()) + "game.xml";
    ZOT::LogDebug(" LOAD GAME CONF: %s\n", path.c_str());
    pugi::xml_document doc;
    LoadXmlFile(doc, path);  // an unreadable file has no size, said below
    const pugi::xml_node main = doc.first_child().first_child();
    const std::optional<int> w = WholeNumber(main.attribute("resX").value());
    const std::optional<int> h = WholeNumber(main.attribute("resY").value());
    if (w && h && *w > 0 && *h > 0) {
        widthConf = *w;
        heightConf = *h;
    } else {
        // No window can be made of it, and its area would be no screen class.
        std::printf("game.xml: no usable window size, %d x %d used\n", kDefaultWidth, kDefaultHeight);
        widthConf = kDefaultWidth;
        heightConf = kDefaultHeight;
    }
    if (widthConf > maxResolution.x || heightConf > maxResolution.y) {
        widthConf = maxResolution.x;
        heightConf = maxResolution.y;
    }
    support1024x768 = main.attribute("support1024").as_bool();
    multyWidthHeight = widthConf * heightConf;
    fsConf = main.attribute("FullScreen").as_bool();
}

void ST_GAME::LoadGameConfig() {
    ReadGameConfig();
    window.fInit(GameName, ZWndProc);
    zot.SetQuality(0);
    if (zot.Init(window.fGetWindow()) != 0) {
        platform::GetPlatform().ShowMessageBox("Error", "Error Init Render");
        // A failed start is a failure to the shell as well.
        std::exit(1);
    }
    if (fsConf)
        ChangeResolution(maxResolution.x, maxResolution.y, true);
    else
        ChangeResolution(widthConf, heightConf, false);
    ZOT::LogDebug("Config loaded\n");
}

void ST_GAME::ChangeResolution(int w, int h, bool fs) {
    ZOT::LogDebug("System reset %d %d\n", w, h);
    MiddleScreen = ZST::iPOINT(w / 2, h / 2);
    if (fs) {
        zot.ChangeVideoMode(maxResolution.x, maxResolution.y, true);
        window.fResizeWindow(maxResolution.x, maxResolution.y, true, false);
    } else {
        zot.ChangeVideoMode(w, h, false);
        window.fResizeWindow(w, h, false, true);
    }
    zot.SetAdaptScreen(w, h);
    ZOT::LogDebug("change middle screen OK\n");
    FullScreen = fs;
    ZOT::LogDebug("System reset complete\n");
}

ST_A* ST_GAME::GetSound(const char* name) {
    // Without a device there is nothing to decode into: the game plays silent.
    if (!sound.inited) return nullptr;
    if (!ifile.ZipCurrentPack) return sound.GetSound(name);
    switch (ifile.ZipLoad(ifile.ZipCurrentPack, name, ifile.ZipCurrentPass)) {
        // The pack reader has already named the fault and the file.
        case iFile::ZipResult::OpenFailed: LogDebug("ZipSound error open sound\n"); return nullptr;
        case iFile::ZipResult::NotFound: LogDebug("ZIP ERROR FIND FILE\n"); return nullptr;
        case iFile::ZipResult::ReadFailed: LogDebug("ZIP error read file\n"); return nullptr;
        case iFile::ZipResult::Ok: break;
    }
    ST_A* result = sound.GetSound(ifile.zipdata, static_cast<unsigned>(ifile.ZipDataSize()));
    ifile.ZipClearData();
    return result;
}

void ST_GAME::SetLoadingScreen(ZST::ST* screen) {
    LoadingScreen = screen;
    zot.SetBlendMode(ZENUM::BLEND_NORMAL);
}

void ST_GAME::SetState(ZENUM::GAMESTATE st) {
    if (st == ZENUM::PAUSE) {
        focused = false;
        if (Prefences.bPaused) state = ZENUM::PAUSE;
        if (OnKillFocus) OnKillFocus();
    } else if (st == ZENUM::PLAYING) {
        focused = true;
        state = ZENUM::PLAYING;
        if (OnSetFocus) OnSetFocus();
    }
}

void ST_GAME::PauseWithoutFocus(bool pause) {
    Prefences.bPaused = pause;
    if (pause && !focused) state = ZENUM::PAUSE;
}


void ST_GAME::CloseRequested() {
    if (OnClose)
        OnClose();
    else
        Exit();
}

ZENUM::MSG ST_GAME::Run() {
    ZOT::LogDebug("RUN!\n");
    iRun = 1;
    while (iRun != 0) Iterate();
    // The loading thread builds objects the process still owns; let it finish
    // before the process tears anything down.
    if (loader.joinable()) loader.join();
    return ZENUM::COOL;
}

void ST_GAME::Iterate() {
    // Messages first, so the update and the frame after it follow the latest
    // pointer position: a dragged piece is drawn where the pointer is now.
    platform::Platform& p = platform::GetPlatform();
    platform::Message m;
    const bool running = iRun != 0;
    while (p.PollMessage(m)) window.Dispatch(m);
    if (endSignal) {
        endSignal = 0;
        CloseRequested();
    }
    // A close just asked for ends the game before anything more is stepped.
    if (running && iRun == 0) return;
    bool drew = false;
    if (state == ZENUM::PLAYING) {
        if (Inloading > 0) {
            Loading(1);
        } else {
            Update();
            // A hidden window's logic goes on (a countdown, the music), but
            // nobody would see its frames.
            if (visible) {
                Render();
                drew = frameDrawn;
            }
        }
    }
    if (iRun == 0) return;
    if (drew) unchangedFrames = zot.FrameShown() ? 0 : unchangedFrames + 1;
    // Waiting instead of spinning: a paused or hidden game sleeps until something
    // happens (a hidden one steps its logic ten times a second), and so does a
    // game whose frames have stopped changing, which steps its logic often enough
    // for a clock or an animation of its own to wake it; otherwise the loop sleeps
    // until the limiter lets the next frame be drawn, leaving the processor to the
    // loading thread, the desktop and other programs.
    if (state == ZENUM::PAUSE || !visible)
        p.WaitForMessage(100);
    else if (unchangedFrames >= kRestAfterFrames)
        p.WaitForMessage(kRestingStepMs);
    else if (!drew)
        p.Delay(MsToNextFrame());
}

std::uint32_t ST_GAME::MsToNextFrame() const {
    const float frameMs = 1000.0f / static_cast<float>(FPS);
    const float left = (1.0f - dps) * frameMs;
    return static_cast<std::uint32_t>(std::clamp(std::ceil(left), 1.0f, frameMs));
}

int ST_GAME::Update() {
    if (aBackMelody) aBackMelody->Render(0);
    jtime.Update();
    if (Upd) Upd();
    INPUTNAME.Update(0);
    return 0;
}

void ST_GAME::Render() {
    frameDrawn = false;
    // Frames owed after a wait are not caught up in a burst: the next one is
    // drawn at once, one more at most right behind it, and the pace goes on.
    dps = std::min(dps + GetDt() * FPS, 2.0f);
    fr += GetDt();
    if (dps < 1) return;
    jtime.deltaTime = fr;
    dps -= 1;
    fr = 0;
    const int r = zot.BeginFrame();
    if (r == 2 && OnReset) OnReset();
    if (r == -1) return;
    if (Rnd) Rnd();
    zot.EndFrame();
    zot.BeginPostFrame();
    if (PostRnd) PostRnd();
    zot.EndPostFrame();
    frameDrawn = true;
}

void ST_GAME::Loading(int) {
    std::lock_guard<std::recursive_mutex> lock(cs);
    if (!LoadingScreen) return;
    LoadingScreen->Update(0, 0);
    zot.BeginFrame();
    zot.EndFrame();
    if (zot.BeginPostFrame() == 0) {
        LoadingScreen->Render(0);
        zot.EndPostFrame();
    }
}

ZST::iPOINT ST_GAME::MapMouse(const platform::Message& m) const {
    const float cx = static_cast<float>(m.x - zot.shiftWidth);
    const float cy = static_cast<float>(m.y - zot.shiftHeight);
    return {zot.widthNew > 0 ? static_cast<int>(cx - (cx / zot.widthNew) * (zot.widthNew - zot.adaptWidth))
                             : static_cast<int>(cx),
            zot.heightNew > 0 ? static_cast<int>(cy - (cy / zot.heightNew) * (zot.heightNew - zot.adaptHeight))
                              : static_cast<int>(cy)};
}

void ST_GAME::WndProc(const platform::Message& m) {
    using platform::MsgType;
    switch (m.type) {
        case MsgType::Activate:
            if (m.active == 0) {
                SetState(ZENUM::PAUSE);
                if (window.fGetWindow()) window.fGetWindow()->MinimizeWindow();
            } else {
                SetState(ZENUM::PLAYING);
            }
            break;
        case MsgType::KillFocus: SetState(ZENUM::PAUSE); break;
        case MsgType::SetFocus: SetState(ZENUM::PLAYING); break;
        case MsgType::Close: CloseRequested(); break;
        case MsgType::Hidden: visible = false; break;
        case MsgType::Shown:
            visible = true;
            zot.Redraw();
            break;
        case MsgType::Exposed: zot.Redraw(); break;
        case MsgType::MouseMove: {
            const ZST::iPOINT at = MapMouse(m);
            INPUTNAME.EventMouseMove(at.x, at.y);
            break;
        }
        case MsgType::LButtonDown: INPUTNAME.EventMouseLkm(true, MapMouse(m)); break;
        case MsgType::LButtonUp: INPUTNAME.EventMouseLkm(false, MapMouse(m)); break;
        case MsgType::LButtonDblClk: INPUTNAME.EventMouseDblClick(); break;
        case MsgType::RButtonDown: INPUTNAME.EventMouseRkm(true, MapMouse(m)); break;
        case MsgType::RButtonUp: INPUTNAME.EventMouseRkm(false, MapMouse(m)); break;
        case MsgType::MButtonDown: INPUTNAME.EventMouseMkm(true, MapMouse(m)); break;
        case MsgType::MButtonUp: INPUTNAME.EventMouseMkm(false, MapMouse(m)); break;
        case MsgType::KeyDown:
            INPUTNAME.SetTypedText(m.text.data(), static_cast<int>(m.text.size()));
            INPUTNAME.EventKeyDown(m.vk);
            break;
        case MsgType::KeyUp: INPUTNAME.EventKeyUp(m.vk); break;
        case MsgType::TextInput: INPUTNAME.EventText(m.text); break;
        case MsgType::DropFile: DropFile(m.path); break;
    }
}

}  // namespace ZOT
