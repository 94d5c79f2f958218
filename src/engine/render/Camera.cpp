/*
 * Turns a camera's settings and transform into matrices and converts points between world,
 * viewport and screen. The way out multiplies by the view and projection matrices; the way back
 * goes through ViewPoint, which works from the field of view and inverts just the view matrix.
 * Both use pixelRect for the aspect and the screen mapping, so they agree. Enabling registers the
 * camera in RenderWorld, where main and allCameras look.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"

namespace engine {

// m_registered is left false on purpose of ownership: the copy is not in RenderWorld until its own
// OnEnable. A new setting has to be added to this list, or copies lose it.
Camera::Camera(const Camera& other)
    : Component(other),
      depth(other.depth),
      cullingMask(other.cullingMask),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      rect(other.rect) {}

Camera::~Camera() {
    // A camera destroyed while enabled must leave the registry, which would otherwise hold a
    // dangling pointer.
    if (m_registered) RenderWorld::Remove(this);
}

void Camera::OnEnable() {
    if (!m_registered) RenderWorld::Add(this);
    m_registered = true;
}

void Camera::OnDisable() {
    if (m_registered) RenderWorld::Remove(this);
    m_registered = false;
}

Rect Camera::pixelRect() const {
    const float w = float(Renderer::screenWidth()), h = float(Renderer::screenHeight());
    const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    // The edges are clamped, not the size, so a rect hanging over the border is cut: x -0.25 with
    // width 0.5 leaves 0 to 0.25.
    const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f),
                y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.f) * w, std::max(y1 - y0, 0.f) * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // Built from position and rotation alone, so the transform's scale does not distort the view.
    const Matrix4x4 camToWorld = glm::translate(Matrix4x4(1.f), t.position()) * glm::mat4_cast(t.rotation());
    // The camera looks along +z in its own space; the flip gives the -z that the projections
    // expect.
    return glm::scale(Matrix4x4(1.f), Vector3(1, 1, -1)) * glm::inverse(camToWorld);
}

Matrix4x4 Camera::ProjectionFor(float a) const {
    // Keeps the near plane above zero and the far plane beyond it, or the projection would divide
    // by zero.
    const float n = std::max(nearClipPlane, 1e-4f), f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, n, f);
    }
    return glm::perspective(std::clamp(fieldOfView, 0.1f, 179.f) * math::DEG2RAD, a, n, f);
}

Matrix4x4 Camera::projectionMatrix() const {
    return ProjectionFor(aspect());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 v = worldToCameraMatrix() * Vector4(world, 1.f);
    const Vector4 clip = projectionMatrix() * v;
    // In perspective w is 0 for a point in the camera's own plane.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.f) * 0.5f, (clip.y / w + 1.f) * 0.5f, -v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 vp = WorldToViewportPoint(world);
    const Rect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vector3 Camera::ViewPoint(Vector2 ndc, float distance) const {
    const float a = aspect();
    // Half the view height at that distance: fixed when orthographic, growing in perspective, so
    // 60 degrees at distance 10 gives about 5.77.
    float halfH = orthographicSize;
    if (!orthographic)
        halfH = distance * std::tan(0.5f * std::clamp(fieldOfView, 0.1f, 179.f) * math::DEG2RAD);
    const Vector4 view(ndc.x * halfH * a, ndc.y * halfH, -distance, 1.f);
    return Vector3(glm::inverse(worldToCameraMatrix()) * view);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    // Pixels to -1..1: x 600 in a viewport from 0 to 800 gives 0.5. An empty viewport maps to its
    // centre.
    const Vector2 ndc(r.width > 0 ? (screen.x - r.x) / r.width * 2.f - 1.f : 0.f,
                      r.height > 0 ? (screen.y - r.y) / r.height * 2.f - 1.f : 0.f);
    return ViewPoint(ndc, screen.z);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    // Two depths one unit apart give the direction for both projections: parallel rays when
    // orthographic, fanning out in perspective.
    const Vector3 nearP = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    const Vector3 farP = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.f});
    return {nearP, glm::normalize(farP - nearP)};
}

Camera* Camera::main() {
    for (Camera* c : RenderWorld::cameras()) {
        if (c->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    allCameras(out);
    return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
    const auto& cameras = RenderWorld::cameras();
    out.assign(cameras.begin(), cameras.end());
    // Equal depths must keep their registration order, so the sort has to be a stable one.
    InsertionSort(out.begin(), out.end(),
                  [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine
