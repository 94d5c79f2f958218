/*
 * Finds the screen rectangle where a light's view box and a world box overlap. Both boxes are
 * turned into corners and inward-facing planes; the faces of each are clipped by the planes of the
 * other, and the points that remain are projected by the camera into a pixel rectangle clamped to
 * the viewport. Simpler helpers project a whole box, place a local box in the world and combine
 * rectangles, with a zero-size rectangle standing for nothing. No state is kept between calls.
 */
#include "engine/render/ShadowReach.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

using Polygon = std::vector<Vector3>;
using Planes = std::array<Vector4, 6>;  // inside: dot(plane, (p, 1)) >= 0

// Corner i has bit 0: x, bit 1: y, bit 2: z at the high end; faces list their corners in order.
constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};

// The corner numbering must match FACES: corner 5 (bits 101) is max x, min y, max z.
std::array<Vector3, 8> BoxCorners(const Bounds& b) {
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i)
        c[i] = {i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
    return c;
}

/// The world corners of the cube -1..1 seen through `viewProj`.
std::array<Vector3, 8> ViewCorners(const Matrix4x4& viewProj) {
    const Matrix4x4 inv = glm::inverse(viewProj);
    std::array<Vector3, 8> c;
    for (int i = 0; i < 8; ++i) {
        const Vector4 p = inv * Vector4(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f, 1.f);
        // The divide by w undoes perspective; for an orthographic light w is 1 and it changes
        // nothing.
        c[i] = Vector3(p) / p.w;
    }
    return c;
}

// With min.x = 2 the first plane is (1, 0, 0, -2): a point at x = 5 gives 3, inside, and one at x
// = 1 gives -1, outside.
Planes BoxPlanes(const Bounds& b) {
    return {Vector4(1, 0, 0, -b.min.x), Vector4(-1, 0, 0, b.max.x), Vector4(0, 1, 0, -b.min.y),
            Vector4(0, -1, 0, b.max.y), Vector4(0, 0, 1, -b.min.z), Vector4(0, 0, -1, b.max.z)};
}

// A clip-space point is inside when -w <= x, y, z <= w, so the w row plus or minus each axis row
// is a plane that is non-negative inside. The planes are not normalised, which is enough for sign
// tests and for ratios of distances.
Planes ViewPlanes(const Matrix4x4& viewProj) {
    const Matrix4x4 m = glm::transpose(viewProj);  // rows of viewProj
    Planes p;
    for (int i = 0; i < 3; ++i) {
        p[size_t(2 * i)] = m[3] + m[i];
        p[size_t(2 * i + 1)] = m[3] - m[i];
    }
    return p;
}

// Keeps the part of a convex polygon on the inner side of one plane, walking its edges in order.
// The result is empty when every corner is outside.
Polygon Clip(const Polygon& poly, const Vector4& plane) {
    Polygon out;
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vector3& a = poly[i];
        const Vector3& b = poly[(i + 1) % poly.size()];
        const float da = glm::dot(plane, Vector4(a, 1.f)), db = glm::dot(plane, Vector4(b, 1.f));
        if (da >= 0.f) out.push_back(a);
        // The edge crosses the plane, so the crossing point is added: da = 3 and db = -1 put it 3
        // / 4 of the way from a to b. The signs differ here, so the divisor is never zero.
        if ((da >= 0.f) != (db >= 0.f)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

/// The faces of one box cut down to the inside of the other: their corners are corners of
/// the boxes' common part.
void CutFaces(const std::array<Vector3, 8>& corners, const Planes& other, std::vector<Vector3>& out) {
    for (const auto& face : FACES) {
        Polygon poly = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
        for (const Vector4& plane : other) {
            poly = Clip(poly, plane);
            if (poly.empty()) break;
        }
        out.insert(out.end(), poly.begin(), poly.end());
    }
}

/// The pixels around `points`; the whole viewport when one is at or behind the eye.
Rect Project(const CameraView& view, const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    const Rect& vp = view.viewport;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& p : points) {
        const Vector4 c = view.viewProj * Vector4(p, 1.f);
        // Dividing by a w near zero or below would throw the point far off or mirror it, so the
        // caller gets the whole viewport instead.
        if (c.w <= 1e-4f) return vp;
        const float x = vp.x + (c.x / c.w * 0.5f + 0.5f) * vp.width,
                    y = vp.y + (c.y / c.w * 0.5f + 0.5f) * vp.height;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    // A pixel of room for rounding and filtering.
    return ShadowReach::Intersect(Rect(x0 - 1.f, y0 - 1.f, x1 - x0 + 2.f, y1 - y0 + 2.f), vp);
}

}  // namespace

// Both passes are needed: when one box lies wholly inside the other, only the inner box's faces
// survive the clipping, and either box may be the inner one.
Rect ShadowReach::OnScreen(const CameraView& lightView, const CameraView& view, const Bounds& worldBox) {
    std::vector<Vector3> points;
    CutFaces(BoxCorners(worldBox), ViewPlanes(lightView.viewProj), points);
    CutFaces(ViewCorners(lightView.viewProj), BoxPlanes(worldBox), points);
    return Project(view, points);
}

Rect ShadowReach::BoxOnScreen(const CameraView& view, const Bounds& worldBox) {
    const std::array<Vector3, 8> c = BoxCorners(worldBox);
    return Project(view, std::vector<Vector3>(c.begin(), c.end()));
}

Bounds ShadowReach::WorldBox(const Bounds& local, const Matrix4x4& model) {
    // Starts inside out, so the first corner sets both ends.
    Bounds out{Vector3(1e30f), Vector3(-1e30f)};
    for (const Vector3& c : BoxCorners(local)) {
        const Vector3 w = Vector3(model * Vector4(c, 1.f));
        out.min = glm::min(out.min, w);
        out.max = glm::max(out.max, w);
    }
    return out;
}

Rect ShadowReach::Union(const Rect& a, const Rect& b) {
    if (Area(a) <= 0.f) return b;
    if (Area(b) <= 0.f) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect ShadowReach::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that only touch along an edge count as a miss.
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
