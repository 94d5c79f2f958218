/*
 * Parses hex colours, blends colours and converts between Euler degrees and quaternions. Euler and
 * EulerAngles are a pair: the second reads its angles out of the matrix that the first one's y * x
 * * z product makes, so a change of order in one must be matched in the other.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

bool Color::FromHex(const char* hex, Color& out) {
    if (!hex || hex[0] != '#') return false;
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        char part[3] = {hex[1 + 2 * i], hex[2 + 2 * i], 0};
        char* end = nullptr;
        unsigned long x = std::strtoul(part, &end, 16);
        // A pair such as "0G" stops the parse before its second character; the whole text is then
        // refused and `out` keeps its old value.
        if (end != part + 2) return false;
        v[i] = unsigned(x);
    }
    out = Color(v[0] / 255.f, v[1] / 255.f, v[2] / 255.f, v[3] / 255.f);
    return true;
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace math {

Quaternion Euler(const Vector3& d) {
    Quaternion qx = glm::angleAxis(d.x * DEG2RAD, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(d.y * DEG2RAD, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(d.z * DEG2RAD, Vector3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // A tiny negative angle such as -0.00001 plus 360 rounds to 360 in float; it must read as 0 to
    // stay inside [0, 360).
    if (r >= 360.f - 1e-4f) r = 0.f;
    return r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int r, int c) { return m[c][r]; };  // glm is column-major
    float sx = -at(1, 2);
    // Rounding can push the sine just past 1, where asin would return NaN.
    sx = std::fmax(-1.f, std::fmin(1.f, sx));
    float x = std::asin(sx), y = 0, z = 0;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis, so z stays 0 and y
        // takes the combined turn.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {Wrap360(x * RAD2DEG), Wrap360(y * RAD2DEG), Wrap360(z * RAD2DEG)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * DEG2RAD, glm::normalize(axis));
}

Quaternion Identity() {
    return Quaternion(1, 0, 0, 0);
}

}  // namespace math
}  // namespace engine
