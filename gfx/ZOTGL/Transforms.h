// The camera and world matrices in the convention the renderer was designed with:
// row vectors (v' = v x M), left-handed, and Multiply(a, b) applies a first.
//
// A matrix is stored in a glm::mat4 whose m[i] is row i of the designed matrix, so
// the sixteen floats lie in row-major order. Handed to GLSL unchanged, `M * v` in
// the shader then computes exactly v x M.
#pragma once

#include <glm/glm.hpp>

namespace ZOT::xform {

glm::mat4 Identity();
glm::mat4 Scaling(float sx, float sy, float sz);
glm::mat4 Translation(float x, float y, float z);
// Turns x toward y by `angle` radians.
glm::mat4 RotationZ(float angle);
// Roll about z, then pitch about x, then yaw about y.
glm::mat4 RotationYawPitchRoll(float yaw, float pitch, float roll);
glm::mat4 LookAtLH(const glm::vec3& eye, const glm::vec3& at, const glm::vec3& up);
// Depth maps to 0..1 in front of the camera.
glm::mat4 PerspectiveFovLH(float fovy, float aspect, float zn, float zf);
glm::mat4 OrthoOffCenterLH(float l, float r, float b, float t, float zn, float zf);

inline glm::mat4 Multiply(const glm::mat4& a, const glm::mat4& b) { return b * a; }
inline glm::vec4 Transform(const glm::vec4& v, const glm::mat4& m) { return m * v; }

}  // namespace ZOT::xform
