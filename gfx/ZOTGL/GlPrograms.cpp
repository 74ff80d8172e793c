#include "gfx/ZOTGL/GlPrograms.h"

#include <cstdio>

namespace ZOT {

namespace {

// Each shader is its program's part after a preamble both programs share, so the
// camera and the colour stage are written once.
//
// Matrices arrive in row-vector order, so `M * v` here is the designed v x M.
// The off-screen pass flips y so that its texture holds the top row first, like
// every other texture.
const char* kVertexPreamble = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColour;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform float uFlipY;
out vec4 vColour;
vec4 Place(vec4 eye) {
    vec4 p = uProjection * eye;
    p.y *= uFlipY;
    return p;
}
)";

// Texture coordinates of a page come in texels and are scaled by its side.
const char* kShapesVS = R"(
layout(location = 2) in vec2 aTex;
uniform float uTexelScale;
out vec2 vTex;
void main() {
    gl_Position = Place(uWorldView * vec4(aPos, 1.0));
    vColour = aColour;
    vTex = aTex * uTexelScale;
}
)";

// Point size as the fixed pipeline scaled it with factors A = 0, B = 0, C = 1:
// the viewport height over the eye distance. Without point sprites a point keeps
// its size in pixels and samples the texture's corner.
const char* kPointsVS = R"(
uniform float uPointSize;
uniform bool uPointScale;
uniform float uViewportHeight;
void main() {
    vec4 eye = uWorldView * vec4(aPos, 1.0);
    gl_Position = Place(eye);
    gl_PointSize = uPointScale ? uPointSize * uViewportHeight / length(eye.xyz) : uPointSize;
    vColour = aColour;
}
)";

// The colour stage: texture times vertex colour, or plus for the shadow mode;
// alpha is always texture times vertex.
const char* kFragmentPreamble = R"(#version 330 core
in vec4 vColour;
uniform sampler2D uTexture;
uniform bool uAddColour;
out vec4 outColour;
vec4 Stage(vec4 t) {
    vec3 rgb = uAddColour ? t.rgb + vColour.rgb : t.rgb * vColour.rgb;
    return vec4(min(rgb, vec3(1.0)), t.a * vColour.a);
}
)";

const char* kShapesFS = R"(
in vec2 vTex;
void main() {
    outColour = Stage(texture(uTexture, vTex));
}
)";

const char* kPointsFS = R"(
uniform bool uPointScale;
void main() {
    outColour = Stage(texture(uTexture, uPointScale ? gl_PointCoord : vec2(0.0)));
}
)";

GLuint Compile(GLenum type, const char* preamble, const char* body) {
    const char* const sources[] = {preamble, body};
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 2, sources, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof(log), nullptr, log);
        std::printf("Shader compile failed: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

bool Link(const char* vs, const char* fs, GlProgram& out) {
    const GLuint v = Compile(GL_VERTEX_SHADER, kVertexPreamble, vs);
    const GLuint f = Compile(GL_FRAGMENT_SHADER, kFragmentPreamble, fs);
    if (!v || !f) {
        glDeleteShader(v);
        glDeleteShader(f);
        return false;
    }
    out.id = glCreateProgram();
    glAttachShader(out.id, v);
    glAttachShader(out.id, f);
    glLinkProgram(out.id);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(out.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(out.id, sizeof(log), nullptr, log);
        std::printf("Shader link failed: %s\n", log);
        return false;
    }
    out.worldView = glGetUniformLocation(out.id, "uWorldView");
    out.projection = glGetUniformLocation(out.id, "uProjection");
    out.flipY = glGetUniformLocation(out.id, "uFlipY");
    out.addColour = glGetUniformLocation(out.id, "uAddColour");
    out.texelScale = glGetUniformLocation(out.id, "uTexelScale");
    out.pointSize = glGetUniformLocation(out.id, "uPointSize");
    out.pointScale = glGetUniformLocation(out.id, "uPointScale");
    out.viewportHeight = glGetUniformLocation(out.id, "uViewportHeight");
    glUseProgram(out.id);
    glUniform1i(glGetUniformLocation(out.id, "uTexture"), 0);
    return true;
}

}  // namespace

bool BuildPrograms(GlPrograms& out) {
    return Link(kShapesVS, kShapesFS, out.shapes) && Link(kPointsVS, kPointsFS, out.points);
}

void DeletePrograms(GlPrograms& p) {
    if (p.shapes.id) glDeleteProgram(p.shapes.id);
    if (p.points.id) glDeleteProgram(p.points.id);
    p = {};
}

}  // namespace ZOT
