#pragma once
// The host's math types. The world is y-up and left-handed like the phone engine the game
// was written for: x to the right, y up, z forward (away from a default camera). A camera
// looks along its transform's +z; rotations are in degrees at the API.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4x4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// From "#RRGGBB" or "#RRGGBBAA"; nullopt-like false on malformed text.
    static bool FromHex(const char* hex, Color& out);
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

namespace math {
constexpr float PI = 3.14159265358979f;
constexpr float DEG2RAD = PI / 180.f;
constexpr float RAD2DEG = 180.f / PI;

/// Rotation from Euler degrees applied z, then x, then y (the phone engine's order).
Quaternion Euler(const Vector3& degrees);
/// Euler degrees (each in [0, 360)) of a rotation, inverse of Euler().
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion Identity();
}  // namespace math

}  // namespace engine
