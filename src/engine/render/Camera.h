#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/render/Ray.h"
#include "engine/render/Rect.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Looks along its transform's +z. Enabled cameras draw in depth order (lower first), each
/// only the objects whose layer is in its cullingMask.
class Camera final : public Component {
  public:
    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;

    float depth = 0.f;
    uint32_t cullingMask = Layers::EVERYTHING;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1.f};
    bool orthographic = false;
    float orthographicSize = 5.f;  ///< half the view height in world units
    float fieldOfView = 60.f;      ///< vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    Rect rect{0, 0, 1, 1};  ///< normalised viewport

    /// The viewport in screen pixels (origin bottom-left).
    Rect pixelRect() const;
    float aspect() const;
    /// World to camera space, camera space being right-handed looking down -z (GL style).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 ProjectionFor(float aspect) const;

    /// x, y in screen pixels; z the distance in front of the camera in world units.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    /// Inverse of WorldToScreenPoint: z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    /// Viewport points are 0..1 over the camera's rect.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    /// From the near plane through the screen point.
    Ray ScreenPointToRay(const Vector2& screen) const;

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// The enabled cameras in drawing order (depth, then the order they were enabled).
    static std::vector<Camera*> allCameras();
    /// The same into `out`, whose room is kept (the frame's walk allocates nothing).
    static void allCameras(std::vector<Camera*>& out);

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector3 ViewPoint(Vector2 ndc, float distance) const;
    bool m_registered = false;
};

}  // namespace engine
