// The engine's renderer: draws in logical pixels into an off-screen target, copies
// it letterboxed onto the back buffer, then lets the post pass draw on top.
#pragma once

#include <memory>
#include <vector>

#include "ST/ST_APP.h"
#include "ST/STDATA.h"
#include "gfx/ZOTGL/RenderDevice.h"

namespace ZOT {

class ZOTGFX {
public:
    ZOTGFX();
    ~ZOTGFX();

    int Init(WindowHandle window);
    int GetBackWidth() const { return adaptWidth ? adaptWidth : backWidth; }
    int GetBackHeight() const { return adaptHeight ? adaptHeight : backHeight; }
    void SetBackBuffer(int x, int y);

    int BeginFrame();
    int EndFrame();
    int BeginPostFrame();
    int EndPostFrame();

    void ChangeVideoMode(int width, int height, bool FS);
    void SetAdaptScreen(int w, int h);
    void SetQuality(int q);
    int SetBlendMode(ZENUM::BLEND_MODE mode);
    ZENUM::BLEND_MODE GetBlendMode() const { return _currentBlendMode; }
    void fGetAvailableResolution(std::vector<ZST::iPOINT>& list) const;

    WindowHandle hWnd = nullptr;
    ZENUM::BLEND_MODE _currentBlendMode = ZENUM::BLEND_HZ;
    int FrameState = 0;
    ZOTCOLOR ClColor = 0;
    ZST::iPOINT lastTextureInfo{0, 0};
    int adaptWidth = 0, adaptHeight = 0;
    int shiftWidth = 0, shiftHeight = 0;
    float percentCompressionX = 1.0f, percentCompressionY = 1.0f;
    int widthNew = 0, heightNew = 0;
    int currentWidth = 0, currentHeight = 0;
    bool currentFS = false;
    int backWidth = 0, backHeight = 0;
    int quality = 0;

private:
    std::unique_ptr<RenderDevice> device;
};

}  // namespace ZOT
