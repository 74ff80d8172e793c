/*
 * Manages an off-screen render target: a single-level RGBA8 texture attached to a framebuffer,
 * optionally paired with a multisampled renderbuffer framebuffer of the same size. BindForDrawing
 * picks the multisampled framebuffer when it exists, and Resolve blits it into the texture's
 * framebuffer, so Resolve must run before the texture is read. Create releases earlier objects
 * first, so calling it again rebuilds the target at a new size.
 */
#include "gfx/ZOTGL/GlTarget.h"

namespace ZOT {

bool GlTarget::Create(int w, int h, int samples) {
    Release();
    // Sizes below one become one, so the texture storage always has at least one texel.
    w_ = w > 0 ? w : 1;
    h_ = h > 0 ? h : 1;
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w_, h_, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    // Limiting the texture to level 0 keeps it complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The multisampled buffer is built only when the plain framebuffer is complete.
    if (ok && samples > 0) {
        glGenRenderbuffers(1, &msColour_);
        glBindRenderbuffer(GL_RENDERBUFFER, msColour_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w_, h_);
        glGenFramebuffers(1, &msFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColour_);
        ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Whichever path is taken, the default framebuffer ends up bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void GlTarget::Release() {
    if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
    if (msColour_) glDeleteRenderbuffers(1, &msColour_);
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteTextures(1, &colour_);
    // Zeroing the names lets a later Release or the destructor skip the deletes.
    fbo_ = colour_ = msFbo_ = msColour_ = 0;
}

void GlTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : fbo_);
    glViewport(0, 0, w_, h_);
}

void GlTarget::Resolve() const {
    if (!msFbo_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
    // Both framebuffers have the same size, as a multisample resolve requires.
    glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace ZOT
