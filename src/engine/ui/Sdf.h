#pragma once
#include "engine/core/Math.h"

/// Signed distances to simple shapes (negative inside), the building blocks of procedural
/// UI sprites and icons.
namespace engine::sdf {

float Circle(Vector2 p, float radius);
/// A box of half size `half` with corners rounded by `radius`, centred on the origin.
float RoundBox(Vector2 p, Vector2 half, float radius);
/// A capsule around the segment a-b.
float Segment(Vector2 p, Vector2 a, Vector2 b, float radius);
float Triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c);
/// A five-pointed star, outer radius `r`, inner radius `r * inner`.
float Star5(Vector2 p, float r, float inner);
/// A ring of `radius` and `thickness` between two angles (degrees, counter-clockwise from
/// +x), with round ends.
float Arc(Vector2 p, float radius, float thickness, float fromDeg, float toDeg);

inline float Union(float a, float b) {
    return a < b ? a : b;
}
inline float Subtract(float a, float b) {
    return a > -b ? a : -b;
}
inline Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * math::DEG2RAD, c = std::cos(r), s = std::sin(r);
    return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

}  // namespace engine::sdf
