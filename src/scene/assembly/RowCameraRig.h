#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

/// Points the spawn-button row's camera at the row: an orthographic view of the row's rect in
/// the interface's own units (screen pixels), so the display balls under the buttons show
/// where the buttons are and screen positions read through the camera match them.
class RowCameraRig : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> row;

    void Fit();
    void LateUpdate() override { Fit(); }
    void VisitRefs(engine::RefVisitor& visitor) override;

    /// How far in front of the interface's plane the camera stands.
    static constexpr float DEPTH = 1000.f;
};
