/*
 * Sets up and drives the renderer. Init picks an OpenGL device or a recording one, builds the
 * off-screen picture and a white default texture, and then the four frame calls move FrameState
 * from 0 to 1, 2, 3 and back to 0. BeginPostFrame copies the off-screen picture onto the back
 * buffer through the default camera, then reapplies the logical-screen fit for post-render
 * drawing. Each view call rebuilds mWorld, mView or mProjection and hands all three to the device
 * through ApplyTransforms.
 */
#include "gfx/ZOTGL/ZOTGFX.h"

#include <cmath>
#include <cstdio>

#include "gfx/ZOTGL/BlendModes.h"
#include "gfx/ZOTGL/RecordingDevice.h"
#include "gfx/ZOTGL/Screenshot.h"
#include "gfx/ZOTGL/Transforms.h"
#include "ST/Log.h"

namespace ZOT {

namespace {
constexpr float kPi = 3.141592654f;
}  // namespace

ZOTGFX::ZOTGFX() { ZOT::LogDebug("Grafix init... \n"); }

ZOTGFX::~ZOTGFX() = default;

int ZOTGFX::Init(WindowHandle window) {
    hWnd = window;
    // Returns -2 for a missing window, and below for a context or device that could not be made.
    // In each case device stays null, so BeginFrame returns -1 and ApplyTransforms does nothing.
    if (!window || !window->HasWindow()) return -2;
    // Only a platform without GL at all (the headless one) records instead of drawing.
    if (window->SupportsGL()) {
        if (!window->CreateGLContext()) return -2;
        device = MakeGlDevice(*window, textures);
    } else {
        device = std::make_unique<RecordingDevice>();
    }
    if (!device->Create()) {
        device.reset();
        return -2;
    }
    // FlushIfMainThread compares against this id, and TextureLock below already calls it.
    mainThread = std::this_thread::get_id();
    const ZST::iPOINT size = window->GetDrawableSize();
    backWidth = size.x;
    backHeight = size.y;
    currentWidth = backWidth;
    currentHeight = backHeight;
    currentFS = false;

    screenTexture = textures.CreateRenderTarget(backWidth, backHeight);
    if (!MakeTarget("CheckDeviceMultiSampleType NO")) platform::GetPlatform().ShowMessageBox("Message", "!!!PipeC!!!");
    SetDefaultView();
    ZOT::LogDebug("D3DSAMP_MAXANISOTROPY: %d\n", static_cast<int>(device->MaxAnisotropy()));

    // Failed loads fall back to this texture, so it has to exist before any load. It is 8x8 with
    // every word 0xFFFFFFFF, which is opaque white; creating it also sets `texture` and
    // lastTextureInfo.
    defaultTexture = TextureCreate(8, 8);
    DWORD* p = TextureLock(defaultTexture);
    for (int i = 0; i < 64; ++i) p[i] = 0xFFFFFFFFu;
    TextureUnlock(defaultTexture);

    FrameState = 0;
    ZOT::LogDebug("Grafix ok\n");
    return 0;
}

int ZOTGFX::Samples(const char* refusal) const {
    // Quality 1 asks for exactly four samples. A device that offers fewer gets none, and the
    // refusal text is printed.
    if (quality == 0) return 0;
    if (device->MaxSamples() >= 4) return 4;
    std::printf("%s\n", refusal);
    return 0;
}

bool ZOTGFX::MakeTarget(const char* refusal) {
    textures.ResizeRenderTarget(screenTexture, backWidth, backHeight);
    return device->CreateTarget(backWidth, backHeight, Samples(refusal), screenTexture);
}

void ZOTGFX::SetBackBuffer(int x, int y) {
    if (x > 0 && y > 0) {
        backWidth = x;
        backHeight = y;
    }
}

int ZOTGFX::BeginFrame() {
    // FrameState 0 is idle, 1 the off-screen pass, 2 between the passes and 3 the back-buffer
    // pass. A call made out of this order returns -1 and changes nothing.
    if (FrameState != 0 || !device) return -1;
    device->BeginOffscreen(ClColor);
    FrameState = 1;
    offscreenDrawn = false;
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
    // The off-screen picture over the whole back buffer, through the default
    // camera, blended like any picture. A picture nothing was drawn into is the
    // clear colour over the same clear colour: blending it changes no pixel, and
    // on a software renderer it would cost a whole screen of filling.
    const float W = static_cast<float>(backWidth), H = static_cast<float>(backHeight);
    // The corners are top-left, bottom-left, bottom-right and top-right in back-buffer pixels.
    // They span the texture exactly from 0 to 1, so RenderBuffer clamps.
    jVB[0] = {0, 0, 0, 0xFFFFFFFFu, 0, 0};
    jVB[1] = {0, H, 0, 0xFFFFFFFFu, 0, 1};
    jVB[2] = {W, H, 0, 0xFFFFFFFFu, 1, 1};
    jVB[3] = {W, 0, 0, 0xFFFFFFFFu, 1, 0};
    state.texture = screenTexture;
    SetBlendMode(ZENUM::BLEND_NORMAL);
    SetDefaultView();
    if (offscreenDrawn) RenderBuffer(1);
    // The default view reset the world, so this puts the logical scale and shift back for
    // post-render drawing.
    SetAdaptScreen(adaptWidth, adaptHeight);
    return 0;
}

int ZOTGFX::EndPostFrame() {
    if (FrameState != 3) return -1;
    frameShown = device->Present();
    FrameState = 0;
    return 0;
}

void ZOTGFX::ChangeVideoMode(int width, int height, bool FS) {
    if (width == currentWidth && height == currentHeight && FS == currentFS) return;
    ZOT::LogDebug("ChangeVideoMode...\n");
    backWidth = width;
    backHeight = height;
    currentWidth = width;
    currentHeight = height;
    currentFS = FS;
    if (device) {
        MakeTarget("ChanegeVideoMode() CheckDeviceMultiSampleType NO");
        SetDefaultView();
    }
    ZOT::LogDebug("change video mode ok\n");
}

void ZOTGFX::SetAdaptScreen(int w, int h) {
    adaptWidth = w;
    adaptHeight = h;
    SetDefaultView();
    // Without a logical size there is nothing to fit: draw 1:1.
    if (w <= 0 || h <= 0) return;
    const float W = static_cast<float>(backWidth), H = static_cast<float>(backHeight);
    // (W - w) / w + 1 equals W / w. With a 1280x720 buffer and a 1024x768 logical screen this
    // gives 1.25 and 0.9375. Both become 0.9375, so the picture keeps its shape: 960x720, shifted
    // 160 pixels right and 0 down.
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
    // After the step above both factors are equal, so testing X alone is enough. def true stacks
    // the scale on the view that was just reset.
    if (percentCompressionX != 1) SetWorldScale(percentCompressionX, percentCompressionY, true);
    // The default camera's world is flipped, so "down" is negative y.
    if (shiftWidth != 0 || shiftHeight != 0)
        SetWorldPosition(static_cast<float>(shiftWidth), static_cast<float>(-shiftHeight), 0);
}

void ZOTGFX::SetDefaultView() {
    const float W1 = static_cast<float>(backWidth + 1), H1 = static_cast<float>(backHeight + 1);
    // A vertical field of view of pi/4 has a half-angle of pi/8, so at this distance the view
    // spans H1 units at z 0 and one unit is one pixel. For a 768-pixel-high buffer, H1 is 769 and
    // Z is about 928.
    const float Z = (H1 / 2) / std::tan(kPi / 8);
    // A roll of pi followed by a yaw of pi maps (x, y, z) to (x, -y, -z). Pixel rows going down
    // therefore lie at negative y, which matches the camera centred at -H1/2.
    mWorld = xform::RotationYawPitchRoll(kPi, 0, kPi);
    Eye = glm::vec3(W1 / 2, -H1 / 2, -Z);
    LookAt = glm::vec3(W1 / 2, -H1 / 2, 0);
    Up = glm::vec3(0, 1, 0);
    mView = xform::LookAtLH(Eye, LookAt, Up);
    mProjection = xform::PerspectiveFovLH(kPi / 4, W1 / H1, 0.1f, 2 * Z);
    ApplyTransforms();
}

void ZOTGFX::SetWorldScale(float sx, float sy, bool def) {
    if (!def) SetDefaultView();
    mWorld = xform::Multiply(mWorld, xform::Scaling(sx, sy, 1));
    ApplyTransforms();
}

void ZOTGFX::SetWorldPosition(float x, float y, float z) {
    mWorld = xform::Multiply(mWorld, xform::Translation(x, y, z));
    ApplyTransforms();
}

void ZOTGFX::SetWorldRotation(float rot, float x, float y, bool def) {
    if (!def) SetDefaultView();
    // Moves the pivot to the origin, turns about z and moves it back. y is negated because the
    // world is flipped, and -rot makes a positive angle turn clockwise on screen.
    mWorld = xform::Multiply(
        xform::Multiply(xform::Multiply(mWorld, xform::Translation(-x, y, 0)), xform::RotationZ(-rot)),
        xform::Translation(x, -y, 0));
    ApplyTransforms();
}

void ZOTGFX::Set2DView() {
    const float W = static_cast<float>(backWidth), H = static_cast<float>(backHeight);
    mWorld = xform::Identity();
    mView = xform::Identity();
    // Maps pixels without the camera: y becomes H + 0.5 - y, so row 0 is at the top; x shifts by
    // half a pixel; depth runs from 0 to 10. Eye, LookAt and Up keep their old values.
    mProjection = xform::Multiply(xform::Multiply(xform::Scaling(1, -1, 1), xform::Translation(-0.5f, H + 0.5f, 0)),
                                  xform::OrthoOffCenterLH(0, W, 0, H, 0, 10));
    ApplyTransforms();
}

void ZOTGFX::ApplyTransforms() {
    if (device) device->SetTransform({mWorld, mView, mProjection});
}

int ZOTGFX::SetBlendMode(ZENUM::BLEND_MODE mode) {
    // Returns 1 when the mode is already current. It returns 0 both when the mode is applied and
    // when ApplyBlendMode refuses it; on a refusal the current mode is left as it was. Because the
    // starting mode is BLEND_HZ, the first request for any other mode is always applied.
    if (mode == _currentBlendMode) return 1;
    if (!ApplyBlendMode(mode, state.blend)) return 0;
    _currentBlendMode = mode;
    state.mode = mode;
    return 0;
}

void ZOTGFX::SetAnisotropic(bool b) {
    // A scaled logical screen is always sampled smoothly.
    if (adaptWidth != backWidth && adaptHeight != backHeight) b = true;
    state.smooth = b;
}

void ZOTGFX::Redraw() {
    if (device) device->Redraw();
}

void ZOTGFX::SetQuality(int q) {
    if (q == 0 || q == 1) quality = q;
}

int ZOTGFX::GetScreenShot(const char* path) {
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    if (!device || !device->ReadScreen(w, h, pixels)) return -1;
    return SaveBmp(path, w, h, pixels);
}

void ZOTGFX::fGetAvailableResolution(std::vector<ZST::iPOINT>& list) const {
    list.clear();
    for (const platform::DisplayMode& m : platform::GetPlatform().GetDisplayModes())
        if (m.w >= m.h && m.refresh == 60) list.emplace_back(m.w, m.h);
}

float ZOTGFX::ConvertLayer(int layer) {
    if (layer < 0) layer = 0;
    if (layer > 100) layer = 100;
    return static_cast<float>(layer) / 100.0f;
}

void ZOTGFX::FlushIfMainThread() {
    // Only the thread that ran Init flushes; calls from other threads never touch the device.
    if (device && std::this_thread::get_id() == mainThread) device->Flush();
}

}  // namespace ZOT
