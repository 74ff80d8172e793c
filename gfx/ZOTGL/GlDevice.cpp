// The OpenGL 3.3 core backend. Primitives are queued in a DrawList and sent at the
// end of each pass (or before anything could change what they show) with one
// upload of all vertices and one draw call per batch. Textures reach the device
// lazily: a texture whose pixels changed is uploaded when a batch first needs it.
// A paged texture drawn unrepeated is drawn from its page, its texture
// coordinates turned into texels of the page, so that quads of one page batch
// whatever texture they show; the shader scales texels by the page's side, which
// the page may still change until the batch goes out.
//
// Both passes draw into framebuffers of the back buffer's size; presenting copies
// the back-buffer picture into the window, stretched if the window has another
// size (as it briefly has while it is resized). The picture presented last stays
// readable until the next frame begins.
//
// A frame is held back whole until it is presented: when its primitives, clear
// colours and textures are those of the frame on screen, nothing is drawn or
// swapped. On a software renderer filling the screen is nearly all a frame costs,
// and an idle menu or board repeats its frame most of the time. Anything that
// needs the queued drawing sent mid-frame (a texture changed under it, a read of
// the screen) sends what is held and the frame goes on drawn as it comes.
// A frame that differs from the one on screen in a few places (a dragged piece,
// a cursor's trail) is drawn only there: both targets keep the picture shown
// last, and the rest of it is the same.
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "gfx/ZOTGL/FrameDamage.h"
#include "gfx/ZOTGL/GlPrograms.h"
#include "gfx/ZOTGL/GlTarget.h"
#include "gfx/ZOTGL/RenderDevice.h"
#include "gfx/ZOTGL/SoftwareRenderer.h"
#include "gfx/ZOTGL/Transforms.h"
#include "ST/Log.h"

namespace ZOT {

namespace {

void ClearTo(ZOTCOLOR c) {
    glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f,
                 ((c >> 24) & 0xFF) / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

GLenum Mode(Primitive kind) {
    switch (kind) {
        case Primitive::Lines: return GL_LINES;
        case Primitive::Points: return GL_POINTS;
        case Primitive::Triangles: break;
    }
    return GL_TRIANGLES;
}

class GlDevice : public RenderDevice {
public:
    GlDevice(platform::Platform& window, TextureStore& textures) : window_(window), textures_(textures) {}

    ~GlDevice() override {
        target_.Release();
        back_.Release();
        DeleteReleased();
        DeletePrograms(programs_);
        if (vao_) glDeleteVertexArrays(1, &vao_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ebo_) glDeleteBuffers(1, &ebo_);
        if (white_) glDeleteTextures(1, &white_);
        for (GLuint& sampler : samplers_)
            if (sampler) glDeleteSamplers(1, &sampler);
    }

    bool Create() override {
        ZOT::LogDebug("========================================\nAbout hardware:\n");
        ZOT::LogDebug("D3D Driver:    %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        ZOT::LogDebug("Description:   %s\n", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
        ZOT::LogDebug("========================================\n");
        if (epoxy_gl_version() < 33 || !BuildPrograms(programs_)) return false;

        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ebo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ZOTVERTEX), reinterpret_cast<void*>(0));
        // A ZOTCOLOR is 0xAARRGGBB: in memory the bytes B, G, R, A.
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ZOTVERTEX),
                              reinterpret_cast<void*>(offsetof(ZOTVERTEX, col)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(ZOTVERTEX),
                              reinterpret_cast<void*>(offsetof(ZOTVERTEX, tx)));

        // Untextured primitives sample opaque white, so they show their vertex colour.
        const std::uint32_t white = 0xFFFFFFFFu;
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);

        // A software renderer takes many texels a pixel for anisotropic filtering
        // of every smoothly scaled picture, which roughly halves its frame rate for
        // a difference seen only in the fine detail of shrunk thumbnails.
        const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const bool software = IsSoftwareRenderer(renderer ? renderer : "");
        if (!software && (epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                          epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic")))
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
        for (int smooth = 0; smooth < 2; ++smooth)
            for (int clamp = 0; clamp < 2; ++clamp)
                samplers_[SamplerIndex(smooth, clamp)] = MakeSampler(smooth ? GL_LINEAR : GL_NEAREST,
                                                                    smooth ? maxAnisotropy_ : 1,
                                                                    clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);

        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        textures_.LimitPages(largest);

        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_PROGRAM_POINT_SIZE);
        EnterPass(Pass::Offscreen);
        return true;
    }

