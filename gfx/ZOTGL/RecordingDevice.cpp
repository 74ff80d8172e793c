// Draws nothing: the renderer runs its whole frame protocol against it, so logic
// tests run without a display.
#include "gfx/ZOTGL/RenderDevice.h"

namespace ZOT {

namespace {

class RecordingDevice : public RenderDevice {
public:
    bool Create(int, int) override { return true; }
    void Resize(int, int) override {}
    void BeginOffscreen(ZOTCOLOR) override {}
    void BeginBackBuffer(ZOTCOLOR) override {}
    void Present() override {}
};

}  // namespace

std::unique_ptr<RenderDevice> MakeRecordingDevice() { return std::make_unique<RecordingDevice>(); }

}  // namespace ZOT
