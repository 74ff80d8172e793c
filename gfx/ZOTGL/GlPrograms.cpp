#include "gfx/ZOTGL/GlPrograms.h"

#include <cstdio>

namespace ZOT {

namespace {

// Matrices arrive in row-vector order, so `M * v` here is the designed v x M.
// The off-screen pass flips y so that its texture holds the top row first, like
// every other texture.
const char* kShapesVS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColour;
layout(location = 2) in vec2 aTex;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform float uFlipY;
out vec4 vColour;
out vec2 vTex;
void main() {
    vec4 p = uProjection * (uWorldView * vec4(aPos, 1.0));
    p.y *= uFlipY;
    gl_Position = p;
    vColour = aColour;
    vTex = aTex;
}
)";

// Point size as the fixed pipeline scaled it with factors A = 0, B = 0, C = 1:
// the viewport height over the eye distance. Without point sprites a point keeps
// its size in pixels and samples the texture's corner.
const char* kPointsVS = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColour;
uniform mat4 uWorldView;
uniform mat4 uProjection;
uniform float uFlipY;
uniform float uPointSize;
uniform bool uPointScale;
uniform float uViewportHeight;
out vec4 vColour;
void main() {
    vec4 eye = uWorldView * vec4(aPos, 1.0);
    vec4 p = uProjection * eye;
    p.y *= uFlipY;
    gl_Position = p;
    gl_PointSize = uPointScale ? uPointSize * uViewportHeight / length(eye.xyz) : uPointSize;
    vColour = aColour;
}
)";

const char* kShapesFS = R"(#version 330 core
in vec4 vColour;
in vec2 vTex;
uniform sampler2D uTexture;
uniform bool uAddColour;
out vec4 outColour;
void main() {
    vec4 t = texture(uTexture, vTex);
    vec3 rgb = uAddColour ? t.rgb + vColour.rgb : t.rgb * vColour.rgb;
    outColour = vec4(min(rgb, vec3(1.0)), t.a * vColour.a);
}
)";

const char* kPointsFS = R"(#version 330 core
in vec4 vColour;
uniform sampler2D uTexture;
uniform bool uAddColour;
uniform bool uPointScale;
out vec4 outColour;
void main() {
    vec4 t = texture(uTexture, uPointScale ? gl_PointCoord : vec2(0.0));
    vec3 rgb = uAddColour ? t.rgb + vColour.rgb : t.rgb * vColour.rgb;
    outColour = vec4(min(rgb, vec3(1.0)), t.a * vColour.a);
}
)";

GLuint Compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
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
    const GLuint v = Compile(GL_VERTEX_SHADER, vs);
    const GLuint f = Compile(GL_FRAGMENT_SHADER, fs);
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
