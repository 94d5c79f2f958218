/*
 * Gathers the frame's lights and ambient colours and fits one shadow view around the casters.
 * BuildLighting copies the listed lights in order, and the first one that wants shadows and has
 * something to cast them gets a view from FitShadow. That light then moves to slot 0, so a shadow
 * light is found there whatever its place in the list.
 */
#include "engine/render/Lighting.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderWorld.h"

namespace engine {
namespace {

Vector3 Rgb(const Color& c, float k = 1.f) {
    return Vector3(c.r, c.g, c.b) * k;
}

/// Grows `lo`/`hi` (light space) by a world sphere.
void Grow(const Matrix4x4& lightView, const Vector3& centre, float radius, Vector3& lo, Vector3& hi,
          bool& any) {
    const Vector3 c = Vector3(lightView * Vector4(centre, 1.f));
    // The first sphere sets the box outright; taking the minimum with the starting zeros would
    // stretch it to the origin.
    lo = any ? glm::min(lo, c - radius) : c - radius;
    hi = any ? glm::max(hi, c + radius) : c + radius;
    any = true;
}

bool FitShadow(const Vector3& dir, const DrawList& casters, CameraView& out) {
    // lookAt needs an up vector that is not parallel to the direction, so a light within about 18
    // degrees of vertical uses z instead.
    const Vector3 up = std::abs(dir.y) > 0.95f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    const Matrix4x4 view = glm::lookAt(Vector3(0.f), dir, up);
    Vector3 lo(0.f), hi(0.f);
    bool any = false;
    for (const DrawItem& it : casters.opaque()) {
        if (!it.castShadows) continue;
        const Bounds& b = it.mesh->bounds();
        if (it.instanceCount == 0) {
            // The longest axis scale keeps the sphere round the whole mesh when the model is
            // scaled unevenly.
            const float s = std::max({glm::length(Vector3(it.model[0])), glm::length(Vector3(it.model[1])),
                                      glm::length(Vector3(it.model[2]))});
            Grow(view, Vector3(it.model * Vector4(b.center(), 1.f)), glm::length(b.extents()) * s, lo, hi,
                 any);
            continue;
        }
        for (uint32_t i = 0; i < it.instanceCount; ++i) {
            const Matrix4x4& m = casters.instances()[it.firstInstance + i].model;
            Grow(view, Vector3(m * Vector4(b.center(), 1.f)),
                 glm::length(b.extents()) * glm::length(Vector3(m[0])), lo, hi, any);
        }
    }
    for (const BallEntry& b : casters.balls()) {
        if (b.castShadows)
            Grow(view, Vector3(b.instance.centreRadius), b.instance.centreRadius.w, lo, hi, any);
    }
    if (!any) return false;
    // Casters 10 units across get 0.05 * 10 + 0.05 = 0.55 on each side; the constant part keeps
    // the box from being flat when they have no width.
    const float margin = 0.05f * std::max(hi.x - lo.x, hi.y - lo.y) + 0.05f;
    // Looking down -z in light view space: near is -hi.z. Room behind for receivers below.
    const float depthRoom = std::max(hi.x - lo.x, hi.y - lo.y) + 2.f;
    out.view = view;
    // With casters between z -6 and -2 and 10 across, near is 2 - 1 = 1 and far is 6 + 12 = 18.
    // Near may be negative, which an orthographic projection allows.
    out.proj = glm::ortho(lo.x - margin, hi.x + margin, lo.y - margin, hi.y + margin, -hi.z - 1.f,
                          -lo.z + depthRoom);
    out.viewProj = out.proj * out.view;
    out.orthographic = true;
    out.forward = dir;
    // glm stores columns first, so the second row, the up axis, is read across three columns.
    out.up = Vector3(view[0][1], view[1][1], view[2][1]);  // the view's own up, square to dir
    out.name = "ShadowMap";
    return true;
}

}  // namespace

FrameLighting BuildLighting(const DrawList& casters) {
    FrameLighting L;
    L.ambientSky = Rgb(RenderSettings::ambientSkyColor());
    L.ambientGround = Rgb(RenderSettings::ambientGroundColor());
    for (Light* light : RenderWorld::lights()) {
        // Lights beyond the limit are dropped in list order, even one that would have cast the
        // shadow.
        if (L.count == FrameLighting::MAX_LIGHTS) break;
        const int i = L.count++;
        L.direction[i] = glm::normalize(light->direction());
        L.color[i] = Rgb(light->color, light->intensity);
        // A failed fit leaves shadowLight negative, so a later light may still try.
        if (L.shadowLight < 0 && light->shadows != LightShadows::None &&
            FitShadow(L.direction[i], casters, L.shadowView)) {
            L.shadowLight = i;
            L.softShadows = light->shadows == LightShadows::Soft;
            L.shadowStrength = std::clamp(light->shadowStrength, 0.f, 1.f);
        }
    }
    // Direction and colour must swap together, or the two lights would trade only half their data.
    // An index of 0 needs no move, and a negative one means no shadow.
    if (L.shadowLight > 0) {
        std::swap(L.direction[0], L.direction[L.shadowLight]);
        std::swap(L.color[0], L.color[L.shadowLight]);
        L.shadowLight = 0;
    }
    return L;
}

}  // namespace engine
