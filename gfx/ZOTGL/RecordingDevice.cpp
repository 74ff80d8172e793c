/*
 * Keeps each draw as RecordedPrimitive entries tagged with the pass in effect, so a test can read
 * a frame back. BeginOffscreen starts a frame by dropping what the last one left.
 */
#include "gfx/ZOTGL/RecordingDevice.h"

namespace ZOT {

void RecordingDevice::BeginOffscreen(ZOTCOLOR) {
    Clear();
    pass_ = Pass::Offscreen;
}

void RecordingDevice::Draw(Primitive kind, const ZOTVERTEX* v, int count, const DrawState& s) {
    // Only the first corner's colour is kept, and corners past the fourth are dropped.
    RecordedPrimitive p{kind, pass_, count, {}, s.texture, s.mode, v[0].col, s.smooth, 0};
    for (int i = 0; i < count && i < 4; ++i) p.corners[static_cast<std::size_t>(i)] = v[i];
    primitives_.push_back(p);
    ++drawCalls_;
}

void RecordingDevice::DrawPoints(const ZOTVERTEX* v, int count, float size, const DrawState& s) {
    for (int i = 0; i < count; ++i) {
        RecordedPrimitive p{Primitive::Points, pass_, 1, {}, s.texture, s.mode, v[i].col, s.smooth, size};
        p.corners[0] = v[i];
        primitives_.push_back(p);
    }
    ++drawCalls_;
}

}  // namespace ZOT
