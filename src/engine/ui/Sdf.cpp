/*
 * Computes distances from a point to 2D shapes, negative inside and in the units of the input. The
 * functions keep no state, and the star is built on the segment distance.
 */
#include "engine/ui/Sdf.h"

#include <algorithm>
#include <cmath>

namespace engine::sdf {

float Circle(Vector2 p, float radius) {
    return glm::length(p) - radius;
}

float RoundBox(Vector2 p, Vector2 half, float radius) {
    // A larger radius would turn the inner box inside out.
    radius = std::min(radius, std::min(half.x, half.y));
    const Vector2 q = glm::abs(p) - half + Vector2(radius);
    // The first term counts outside the shrunken box, the second inside it. For half (10, 10),
    // radius 2 and p (13, 0), q is (5, -8) and the distance is 5 - 2 = 3.
    return glm::length(glm::max(q, Vector2(0))) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float radius) {
    const Vector2 pa = p - a, ba = b - a;
    const float len2 = glm::dot(ba, ba);
    // Clamping gives the capsule its round ends; a segment of zero length becomes a circle around
    // `a`.
    const float h = len2 > 0 ? std::clamp(glm::dot(pa, ba) / len2, 0.f, 1.f) : 0.f;
    return glm::length(pa - ba * h) - radius;
}

float Triangle(Vector2 p, Vector2 p0, Vector2 p1, Vector2 p2) {
    const Vector2 e0 = p1 - p0, e1 = p2 - p1, e2 = p0 - p2;
    const Vector2 v0 = p - p0, v1 = p - p1, v2 = p - p2;
    auto proj = [](Vector2 v, Vector2 e) {
        return v - e * std::clamp(glm::dot(v, e) / glm::dot(e, e), 0.f, 1.f);
    };
    const Vector2 pq0 = proj(v0, e0), pq1 = proj(v1, e1), pq2 = proj(v2, e2);
    // The winding sign lets the corners come in either order.
    const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.f : -1.f;
    // x collects the smallest squared distance to an edge; y stays positive only when the point is
    // on the inner side of all three.
    const Vector2 d = glm::min(glm::min(Vector2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                        Vector2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                               Vector2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
    return -std::sqrt(d.x) * (d.y > 0 ? 1.f : -1.f);
}

float Star5(Vector2 p, float r, float inner) {
    // Distance to the star polygon, folded into one of its ten edges by symmetry.
    float best = 1e9f;
    bool inside = false;
    Vector2 pts[10];
    for (int i = 0; i < 10; ++i) {
        // Starts at the top and alternates outer and inner points every 36 degrees.
        const float a = (90.f + 36.f * float(i)) * math::DEG2RAD;
        const float rr = i % 2 == 0 ? r : r * inner;
        pts[i] = {std::cos(a) * rr, std::sin(a) * rr};
    }
    for (int i = 0, j = 9; i < 10; j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        best = std::min(best, Segment(p, a, b, 0.f));
        // Each edge crossed to the right of the point flips `inside`. The first test also rules
        // out level edges, which would divide by zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

float Arc(Vector2 p, float radius, float thickness, float fromDeg, float toDeg) {
    float angle = std::atan2(p.y, p.x) * math::RAD2DEG;
    const float span = toDeg - fromDeg;
    float rel = std::fmod(angle - fromDeg, 360.f);
    // fmod keeps the sign: from 350 to an angle of 10 gives -340, which becomes 20.
    if (rel < 0) rel += 360.f;
    if (rel <= span) return std::abs(glm::length(p) - radius) - thickness * 0.5f;
    auto end = [&](float deg) {
        const float a = deg * math::DEG2RAD;
        return glm::length(p - Vector2(std::cos(a), std::sin(a)) * radius) - thickness * 0.5f;
    };
    // Beyond the span, the nearest part is one of the two end discs.
    return std::min(end(fromDeg), end(toDeg));
}

}  // namespace engine::sdf
