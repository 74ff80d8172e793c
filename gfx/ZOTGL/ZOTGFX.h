// The engine's renderer. Everything is drawn in logical pixels: the game's render
// callback draws into an off-screen picture, which the renderer copies, scaled and
// letterboxed, onto the back buffer; the post-render callback then draws on top.
// Textures are arrays of ARGB words any thread may create, load, lock and fill;
// drawing happens on the main thread only.
#pragma once

#include <array>
#include <memory>
#include <thread>
#include <vector>

#include <glm/glm.hpp>

#include "ST/ST_APP.h"
#include "ST/STDATA.h"
#include "gfx/ZOTGL/DrawState.h"
#include "gfx/ZOTGL/RenderDevice.h"
#include "gfx/ZOTGL/TextureStore.h"

namespace ZOT {

class ZOTGFX {
public:
    // Particles go to the device in runs of this many points.
    static constexpr int kParticleBatch = 500;

    ZOTGFX();
    ~ZOTGFX();
    ZOTGFX(const ZOTGFX&) = delete;
    ZOTGFX& operator=(const ZOTGFX&) = delete;

    // 0, or -2 when no device could be made.
    int Init(WindowHandle window);
    // The logical screen size once set, else the back buffer's.
    int GetBackWidth() const { return adaptWidth ? adaptWidth : backWidth; }
    int GetBackHeight() const { return adaptHeight ? adaptHeight : backHeight; }
    void SetBackBuffer(int x, int y);

    // --- textures ---
    // Loads fall back to defaultTexture (with a log line) when the picture is
    // missing, unreadable or larger than 16384 pixels a side.
    ZOTTEX TextureLoad(const char* path);
    ZOTTEX TextureLoadZip(const char* pack, const char* name, const char* password);
    // Pixels close to the colour of the top-left pixel become transparent.
    ZOTTEX TextureLoadZA(const char* path);
    // Always the default texture.
    ZOTTEX TextureLoadZA(const char* path, int alpha);
    // Transparent black; 0 when the size is impossible.
    ZOTTEX TextureCreate(int w, int h);
    // The same for one of many small textures drawn together, such as a puzzle's
    // pieces: on the device it shares a page with others so that their quads
    // batch. Drawn repeating or as a point sprite it still shows as its own.
    ZOTTEX TextureCreatePaged(int w, int h);
    int GetTextureW(ZOTTEX tex) const { return GetTextureWH(tex).x; }
    int GetTextureH(ZOTTEX tex) const { return GetTextureWH(tex).y; }
    ZST::iPOINT GetTextureWH(ZOTTEX tex) const { return textures.Size(tex); }
    // Words 0xAARRGGBB, row after row, each row as wide as the texture.
    DWORD* TextureLock(ZOTTEX tex);
    int TextureUnlock(ZOTTEX tex);
    // -1 for the default texture and the screen picture, which are never freed.
    int TextureFree(ZOTTEX tex);

    // --- the frame: BeginFrame, render, EndFrame, BeginPostFrame, post-render, EndPostFrame ---
    int BeginFrame();
    int EndFrame();
    int BeginPostFrame();
    int EndPostFrame();
    // False when the last frame equalled the one on screen and was left as it
    // was: nothing moved, so nothing was drawn.
    bool FrameShown() const { return frameShown; }
    // The next frame is drawn even if it equals the one on screen.
    void Redraw();

    void ChangeVideoMode(int width, int height, bool FS);
    void SetAdaptScreen(int w, int h);
    void SetDefaultView();
    void SetWorldScale(float sx, float sy, bool def);
    void SetWorldPosition(float x, float y, float z);
    void SetWorldRotation(float rot, float x, float y, bool def);
    void Set2DView();