    bool CreateTarget(int backW, int backH, int samples, ZOTTEX screen) override {
        Flush();
        backW_ = backW > 0 ? backW : 1;
        backH_ = backH > 0 ? backH : 1;
        screen_ = screen;
        shownValid_ = false;
        return back_.Create(backW_, backH_, 0) && target_.Create(backW_, backH_, samples);
    }

    int MaxSamples() const override {
        GLint n = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &n);
        return n;
    }

    float MaxAnisotropy() const override { return maxAnisotropy_; }

    void BeginOffscreen(ZOTCOLOR clear) override {
        Flush();
        DeleteReleased();
        drawCalls_ = 0;
        held_ = true;
        heldPass_ = Pass::Offscreen;
        frame_.offscreenClear = clear;
    }

    void BeginBackBuffer(ZOTCOLOR clear) override {
        if (held_) {
            TakePass(frame_.offscreen);
            heldPass_ = Pass::BackBuffer;
            frame_.backClear = clear;
            return;
        }
        Send();
        StartBackBuffer(clear);
    }

    bool Present() override {
        if (held_) {
            held_ = false;
            TakePass(frame_.back);
            frame_.textureChanges = textures_.Changes();
            if (shownValid_ && frame_ == shown_) return false;
            if (!(shownValid_ && DrawChanges())) {
                StartOffscreen(frame_.offscreenClear);
                Send(frame_.offscreen);
                StartBackBuffer(frame_.backClear);
                Send(frame_.back);
            }
            std::swap(shown_, frame_);
            shownValid_ = true;
        } else {
            // Sent as it came: its primitives alone do not tell what it showed.
            Send();
            shownValid_ = false;
        }
        const ZST::iPOINT window = window_.GetDrawableSize();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, back_.Framebuffer());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, backW_, backH_, 0, 0, window.x, window.y, GL_COLOR_BUFFER_BIT,
                          window.x == backW_ && window.y == backH_ ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        window_.SwapWindow();
        return true;
    }

    void Redraw() override { shownValid_ = false; }

    void SetTransform(const Transform& t) override { list_.SetTransform(t); }

    void Draw(Primitive kind, const ZOTVERTEX* v, int count, const DrawState& s) override {
        if (kind == Primitive::Lines) {
            list_.AddLine(v, s);
            return;
        }
        const std::optional<PagePlace> place = s.clamp && s.texture ? PlaceInPage(s.texture) : std::nullopt;
        if (!place) {
            AddShape(v, count, s);
            return;
        }
        ZOTVERTEX inPage[4];
        for (int i = 0; i < count; ++i) {
            inPage[i] = v[i];
            inPage[i].tx = place->x + v[i].tx * place->w;
            inPage[i].ty = place->y + v[i].ty * place->h;
        }
        DrawState pageState = s;
        pageState.texture = place->page;
        AddShape(inPage, count, pageState);
    }

    void DrawPoints(const ZOTVERTEX* v, int count, float size, const DrawState& s) override {
        list_.AddPoints(v, count, size, s);
    }

    void Flush() override {
        if (!held_) {
            Send();
            return;
        }
        if (list_.Empty() && heldPass_ == Pass::Offscreen) return;
        // From here on the frame is drawn as it comes, and the off-screen
        // picture may no longer be the one of the frame on screen.
        held_ = false;
        shownValid_ = false;
        StartOffscreen(frame_.offscreenClear);
        if (heldPass_ == Pass::BackBuffer) {
            Send(frame_.offscreen);
            StartBackBuffer(frame_.backClear);
        }
        Send();
    }

    bool ReadScreen(int& w, int& h, std::vector<std::uint32_t>& pixels) override {
        Flush();
        w = backW_;
        h = backH_;
        std::vector<std::uint32_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, back_.Framebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadPixels(0, 0, w, h, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        if (glGetError() != GL_NO_ERROR) return false;
        // GL reads the bottom row first.
        pixels.resize(rows.size());
        for (int y = 0; y < h; ++y)
            std::copy_n(&rows[static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w)], w,
                        &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)]);
        return true;
    }

    int DrawCalls() const override { return drawCalls_; }

