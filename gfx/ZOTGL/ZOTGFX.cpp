#include "gfx/ZOTGL/ZOTGFX.h"

#include <cstdio>

namespace ZOT {

ZOTGFX::ZOTGFX() { std::printf("Grafix init... \n"); }

ZOTGFX::~ZOTGFX() = default;

int ZOTGFX::Init(WindowHandle window) {
    hWnd = window;
    if (!window || !window->HasWindow()) return -2;
    // Only a backend without GL at all (the headless one) records instead of drawing.
    if (window->SupportsGL()) {
        if (!window->CreateGLContext()) return -2;
        device = MakeGlDevice(*window);
    } else {
        device = MakeRecordingDevice();
    }
    const ZST::iPOINT size = window->GetDrawableSize();
    backWidth = size.x;
    backHeight = size.y;
    if (!device->Create(backWidth, backHeight)) {
        device.reset();
        return -2;
    }
    currentWidth = backWidth;
    currentHeight = backHeight;
    currentFS = false;
    FrameState = 0;
    std::printf("Grafix ok\n");
    return 0;
}

void ZOTGFX::SetBackBuffer(int x, int y) {
    if (x > 0 && y > 0) {
        backWidth = x;
        backHeight = y;
    }
}

int ZOTGFX::BeginFrame() {
    if (FrameState != 0 || !device) return -1;
    device->BeginOffscreen(ClColor);
    FrameState = 1;
    return 0;
}

int ZOTGFX::EndFrame() {
    if (FrameState != 1) return -1;
    FrameState = 2;
    return 0;
}

int ZOTGFX::BeginPostFrame() {
    if (FrameState != 2) return -1;
    device->BeginBackBuffer(ClColor);
    FrameState = 3;
    SetBlendMode(ZENUM::BLEND_NORMAL);
    SetAdaptScreen(adaptWidth, adaptHeight);
    return 0;
}

int ZOTGFX::EndPostFrame() {
    if (FrameState != 3) return -1;
    device->Present();
    FrameState = 0;
    return 0;
}

void ZOTGFX::ChangeVideoMode(int width, int height, bool FS) {
    if (width == currentWidth && height == currentHeight && FS == currentFS) return;
    std::printf("ChangeVideoMode...\n");
    backWidth = width;
    backHeight = height;
    currentWidth = width;
    currentHeight = height;
    currentFS = FS;
    if (device) device->Resize(width, height);
    std::printf("change video mode ok\n");
}

void ZOTGFX::SetAdaptScreen(int w, int h) {
    adaptWidth = w;
    adaptHeight = h;
    if (w <= 0 || h <= 0) return;
    const float W = static_cast<float>(backWidth), H = static_cast<float>(backHeight);
    percentCompressionX = (W - w) / w + 1;
    percentCompressionY = (H - h) / h + 1;
    if (percentCompressionX != 1 || percentCompressionY != 1) {
        const float s = percentCompressionX < percentCompressionY ? percentCompressionX : percentCompressionY;
        percentCompressionX = percentCompressionY = s;
    }
    widthNew = static_cast<int>(w * percentCompressionX);
    heightNew = static_cast<int>(h * percentCompressionY);
    shiftWidth = (backWidth - widthNew) >> 1;
    shiftHeight = (backHeight - heightNew) >> 1;
}

void ZOTGFX::SetQuality(int q) {
    if (q == 0 || q == 1) quality = q;
}

int ZOTGFX::SetBlendMode(ZENUM::BLEND_MODE mode) {
    if (mode == _currentBlendMode) return 1;
    if (mode >= ZENUM::BLEND_LIGHTER) return 0;
    _currentBlendMode = mode;
    return 0;
}

void ZOTGFX::fGetAvailableResolution(std::vector<ZST::iPOINT>& list) const {
    list.clear();
    for (const platform::DisplayMode& m : platform::GetPlatform().GetDisplayModes())
        if (m.w >= m.h && m.refresh == 60) list.emplace_back(m.w, m.h);
}

}  // namespace ZOT
