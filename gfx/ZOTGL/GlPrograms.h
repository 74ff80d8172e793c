// The two shader programs every primitive is drawn with: one for triangles and
// lines, one for point sprites. Both reproduce the fixed colour stage: texture
// times vertex colour (or plus, for the shadow mode), alpha texture times vertex.
#pragma once

#include <epoxy/gl.h>

namespace ZOT {

struct GlProgram {
    GLuint id = 0;
    GLint worldView = -1, projection = -1, flipY = -1, addColour = -1;
    GLint texelScale = -1;                                        // shapes only
    GLint pointSize = -1, pointScale = -1, viewportHeight = -1;  // points only
};

struct GlPrograms {
    GlProgram shapes, points;
};

// False (with a log line) when a program does not compile or link.
bool BuildPrograms(GlPrograms& out);
void DeletePrograms(GlPrograms& p);

}  // namespace ZOT
