// A backend that draws nothing. It keeps the primitives of the current frame as
// the renderer handed them over, so tests can check what would be on screen.
#pragma once

#include <array>
#include <vector>

#include "gfx/ZOTGL/RenderDevice.h"

namespace ZOT {

struct RecordedPrimitive {
    Primitive kind;
    Pass pass;
    int count;                       // corners used: 4 quad, 3 triangle, 2 line, 1 point
    std::array<ZOTVERTEX, 4> corners;
    ZOTTEX texture;
    ZENUM::BLEND_MODE blend;
    ZOTCOLOR colour;                 // of the first corner; all corners share it
    bool smooth;                     // linear filtering
    float pointSize;                 // points only
};

class RecordingDevice : public RenderDevice {
public:
    bool Create() override { return true; }
    bool CreateTarget(int, int, int, ZOTTEX) override { return true; }
    int MaxSamples() const override { return 4; }
    float MaxAnisotropy() const override { return 1; }

    void BeginOffscreen(ZOTCOLOR) override;
    void BeginBackBuffer(ZOTCOLOR) override { pass_ = Pass::BackBuffer; }
    bool Present() override { return true; }
    void Redraw() override {}

    void SetTransform(const Transform&) override {}
    void Draw(Primitive kind, const ZOTVERTEX* v, int count, const DrawState& s) override;
    void DrawPoints(const ZOTVERTEX* v, int count, float size, const DrawState& s) override;
    void Flush() override {}

    bool ReadScreen(int&, int&, std::vector<std::uint32_t>&) override { return false; }
    int DrawCalls() const override { return drawCalls_; }

    // Everything drawn since the current frame began (or since the last Clear);
    // a run of points is one draw call but a primitive per point.
    const std::vector<RecordedPrimitive>& Primitives() const { return primitives_; }
    void Clear() {
        primitives_.clear();
        drawCalls_ = 0;
    }

private:
    std::vector<RecordedPrimitive> primitives_;
    Pass pass_ = Pass::Offscreen;
    int drawCalls_ = 0;
};

}  // namespace ZOT
