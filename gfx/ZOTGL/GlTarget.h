// A picture drawn into: a framebuffer with a colour texture. With multisampling
// the frame is drawn into a multisampled buffer and resolved into that texture
// before anything reads it.
#pragma once

#include <epoxy/gl.h>

namespace ZOT {

class GlTarget {
public:
    ~GlTarget() { Release(); }

    bool Create(int w, int h, int samples);
    void Release();

    // Makes the target the framebuffer drawn into.
    void BindForDrawing() const;
    // Brings the multisampled picture into the texture (nothing without samples).
    void Resolve() const;

    GLuint Texture() const { return colour_; }
    // The resolved picture's framebuffer, for reading and copying.
    GLuint Framebuffer() const { return fbo_; }

private:
    GLuint fbo_ = 0, colour_ = 0;
    GLuint msFbo_ = 0, msColour_ = 0;
    int w_ = 0, h_ = 0;
};

}  // namespace ZOT
