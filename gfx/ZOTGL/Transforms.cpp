/*
 * Builds 4 x 4 matrices written for row vectors, the point on the left. Rows stores each paper row
 * as a glm column, so the floats lie in memory in the paper's row order, and glm's M * v gives the
 * paper's v * M. The depth helpers map the near plane to 0 and the far plane to 1.
 */
#include "gfx/ZOTGL/Transforms.h"

#include <cmath>

namespace ZOT::xform {

namespace {

// Builds a matrix from its rows as written on paper.
glm::mat4 Rows(const glm::vec4& r0, const glm::vec4& r1, const glm::vec4& r2, const glm::vec4& r3) {
    glm::mat4 m;
    m[0] = r0;
    m[1] = r1;
    m[2] = r2;
    m[3] = r3;
    return m;
}

}  // namespace

glm::mat4 Identity() { return glm::mat4(1.0f); }

glm::mat4 Scaling(float sx, float sy, float sz) {
    return Rows({sx, 0, 0, 0}, {0, sy, 0, 0}, {0, 0, sz, 0}, {0, 0, 0, 1});
}

glm::mat4 Translation(float x, float y, float z) {
    return Rows({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1});
}

glm::mat4 RotationZ(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    // A positive angle turns +x toward +y: (1, 0, 0) goes to (c, s, 0).
    return Rows({c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1});
}

glm::mat4 RotationYawPitchRoll(float yaw, float pitch, float roll) {
    const float cy = std::cos(yaw), sy = std::sin(yaw);
    const float cp = std::cos(pitch), sp = std::sin(pitch);
    // rx turns about X by pitch and ry about Y by yaw.
    const glm::mat4 rx = Rows({1, 0, 0, 0}, {0, cp, sp, 0}, {0, -sp, cp, 0}, {0, 0, 0, 1});
    const glm::mat4 ry = Rows({cy, 0, -sy, 0}, {0, 1, 0, 0}, {sy, 0, cy, 0}, {0, 0, 0, 1});
    return Multiply(Multiply(RotationZ(roll), rx), ry);
}

glm::mat4 LookAtLH(const glm::vec3& eye, const glm::vec3& at, const glm::vec3& up) {
    // The view looks down +z. With eye (0, 0, -5), at the origin and up (0, 1, 0), the axes are
    // the unit axes and the fourth row is (0, 0, 5, 1), so the origin lands at depth 5. up must
    // not be parallel to at - eye.
    const glm::vec3 z = glm::normalize(at - eye);
    const glm::vec3 x = glm::normalize(glm::cross(up, z));
    const glm::vec3 y = glm::cross(z, x);
    return Rows({x.x, y.x, z.x, 0}, {x.y, y.y, z.y, 0}, {x.z, y.z, z.z, 0},
                {-glm::dot(x, eye), -glm::dot(y, eye), -glm::dot(z, eye), 1});
}

glm::mat4 PerspectiveFovLH(float fovy, float aspect, float zn, float zf) {
    // With w equal to z, depth z q - zn q over z is 0 at zn and 1 at zf. A fovy of 90 degrees
    // gives ys 1.
    const float ys = 1.0f / std::tan(fovy / 2);
    const float xs = ys / aspect;
    const float q = zf / (zf - zn);
    return Rows({xs, 0, 0, 0}, {0, ys, 0, 0}, {0, 0, q, 1}, {0, 0, -zn * q, 0});
}

glm::mat4 OrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf) {
    // Maps l and r to -1 and 1, b and t to -1 and 1, and zn and zf to 0 and 1. For x = l the first
    // column gives (2l - l - r) / (r - l) = -1.
    return Rows({2 / (r - l), 0, 0, 0}, {0, 2 / (t - b), 0, 0}, {0, 0, 1 / (zf - zn), 0},
                {(l + r) / (l - r), (t + b) / (b - t), zn / (zn - zf), 1});
}

}  // namespace ZOT::xform
