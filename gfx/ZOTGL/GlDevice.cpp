// OpenGL 3.3 core backend. The frame is drawn into a framebuffer object and then
// copied onto the window's back buffer.
#include <epoxy/gl.h>

#include <cstdio>

#include "gfx/ZOTGL/RenderDevice.h"

namespace ZOT {

namespace {

void ClearTo(ZOTCOLOR c) {
    glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                 ((c >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

class GlDevice : public RenderDevice {
public:
    explicit GlDevice(platform::Platform& window) : window_(window) {}

    ~GlDevice() override { Release(); }

    bool Create(int backW, int backH) override {
        std::printf("========================================\nAbout hardware:\n");
        std::printf("D3D Driver:    %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        std::printf("Description:   %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        std::printf("========================================\n");
        if (epoxy_gl_version() < 33) return false;
        return MakeTarget(backW, backH);
    }

    void Resize(int backW, int backH) override {
        Release();
        MakeTarget(backW, backH);
    }

    void BeginOffscreen(ZOTCOLOR clear) override {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glViewport(0, 0, width_, height_);
        ClearTo(clear);
    }

    void BeginBackBuffer(ZOTCOLOR clear) override {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        ClearTo(clear);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    void Present() override { window_.SwapWindow(); }

private:
    bool MakeTarget(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return ok;
    }

    void Release() {
        if (fbo_) glDeleteFramebuffers(1, &fbo_);
        if (colour_) glDeleteTextures(1, &colour_);
        fbo_ = colour_ = 0;
    }

    platform::Platform& window_;
    GLuint fbo_ = 0, colour_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeGlDevice(platform::Platform& window) { return std::make_unique<GlDevice>(window); }

}  // namespace ZOT