private:
    // What the batches before left set, so unchanged state is not sent again.
    // Forgotten at every flush, so nothing set in between can be missed.
    struct Bound {
        // Uniforms of the current program; a program switch forgets them.
        struct Uniforms {
            unsigned transform = ~0u;
            std::optional<bool> addColour, pointScale;
            std::optional<float> pointSize, texelScale;
        };
        const GlProgram* program = nullptr;
        Uniforms uniforms;
        std::optional<BlendState> blend;
        int sampler = -1;
        std::optional<ZOTTEX> texture;
        float texelScale = 1;  // of the bound texture: 1 / side for a page, else 1
    };

    // One frame as it was handed over: what a repeat of it must match.
    struct Frame {
        DrawList offscreen, back;
        ZOTCOLOR offscreenClear = 0, backClear = 0;
        std::uint64_t textureChanges = 0;
        bool operator==(const Frame&) const = default;
    };

    // Draws only where the held frame differs from the one on screen, over what
    // both targets still hold of it. False when that is not worth it or not
    // known (textures or clear colours changed): the caller draws it all.
    bool DrawChanges() {
        if (frame_.textureChanges != shown_.textureChanges || frame_.offscreenClear != shown_.offscreenClear ||
            frame_.backClear != shown_.backClear)
            return false;
        const Damage offscreen = FindDamage(shown_.offscreen, frame_.offscreen, backW_, backH_);
        Damage back = FindDamage(shown_.back, frame_.back, backW_, backH_);
        AddSampledDamage(frame_.back, screen_, offscreen, back, backW_, backH_);
        // Past about half the screen the scissored passes save little.
        const long long half = static_cast<long long>(backW_) * backH_ / 2;
        if (offscreen.Area() > half || back.Area() > half) return false;
        EnterPass(Pass::Offscreen);
        target_.BindForDrawing();
        SendWithin(frame_.offscreen, offscreen, frame_.offscreenClear, true);
        target_.Resolve();
        EnterPass(Pass::BackBuffer);
        back_.BindForDrawing();
        SendWithin(frame_.back, back, frame_.backClear, false);
        return true;
    }

    // Clears each damaged rectangle and draws the whole list clipped to it.
    // `topDown`: the target's rows count from the top, as the off-screen pass
    // draws them.
    void SendWithin(const DrawList& list, const Damage& damage, ZOTCOLOR clear, bool topDown) {
        if (damage.None()) return;
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : damage.Rects()) {
            glScissor(r.x0, topDown ? r.y0 : backH_ - r.y1, r.x1 - r.x0, r.y1 - r.y0);
            ClearTo(clear);
            Send(list);
        }
        glDisable(GL_SCISSOR_TEST);
    }

    void StartOffscreen(ZOTCOLOR clear) {
        EnterPass(Pass::Offscreen);
        target_.BindForDrawing();
        ClearTo(clear);
    }

    void StartBackBuffer(ZOTCOLOR clear) {
        target_.Resolve();
        EnterPass(Pass::BackBuffer);
        back_.BindForDrawing();
        ClearTo(clear);
    }

    // Moves the queued pass into `into`; the queue keeps the current transform.
    void TakePass(DrawList& into) {
        std::swap(into, list_);
        list_.Clear();
        list_.SetTransform(into.Transforms().back());
    }

    // Sends what is queued for the current pass.
    void Send() {
        Send(list_);
        list_.Clear();
    }

    // One upload of all vertices of `list`, then a draw call per batch.
    void Send(const DrawList& list) {
        if (list.Empty()) return;
        const auto& vertices = list.Vertices();
        const auto& indices = list.Indices();
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        Upload(GL_ARRAY_BUFFER, vertices.data(), vertices.size() * sizeof(ZOTVERTEX), vboSize_);
        Upload(GL_ELEMENT_ARRAY_BUFFER, indices.data(), indices.size() * sizeof(std::uint32_t), eboSize_);
        glActiveTexture(GL_TEXTURE0);
        bound_ = Bound{};
        for (const DrawBatch& b : list.Batches()) {
            Apply(list, b);
            glDrawElements(Mode(b.kind), static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                           reinterpret_cast<void*>(static_cast<std::uintptr_t>(b.firstIndex) * sizeof(std::uint32_t)));
            ++drawCalls_;
        }
    }

    static int SamplerIndex(bool smooth, bool clamp) { return (smooth ? 2 : 0) + (clamp ? 1 : 0); }

    // Where a texture is drawn from, asking the store (under its lock) only for
    // textures not asked about since the last time one was freed: a place never
    // moves while its texture lives, and handles are never given out again.
    const std::optional<PagePlace>& PlaceInPage(ZOTTEX t) {
        const std::uint64_t frees = textures_.Frees();
        if (frees != placesFrees_) {
            places_.fill({});
            placesFrees_ = frees;
        }
        KnownPlace& known = places_[t % places_.size()];
        if (known.texture != t) known = {t, textures_.PlaceInPage(t)};
        return known.place;
    }

    // Into fresh storage of the bound buffer at every flush: writing into the
    // storage the last flush's draws may still be reading makes the driver
    // wait for them (at 2000 pieces a fifth of the frame's submission).
    static void Upload(GLenum target, const void* data, std::size_t bytes, std::size_t& size) {
        if (bytes > size) size = bytes * 2;
        glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, GL_STREAM_DRAW);
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }

    void AddShape(const ZOTVERTEX* v, int count, const DrawState& s) {
        if (count == 4)
            list_.AddQuad(v, s);
        else
            list_.AddTriangle(v, s);
    }

    static GLuint MakeSampler(GLint filter, float anisotropy, GLint wrap) {
        GLuint s = 0;
        glGenSamplers(1, &s);
        glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
        if (anisotropy > 1) glSamplerParameterf(s, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
        return s;
    }

    // The pass decides which way up pictures are drawn, point sprites included.
    void EnterPass(Pass pass) {
        pass_ = pass;
        glPointParameteri(GL_POINT_SPRITE_COORD_ORIGIN, pass == Pass::Offscreen ? GL_LOWER_LEFT : GL_UPPER_LEFT);
    }

    void Apply(const DrawList& list, const DrawBatch& b) {
        const bool points = b.kind == Primitive::Points;
        const GlProgram& p = points ? programs_.points : programs_.shapes;
        Bound::Uniforms& u = bound_.uniforms;
        if (bound_.program != &p) {
            glUseProgram(p.id);
            // What holds for the whole pass.
            glUniform1f(p.flipY, pass_ == Pass::Offscreen ? -1.0f : 1.0f);
            if (points) glUniform1f(p.viewportHeight, static_cast<float>(backH_));
            bound_.program = &p;
            u = {};
        }
        if (u.transform != b.state.transform) {
            const Transform& t = list.Transforms()[b.state.transform];
            const glm::mat4 worldView = xform::Multiply(t.world, t.view);
            glUniformMatrix4fv(p.worldView, 1, GL_FALSE, &worldView[0][0]);
            glUniformMatrix4fv(p.projection, 1, GL_FALSE, &t.projection[0][0]);
            u.transform = b.state.transform;
        }
        const BlendState& blend = b.state.blend;
        if (bound_.blend != blend) {
            if (blend.enabled) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, blend.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glDisable(GL_BLEND);
            }
            bound_.blend = blend;
        }
        const bool add = blend.colour == ColorOp::Add;
        if (u.addColour != add) {
            glUniform1i(p.addColour, add);
            u.addColour = add;
        }
        if (points && u.pointSize != b.pointSize) {
            glUniform1f(p.pointSize, b.pointSize);
            u.pointSize = b.pointSize;
        }
        if (points && u.pointScale != blend.pointSprites) {
            glUniform1i(p.pointScale, blend.pointSprites);
            u.pointScale = blend.pointSprites;
        }
        const int sampler = SamplerIndex(b.state.smooth, b.state.clamp);
        if (bound_.sampler != sampler) {
            glBindSampler(0, samplers_[sampler]);
            bound_.sampler = sampler;
        }
        if (bound_.texture != b.state.texture) {
            bound_.texelScale = BindTexture(b.state.texture);
            bound_.texture = b.state.texture;
        }
        if (!points && u.texelScale != bound_.texelScale) {
            glUniform1f(p.texelScale, bound_.texelScale);
            u.texelScale = bound_.texelScale;
        }
    }

    // Binds the device copy of a texture or a page, uploaded first where its
    // pixels changed, and answers the scale of its texture coordinates.
    float BindTexture(ZOTTEX t) {
        if (t == 0 || t == screen_) {
            glBindTexture(GL_TEXTURE_2D, t == 0 ? white_ : target_.Texture());
            return 1;
        }
        bool bound = false;
        float scale = 1;
        const bool texture = textures_.Use(t, [&](TextureRecord& r) {
            if (r.renderTarget) return;  // only the screen picture is one, and target_ holds it
            BindOwn(r.deviceName);
            if (r.deviceRevision != r.revision) {
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, r.w, r.h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                             r.pixels.data());
                r.deviceRevision = r.revision;
            }
            bound = true;
        });
        if (!texture) {
            bound = textures_.UsePage(t, [&](PageRecord& p, int side, const std::vector<const TextureRecord*>& stale) {
                BindOwn(p.deviceName);
                if (p.deviceSide != side) {
                    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                                 nullptr);
                    p.deviceSide = side;
                }
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
                constexpr int P = TexturePages::kPadding;
                for (const TextureRecord* r : stale)
                    glTexSubImage2D(GL_TEXTURE_2D, 0, r->slot.x - P, r->slot.y - P, r->w + 2 * P, r->h + 2 * P,
                                    GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, Padded(r->pixels.data(), r->w, r->h).data());
                scale = 1.0f / static_cast<float>(side);
            });
        }
        if (!bound) glBindTexture(GL_TEXTURE_2D, white_);  // a handle already freed draws as untextured
        return scale;
    }

    // Binds the device object `name`, made first if there is none yet.
    static void BindOwn(unsigned& name) {
        const bool fresh = !name;
        if (fresh) glGenTextures(1, &name);
        glBindTexture(GL_TEXTURE_2D, name);
        if (fresh) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    }

    void DeleteReleased() {
        const std::vector<unsigned> names = textures_.TakeReleased();
        if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    }

    platform::Platform& window_;
    TextureStore& textures_;
    GlPrograms programs_;
    GlTarget target_;  // the off-screen pass
    GlTarget back_;    // the back buffer
    DrawList list_;  // the pass being drawn
    // The frame held back until it is presented, and the frame on screen, valid
    // while the window still shows what it drew.
    bool held_ = false;
    Pass heldPass_ = Pass::Offscreen;
    Frame frame_, shown_;
    bool shownValid_ = false;
    Bound bound_;
    struct KnownPlace {
        ZOTTEX texture = 0;
        std::optional<PagePlace> place;
    };
    std::array<KnownPlace, 4096> places_{};  // by handle modulo the size
    std::uint64_t placesFrees_ = 0;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0, white_ = 0;
    std::size_t vboSize_ = 0, eboSize_ = 0;
    GLuint samplers_[4] = {};  // by SamplerIndex: nearest or smooth, repeating or clamped
    float maxAnisotropy_ = 1;
    ZOTTEX screen_ = 0;
    int backW_ = 1, backH_ = 1;
    Pass pass_ = Pass::Offscreen;
    int drawCalls_ = 0;
};

}  // namespace

std::unique_ptr<RenderDevice> MakeGlDevice(platform::Platform& window, TextureStore& textures) {
    return std::make_unique<GlDevice>(window, textures);
}

}  // namespace ZOT