    // --- drawing ---
    void RenderZOT4(const ZOT4* q);
    // The quad's hot spot (hx, hy) lands on (x, y); scaley 0 means "as scalex".
    void RenderZOT4(const ZOT4* q, float x, float y, float scalex, float scaley, float rot, int hx, int hy);
    void RenderZOT3(const ZOT3* t);
    void RenderZOT3(const ZOT3* t, float x, float y, float scalex, float scaley, float rot, int hx, int hy);
    void RenderPoint(float x, float y, ZOTCOLOR col, float size);
    void RenderLine(float x1, float y1, float x2, float y2, ZOTCOLOR col);
    void RenderBox(float x1, float y1, float x2, float y2, ZOTCOLOR col, ZOTCOLOR colFill);
    void RenderZPARTIC(const ZOTPARTICSYS* sys);

    // 1 when `mode` is already current, else 0.
    int SetBlendMode(ZENUM::BLEND_MODE mode);
    ZENUM::BLEND_MODE GetBlendMode() const { return _currentBlendMode; }
    void SetAnisotropic(bool b);
    // 0: no multisampling, 1: four samples, from the next device or mode change.
    void SetQuality(int q);
    // The off-screen picture of the current frame, drawable like any texture.
    ZOTTEX GetScreen() const { return screenTexture; }
    // Saves the picture on screen as a BMP file, "screenshot.bmp" unless told
    // otherwise; 0 on success.
    int GetScreenShot(const char* path = "screenshot.bmp");
    // Display modes of 60 Hz whose width is at least their height.
    void fGetAvailableResolution(std::vector<ZST::iPOINT>& list) const;
    // Layer 0..100 (clamped) as depth 0..1.
    static float ConvertLayer(int layer);

    // The backend, for tests and benchmarks that look at what was drawn.
    RenderDevice* Device() { return device.get(); }

    WindowHandle hWnd = nullptr;
    ZOTTEX texture = 0;  // produced by the last load or create call
    glm::mat4 mWorld{1.0f}, mView{1.0f}, mProjection{1.0f};
    glm::vec3 Eye{0.0f}, LookAt{0.0f}, Up{0.0f, 1.0f, 0.0f};
    ZENUM::BLEND_MODE _currentBlendMode = ZENUM::BLEND_HZ;
    int FrameState = 0;
    ZOTCOLOR ClColor = 0;
    ZST::iPOINT lastTextureInfo{0, 0};
    ZOTTEX defaultTexture = 0;
    int adaptWidth = 0, adaptHeight = 0;
    int shiftWidth = 0, shiftHeight = 0;
    float percentCompressionX = 1.0f, percentCompressionY = 1.0f;
    int widthNew = 0, heightNew = 0;
    int currentWidth = 0, currentHeight = 0;
    bool currentFS = false;
    int backWidth = 0, backHeight = 0;
    int quality = 0;

private:
    // Sends the staging corners as a quad (type 1) or a triangle (any other).
    void RenderBuffer(int type);
    // The first `count` staging corners, or particle points, to the device.
    void Submit(Primitive kind, int count);
    void SubmitPoints(int count, float size);
    // The shared body of the quad (N = 4) and triangle (N = 3) draws.
    template <int N, typename Shape>
    void RenderAsStored(const Shape* shape);
    template <int N, typename Shape>
    void RenderPlaced(const Shape* shape, float x, float y, float scalex, float scaley, float rot, int hx, int hy);
    void ApplyTransforms();
    // Samples for the off-screen picture as `quality` asks, if the device has them.
    int Samples(const char* refusal) const;
    // The off-screen picture at the back buffer's size; false when it failed.
    bool MakeTarget(const char* refusal);
    ZOTTEX LoadFailed(const char* message, const char* path);
    // A texture just created of w x h, or 0, as the last texture made.
    ZOTTEX Created(ZOTTEX t, int w, int h);
    // Lets queued drawing go out before a texture changes under it.
    void FlushIfMainThread();

    TextureStore textures;
    std::unique_ptr<RenderDevice> device;
    DrawState state;
    ZOTVERTEX jVB[4] = {};
    std::array<ZOTVERTEX, kParticleBatch> jParticVB{};
    ZOTTEX screenTexture = 0;
    bool frameShown = true;
    bool offscreenDrawn = false;  // in the off-screen pass of the current frame
    std::thread::id mainThread;
};

}  // namespace ZOT
