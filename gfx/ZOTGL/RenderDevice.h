// What the renderer needs from a drawing backend. The GL backend draws for real;
// the recording backend draws nothing and keeps each frame for tests.
#pragma once

#include <memory>

#include "ST/STDATA.h"
#include "ST/platform/Platform.h"

namespace ZOT {

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    // Back buffer of the given size; false when no device could be made.
    virtual bool Create(int backW, int backH) = 0;
    virtual void Resize(int backW, int backH) = 0;
    // Draw into the off-screen target, cleared to `clear`.
    virtual void BeginOffscreen(ZOTCOLOR clear) = 0;
    // Draw on the back buffer, cleared to `clear`, starting with the off-screen picture.
    virtual void BeginBackBuffer(ZOTCOLOR clear) = 0;
    virtual void Present() = 0;
};

std::unique_ptr<RenderDevice> MakeGlDevice(platform::Platform& window);
std::unique_ptr<RenderDevice> MakeRecordingDevice();

}  // namespace ZOT
