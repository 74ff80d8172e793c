// What the renderer needs from a drawing backend. The GL backend draws for real;
// the recording backend draws nothing and keeps each frame's primitives for tests.
// The renderer calls a backend from the main thread only.
#pragma once

#include <memory>
#include <vector>

#include "ST/STDATA.h"
#include "ST/platform/Platform.h"
#include "gfx/ZOTGL/DrawList.h"
#include "gfx/ZOTGL/DrawState.h"
#include "gfx/ZOTGL/TextureStore.h"

namespace ZOT {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // False when no device could be made at all.
    virtual bool Create() = 0;
    // The off-screen target of the back buffer's size, multisampled with `samples`
    // (0 = none), shown through the texture `screen`. False when it could not be
    // made; drawing then goes on without it.
    virtual bool CreateTarget(int backW, int backH, int samples, ZOTTEX screen) = 0;
    // Samples a multisampled target may have; 0 when the device has none.
    virtual int MaxSamples() const = 0;
    virtual float MaxAnisotropy() const = 0;

    // Draw into the off-screen target, cleared to `clear`.
    virtual void BeginOffscreen(ZOTCOLOR clear) = 0;
    // Draw on the back buffer, cleared to `clear`.
    virtual void BeginBackBuffer(ZOTCOLOR clear) = 0;
    // Shows the frame; false when it was the frame already on screen, which the
    // device may then leave as it is instead of drawing it again.
    virtual bool Present() = 0;
    // The next frame is drawn and shown even if it equals the one on screen (the
    // window's picture was lost, or a benchmark times the drawing).
    virtual void Redraw() = 0;

    virtual void SetTransform(const Transform& t) = 0;
    // A quad (4 corners), a triangle (3) or a line (2).
    virtual void Draw(Primitive kind, const ZOTVERTEX* v, int count, const DrawState& s) = 0;
    virtual void DrawPoints(const ZOTVERTEX* v, int count, float size, const DrawState& s) = 0;
    // Sends what is queued, so that a texture changed next cannot alter it.
    virtual void Flush() = 0;

    // The back buffer as ARGB words, top row first: between frames the picture
    // presented last. False when there is none.
    virtual bool ReadScreen(int& w, int& h, std::vector<std::uint32_t>& pixels) = 0;
    // Draw calls made since the current frame began.
    virtual int DrawCalls() const = 0;
};

std::unique_ptr<RenderDevice> MakeGlDevice(platform::Platform& window, TextureStore& textures);

}  // namespace ZOT
